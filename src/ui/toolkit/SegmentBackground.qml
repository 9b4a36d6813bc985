import QtQuick
import QtQuick.Templates as T
import Ostrel.Toolkit

// The face of one segment of a segmented control: filled in the accent when it is the chosen one,
// plain otherwise, ringed while it has keyboard focus.
Rectangle {
    id: face

    required property T.AbstractButton segment

    implicitWidth: 40
    implicitHeight: 24
    radius: Theme.metrics.controlRadius
    color: segment.checked ? Theme.segmentSelectedFill : Theme.segmentFill
    border.width: 1
    border.color: segment.checked ? Theme.segmentSelectedFill : Theme.segmentBorder
    opacity: segment.enabled ? 1 : 0.5

    FocusRing {
        shown: face.segment.visualFocus
    }
}
