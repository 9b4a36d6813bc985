import QtQuick
import Ostrel.Toolkit

// Shown until the first preview and the source are there.
Rectangle {
    implicitWidth: column.implicitWidth + 40
    implicitHeight: column.implicitHeight + 40
    radius: Theme.metrics.panelRadius
    color: Theme.material
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Generating live preview...")

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.metrics.wideSpacing

        ActivitySpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 48
            implicitHeight: 48
        }
        BodyText {
            text: qsTr("Generating live preview...")
            color: Theme.secondary
            font.pixelSize: Theme.fonts.largeBody
        }
    }
}
