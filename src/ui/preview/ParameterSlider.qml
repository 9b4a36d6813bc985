import QtQuick
import Ostrel.Toolkit
import Ostrel.Queue

// A labelled whole-number slider over one compression parameter, with its value beside it.
Row {
    id: root

    property string label
    property string accessibleName: label.replace(":", "")
    property string suffix
    required property Parameter parameter
    readonly property alias from: slider.from
    readonly property alias to: slider.to
    readonly property alias stepSize: slider.stepSize
    property real value
    property real sliderWidth: 120
    property real valueWidth: 32

    signal moved(real value)

    spacing: Theme.metrics.regularSpacing

    BodyText {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.label.length > 0
        text: root.label
        color: Theme.secondary
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    WholeSlider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        width: root.sliderWidth
        from: root.parameter.minimum
        to: root.parameter.maximum
        stepSize: root.parameter.step
        boundValue: root.value
        Accessible.name: root.accessibleName
        onEdited: value => root.moved(value)
    }
    MonospacedText {
        anchors.verticalCenter: parent.verticalCenter
        width: root.valueWidth
        text: Math.floor(root.value) + root.suffix
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: root.accessibleName + " " + text
    }
}
