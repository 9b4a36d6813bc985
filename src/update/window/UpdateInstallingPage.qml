import QtQuick
import Ostrel.Toolkit

// The hand-off under way; nothing to press.
Column {
    objectName: "installingContent"
    topPadding: Theme.metrics.regularSpacing
    bottomPadding: Theme.metrics.regularSpacing
    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        gradientColors: Theme.orangeGradient
        shadowColor: Theme.withAlpha(Theme.orange, 0.4)
        busy: true
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("Installing & Relaunching...")
        }
        UpdateMessage {
            text: qsTr("Replacing Ostrel Compressor with the newest version and restarting.")
        }
    }
}
