import QtQuick
import Ostrel.Toolkit

// The ring around a control while it has keyboard focus, a gap of the surface's colour away from the
// control's edge, so that it stands out from a filled control as from the surface; place it inside the
// control (or its background) and bind `shown` to the control's visualFocus.
Rectangle {
    property bool shown
    property real controlRadius: Theme.metrics.controlRadius

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -(Theme.metrics.focusRingOffset + Theme.metrics.focusRingWidth)
    visible: shown
    radius: controlRadius + Theme.metrics.focusRingOffset + Theme.metrics.focusRingWidth
    color: "transparent"
    border.width: Theme.metrics.focusRingWidth
    border.color: Theme.focusRing
}
