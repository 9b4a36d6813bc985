#pragma once

namespace ostrel {

// Makes Qt Quick items tell assistive technology what Qt 6.4 leaves out: a disabled item reports
// itself disabled (not "enabled, sensitive"), and the "Press" and "Toggle" actions click a button,
// switch or menu entry that is enabled (in 6.4 they do nothing). Process-wide; call once before
// the first window is shown.
void installQuickAccessibility();

} // namespace ostrel
