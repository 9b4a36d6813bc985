pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// Segments of equal width side by side, one per choice, the current one filled in the accent; picking
// one reports its value (an enumeration of the model). Tab reaches each button, Space picks it.
Row {
    id: segments

    // Maps with "value" and "label", in order.
    property var choices: []
    property int current

    signal picked(int value)

    spacing: Theme.metrics.tightSpacing

    Accessible.role: Accessible.Grouping

    Repeater {
        model: segments.choices
        Button {
            id: segmentButton
            required property var modelData
            readonly property bool isCurrent: modelData.value === segments.current
            width: (segments.width - segments.spacing * (segments.choices.length - 1)) / Math.max(segments.choices.length, 1)
            text: modelData.label
            // Shown chosen from the model's value, so a refused pick never looks taken.
            checked: isCurrent
            autoExclusive: true
            background: SegmentBackground {
                segment: segmentButton
            }
            contentItem: SegmentLabel {
                segment: segmentButton
            }
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.body
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: isCurrent
            onClicked: segments.picked(modelData.value)
        }
    }
}
