import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// One segment of a segmented picker: shows a choice's label and stands for its value.
Button {
    id: button

    required property var modelData
    readonly property int value: modelData.value

    text: modelData.label
    checkable: true
    background: SegmentBackground {
        segment: button
    }
    contentItem: SegmentLabel {
        segment: button
    }
    leftPadding: Theme.metrics.smallSpacing
    rightPadding: Theme.metrics.smallSpacing
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.caption
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
}
