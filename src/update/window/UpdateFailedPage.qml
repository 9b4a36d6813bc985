import QtQuick
import Ostrel.Toolkit
import Ostrel.Update

// What went wrong, with a retry.
Column {
    id: page
    objectName: "failedContent"

    required property UpdateManager manager

    spacing: Theme.metrics.groupSpacing

    UpdateIconTile {
        anchors.horizontalCenter: parent.horizontalCenter
        gradientColors: Theme.redGradient
        shadowColor: Theme.withAlpha(Theme.red, 0.35)
        symbol: "wifi.exclamationmark"
        symbolSize: 26
    }
    Column {
        width: parent.width
        spacing: Theme.metrics.smallSpacing
        UpdateTitle {
            width: parent.width
            text: qsTr("Update Failed")
        }
        UpdateMessage {
            objectName: "failureMessage"
            topPadding: Theme.metrics.smallSpacing
            text: page.manager.failureMessage
        }
    }
    Row {
        id: buttons
        width: parent.width
        topPadding: Theme.metrics.smallSpacing
        spacing: Theme.metrics.mediumSpacing

        CardButton {
            width: (buttons.width - buttons.spacing) / 2
            topPadding: Theme.metrics.regularSpacing
            bottomPadding: Theme.metrics.regularSpacing
            text: qsTr("Try Again")
            capsule: true
            gradientColors: Theme.orangeButtonGradient
            onClicked: page.manager.checkForUpdates(true)
        }
        CardButton {
            width: (buttons.width - buttons.spacing) / 2
            topPadding: Theme.metrics.regularSpacing
            bottomPadding: Theme.metrics.regularSpacing
            text: qsTr("Dismiss")
            capsule: true
            fontWeight: Font.DemiBold
            textColor: Theme.primary
            fillColor: Theme.withAlpha(Theme.primary, 0.09)
            onClicked: page.manager.dismiss()
        }
    }
}
