#pragma once

class QTimer;

namespace ostrel {

// What changes on its own while the window works (spinners, a run's progress and rows) is shown on the
// ticks of one grid, four a second on the monotonic clock. Drawn by a software rasteriser (no GPU), a
// window redraws whole for every change; changes from several sources that wait for the same tick
// share one frame, and on two cores the drawing leaves the compression its time.
inline constexpr int redrawTickMs = 250;

// Starts the single-shot `timer` to fire on the grid's next tick.
void startOnNextRedrawTick(QTimer& timer);

} // namespace ostrel
