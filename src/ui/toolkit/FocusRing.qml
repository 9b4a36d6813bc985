import QtQuick
import Ostrel.Toolkit

// The ring around a control while it has keyboard focus, just outside the control's edge; place it
// inside the control (or its background) and bind `shown` to the control's visualFocus.
Rectangle {
    property bool shown
    property real controlRadius: Theme.metrics.controlRadius

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -Theme.metrics.focusRingOffset
    visible: shown
    radius: controlRadius + Theme.metrics.focusRingOffset
    color: "transparent"
    border.width: Theme.metrics.focusRingWidth
    border.color: Theme.focusRing
}
