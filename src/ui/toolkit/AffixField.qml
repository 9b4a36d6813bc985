import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// A short text field for a file name's prefix or suffix.
TextField {
    id: field

    Layout.preferredWidth: 100
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    color: Theme.primary
    selectByMouse: true
    background: FieldFrame {
        field: field
    }
}
