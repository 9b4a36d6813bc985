import QtQuick
import Ostrel.Toolkit
import Ostrel.Preview

// The divider of the split canvas: a line with a round knob, dragged sideways to move the split.
// The arrow keys move it in steps when it has focus.
Item {
    id: root

    required property PreviewViewModel model
    required property real canvasWidth

    width: 28
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Split Position")
    Accessible.description: value + "%"
    // What assistive technology reads as the slider's value and range: the split in percent.
    readonly property int value: Math.round(model.splitRatio * 100)
    readonly property int from: 0
    readonly property int to: 100
    readonly property int stepSize: 5
    Keys.onLeftPressed: model.dragSplit((model.splitRatio - 0.05) * canvasWidth, canvasWidth)
    Keys.onRightPressed: model.dragSplit((model.splitRatio + 0.05) * canvasWidth, canvasWidth)

    Rectangle {
        objectName: "splitLine"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.metrics.splitLineWidth
        height: parent.height
        color: Theme.splitLine
    }
    Rectangle {
        id: knob
        anchors.centerIn: parent
        width: 32
        height: 32
        radius: Theme.metrics.cardRadius
        color: Theme.white
        border.width: root.activeFocus ? Theme.metrics.focusRingWidth : 0.5
        border.color: root.activeFocus ? Theme.focusRing : Qt.rgba(0, 0, 0, 0.3)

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
