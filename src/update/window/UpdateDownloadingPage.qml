import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit
import Ostrel.Update

// The release on its way: bytes so far, a bar, and a way to stop.
Column {
    id: page
    objectName: "downloadingContent"

    required property UpdateManager manager

    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        gradientColors: Theme.orangeGradient
        shadowColor: Theme.withAlpha(Theme.orange, 0.4)
        symbol: "arrow.down.circle.fill"
        symbolSize: 28
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("Downloading Update...")
        }
        MonospacedText {
            objectName: "downloadProgressText"
            width: parent.width
            text: qsTr("%1 of %2 (%3%)").arg(page.manager.receivedBytes).arg(page.manager.totalBytes).arg(Math.floor(page.manager.progress * 100))
            font.weight: Font.Medium
            color: Theme.orangeText
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    ProgressBar {
        id: bar
        x: Theme.metrics.regularSpacing
        width: parent.width - 2 * Theme.metrics.regularSpacing
        from: 0
        to: 1
        value: page.manager.progress
        Accessible.name: qsTr("Download progress")
        background: Rectangle {
            implicitHeight: 6
            radius: Theme.metrics.tinyRadius
            color: Theme.withAlpha(Theme.primary, 0.1)
        }
        contentItem: Item {
            implicitHeight: 6
            Rectangle {
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: Theme.metrics.tinyRadius
                color: Theme.progressFill
            }
        }
    }
    UpdateTextLink {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: Theme.metrics.tightSpacing
        text: qsTr("Cancel Download")
        onClicked: page.manager.dismiss()
    }
}
