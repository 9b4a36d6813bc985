import QtQuick
import Ostrel.Toolkit

// Asking the server: the quiet tile and a line of progress.
Column {
    objectName: "checkingContent"
    topPadding: Theme.metrics.mediumSpacing
    bottomPadding: Theme.metrics.mediumSpacing
    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        quiet: true
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("Checking for Updates")
            font.pixelSize: Theme.fonts.subtitle
        }
        UpdateMessage {
            text: qsTr("Connecting to update server...")
        }
    }
}
