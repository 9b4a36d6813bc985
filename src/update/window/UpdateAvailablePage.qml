import QtQuick
import Ostrel.Toolkit
import Ostrel.Update

// A newer release: from which version to which, and the ways to get it.
Column {
    id: page
    objectName: "availableContent"

    required property UpdateManager manager
    // Only a bundle replaces itself; any other installation is told how to get the release instead.
    readonly property bool updatesItself: manager.installation === UpdateManager.Bundle

    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        gradientColors: Theme.orangeGradient
        shadowColor: Theme.withAlpha(Theme.orange, 0.4)
        symbol: "arrow.down.circle.fill"
        symbolSize: 30
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("New Version Available!")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.metrics.compactSpacing
            MonospacedText {
                anchors.verticalCenter: parent.verticalCenter
                text: "v" + page.manager.currentVersion
                font.pixelSize: Theme.fonts.caption
                font.weight: Font.Medium
                color: Theme.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.right"
                size: 9
                font.weight: Font.Bold
                color: Theme.secondary
            }
            CapsuleBadge {
                anchors.verticalCenter: parent.verticalCenter
                text: "v" + page.manager.availableVersion
                tint: Theme.orange
                textColor: Theme.orangeText
                horizontalPadding: Theme.metrics.compactSpacing
                verticalPadding: Theme.metrics.tightSpacing
                font.family: Theme.fonts.monospaced
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        UpdateMessage {
            topPadding: Theme.metrics.smallSpacing
            text: qsTr("Ostrel Compressor %1 is ready to install with performance improvements and updates.").arg(page.manager.availableVersion)
        }
        UpdateMessage {
            visible: !page.updatesItself
            topPadding: Theme.metrics.smallSpacing
            text: page.manager.installation === UpdateManager.PackageManaged
                  ? qsTr("This installation belongs to the system's package manager: update it there.")
                  : qsTr("This copy cannot replace itself: install the new version the way you installed this one.")
        }
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.regularSpacing

        CardButton {
            visible: page.updatesItself
            width: parent.width
            topPadding: Theme.metrics.mediumSpacing
            bottomPadding: Theme.metrics.mediumSpacing
            text: qsTr("Update Automatically")
            symbol: "sparkles"
            fontSize: Theme.fonts.largeBody
            gradientColors: Theme.orangeButtonGradient
            cornerRadius: Theme.metrics.sheetRadius + 1
            shadowColor: Theme.withAlpha(Theme.orange, 0.35)
            shadowBlur: 6
            shadowOffsetY: 3
            onClicked: page.manager.startAutoUpdate(page.manager.availableVersion, page.manager.availableDownloadURL)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.metrics.tightSpacing
            spacing: 12
            UpdateTextLink {
                visible: page.updatesItself
                text: qsTr("Download via Browser")
                textColor: Theme.orangeText
                onClicked: page.manager.openDownload(page.manager.availableVersion, page.manager.availableDownloadURL)
            }
            UpdateTextLink {
                visible: !page.updatesItself
                text: qsTr("Open Download Page")
                textColor: Theme.orangeText
                onClicked: page.manager.openDownloadPage()
            }
            UpdateBullet {}
            UpdateTextLink {
                text: qsTr("Skip")
                onClicked: page.manager.skipVersion(page.manager.availableVersion)
            }
            UpdateBullet {}
            UpdateTextLink {
                text: qsTr("Cancel")
                onClicked: page.manager.dismiss()
            }
        }
    }
}
