#include "RedrawPace.h"

#include <QTimer>

#include <chrono>

namespace ostrel {

void startOnNextRedrawTick(QTimer& timer)
{
    // QTimer counts on the same monotonic clock, so every timer started here fires within a
    // millisecond of the same instant, inside one frame's coalescing.
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(redrawTickMs - static_cast<int>(now % redrawTickMs));
}

} // namespace ostrel
