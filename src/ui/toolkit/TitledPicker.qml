import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// A titled menu picker over raw values.
RowLayout {
    id: picker

    property alias title: pickerTitle.text
    property var choices: []
    property string current

    signal picked(string value)

    Layout.fillWidth: true
    spacing: Theme.metrics.regularSpacing

    ControlLabel {
        id: pickerTitle
        visible: text.length > 0
    }
    ComboBox {
        objectName: picker.objectName + "Box"
        Layout.fillWidth: true
        model: picker.choices
        currentIndex: picker.choices.indexOf(picker.current)
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.body
        Accessible.name: picker.title.length > 0 ? picker.title : picker.current
        onActivated: index => picker.picked(picker.choices[index])
    }
}
