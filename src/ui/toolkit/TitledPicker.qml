import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// A titled menu picker: shows the labels of its choices and reports the value (an enumeration of the
// model) of the one picked.
RowLayout {
    id: picker

    property alias title: pickerTitle.text
    // What a screen reader calls the box when no title stands beside it.
    property string accessibleName: title
    // Maps with "value" and "label", in order.
    property var choices: []
    property int current

    signal picked(int value)

    Layout.fillWidth: true
    spacing: Theme.metrics.regularSpacing

    BodyText {
        id: pickerTitle
        visible: text.length > 0
    }
    ComboBox {
        objectName: picker.objectName + "Box"
        Layout.fillWidth: true
        model: picker.choices
        textRole: "label"
        valueRole: "value"
        currentIndex: picker.choices.findIndex(choice => choice.value === picker.current)
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.body
        Accessible.name: picker.accessibleName
        onActivated: index => picker.picked(picker.choices[index].value)
    }
}
