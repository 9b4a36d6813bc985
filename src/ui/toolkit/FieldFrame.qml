import QtQuick
import QtQuick.Templates as T
import Ostrel.Toolkit

// The face of a text field in both appearances: a filled, bordered box; the border turns to the focus
// ring's colour while the field has the keyboard, and red while what it holds cannot be used.
Rectangle {
    id: frame

    required property T.TextField field
    property bool invalid: false

    implicitWidth: 60
    implicitHeight: 24
    radius: Theme.metrics.smallRadius
    color: Theme.fieldBackground
    border.width: frame.field.activeFocus || frame.invalid ? Theme.metrics.focusRingWidth : 1
    border.color: frame.invalid ? Theme.redText : frame.field.activeFocus ? Theme.focusRing : Theme.controlBorder
    opacity: frame.field.enabled ? 1 : 0.5
}
