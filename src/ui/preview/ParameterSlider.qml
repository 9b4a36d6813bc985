import QtQuick
import Ostrel.Toolkit

// A labelled whole-number slider with its value beside it.
Row {
    id: root

    property string label
    property string accessibleName: label.replace(":", "")
    property string suffix
    property alias from: slider.from
    property alias to: slider.to
    property real value
    property real sliderWidth: 120
    property real valueWidth: 32

    signal moved(real value)

    spacing: Theme.metrics.regularSpacing

    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.label.length > 0
        text: root.label
        color: Theme.secondary
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.body
        font.weight: Font.Medium
        textFormat: Text.PlainText
        Accessible.ignored: true
    }
    WholeSlider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderWidth
        boundValue: root.value
        Accessible.name: root.accessibleName
        onEdited: value => root.moved(value)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: root.valueWidth
        text: Math.floor(root.value) + root.suffix
        color: Theme.primary
        font.family: Theme.fonts.monospaced
        font.pixelSize: Theme.fonts.body
        font.bold: true
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: root.accessibleName + " " + text
    }
}
