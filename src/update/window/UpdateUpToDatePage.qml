import QtQuick
import Ostrel.Toolkit
import Ostrel.Update

// Nothing newer: the running version and a way out.
Column {
    id: page
    objectName: "upToDateContent"

    required property UpdateManager manager

    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        gradientColors: Theme.greenGradient
        shadowColor: Theme.withAlpha(Theme.green, 0.35)
        symbol: "checkmark"
        symbolSize: 26
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("You're Up to Date")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.metrics.compactSpacing
            CapsuleBadge {
                text: qsTr("Version %1").arg(page.manager.currentVersion)
                tint: Theme.green
                textColor: Theme.greenText
                font.family: Theme.fonts.monospaced
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            CapsuleBadge {
                text: qsTr("Latest Release")
                tint: Theme.primary
                tintOpacity: 0.06
                textColor: Theme.secondary
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        UpdateMessage {
            topPadding: Theme.metrics.smallSpacing
            text: qsTr("Ostrel Compressor %1 is currently the newest version available.").arg(page.manager.currentVersion)
        }
    }
    Item {
        width: parent.width
        height: doneButton.height + 4
        CardButton {
            id: doneButton
            y: 4
            width: parent.width
            topPadding: Theme.metrics.regularSpacing
            bottomPadding: Theme.metrics.regularSpacing
            text: qsTr("Done")
            gradientColors: Theme.orangeButtonGradient
            cornerRadius: Theme.metrics.sheetRadius
            onClicked: page.manager.dismiss()
        }
    }
}
