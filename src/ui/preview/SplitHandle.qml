import QtQuick
import Ostrel

// The divider of the split canvas: a line with a round knob, dragged sideways to move the split.
// The arrow keys move it in steps when it has focus.
Item {
    id: root

    required property PreviewViewModel model
    required property real canvasWidth

    width: 28
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: "Split Position"
    Accessible.description: value + "%"
    // What assistive technology reads as the slider's value and range: the split in percent.
    readonly property int value: Math.round(model.splitRatio * 100)
    readonly property int from: 0
    readonly property int to: 100
    readonly property int stepSize: 5
    Keys.onLeftPressed: model.dragSplit((model.splitRatio - 0.05) * canvasWidth, canvasWidth)
    Keys.onRightPressed: model.dragSplit((model.splitRatio + 0.05) * canvasWidth, canvasWidth)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 2
        height: parent.height
        color: Qt.rgba(1, 1, 1, 0.92)
        border.width: 0.5
        border.color: Qt.rgba(0, 0, 0, 0.35)
    }
    Rectangle {
        id: knob
        anchors.centerIn: parent
        width: 32
        height: 32
        radius: Theme.metrics.cardRadius
        color: "#ffffff"
        border.width: root.activeFocus ? 2 : 0.5
        border.color: root.activeFocus ? Theme.accent : Qt.rgba(0, 0, 0, 0.3)

        Symbol {
            anchors.centerIn: parent
            symbol: "chevron.left.chevron.right"
            size: 11
            font.bold: true
            color: Qt.rgba(0.16, 0.16, 0.16, 1)
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.SplitHCursor
        preventStealing: true
        onPressed: mouse => root.drag(mouse)
        onPositionChanged: mouse => root.drag(mouse)
    }

    function drag(mouse) {
        root.model.dragSplit(mapToItem(parent, mouse.x, 0).x, canvasWidth)
    }
}
