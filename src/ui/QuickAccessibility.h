#pragma once

namespace ostrel {

// Makes Qt Quick items tell assistive technology what Qt 6.4 leaves out or gets wrong: a disabled
// item reports itself disabled (not "enabled, sensitive"); the "Press" and "Toggle" actions click a
// button, switch or menu entry that is enabled (in 6.4 they do nothing); menu bar titles, mutually
// exclusive buttons and dialog button rows get their proper roles (a control overwrites a role set
// in QML when assistive technology connects); sliders report their range, scroll bars their
// position; texts are not focusable; a combo box that cannot be typed in has no text field child; rows
// a list view has culled are no part of it. Process-wide; call once before the first window is shown.
void installQuickAccessibility();

} // namespace ostrel
