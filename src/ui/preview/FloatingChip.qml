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

    CaptionText {
        id: label
        anchors.centerIn: parent
        color: Theme.primary
        font.bold: true
    }
}
