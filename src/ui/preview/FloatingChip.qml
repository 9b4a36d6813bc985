import QtQuick
import Ostrel.Toolkit

// A small capsule label floating over the comparison, e.g. "Original".
Rectangle {
    id: root

    property alias text: label.text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Theme.material
    border.color: Qt.rgba(0, 0, 0, 0.33)
    border.width: 0.5
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        color: Theme.primary
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.caption
        font.bold: true
        textFormat: Text.PlainText
    }
}
