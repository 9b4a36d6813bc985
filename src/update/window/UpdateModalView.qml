import QtQuick
import Ostrel.Toolkit
import Ostrel.Update

// The update card: one rounded card that shows the page of the manager's stage. Every button calls an
// operation of the manager; the view keeps no state of its own.
Item {
    id: view

    required property UpdateManager manager

    readonly property int stage: manager.stage
    readonly property bool installing: stage === UpdateManager.Installing

    implicitWidth: 440
    implicitHeight: card.height + 48

    Shadow {
        anchors.fill: card
        blur: 18
        offsetY: 8
        color: Theme.cardShadow
        cornerRadius: card.radius
    }
    Shadow {
        anchors.fill: card
        blur: 4
        offsetY: 2
        color: Theme.cardContactShadow
        cornerRadius: card.radius
    }

    Rectangle {
        id: card
        objectName: "updateCard"
        x: (view.width - width) / 2
        y: 24
        width: 380
        height: column.implicitHeight
        radius: Theme.metrics.floatingCardRadius
        color: Theme.dark ? Theme.windowBackground : Theme.controlBackground
        border.width: 1
        border.color: Theme.cardBorder
        clip: true

        Column {
            id: column
            width: parent.width

            // The close symbol, or while installing a placeholder of the same height and no way out.
            Item {
                width: parent.width
                height: 33

                CardButton {
                    objectName: "closeButton"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: Theme.metrics.groupSpacing
                    anchors.rightMargin: Theme.metrics.groupSpacing
                    visible: !view.installing
                    symbol: "xmark.circle.fill"
                    fontSize: Theme.fonts.subtitle + 2
                    fontWeight: Font.Normal
                    textColor: Theme.withAlpha(Theme.primary, 0.4)
                    Accessible.name: qsTr("Close")
                    onClicked: view.manager.dismiss()
                }
            }

            // One page per stage; only the current one is visible and takes room.
            Column {
                x: 24
                width: parent.width - 48

                UpdateCheckingPage {
                    width: parent.width
                    visible: view.stage === UpdateManager.Checking || view.stage === UpdateManager.Idle
                }
                UpdateUpToDatePage {
                    width: parent.width
                    visible: view.stage === UpdateManager.UpToDate
                    manager: view.manager
                }
                UpdateAvailablePage {
                    width: parent.width
                    visible: view.stage === UpdateManager.Available
                    manager: view.manager
                }
                UpdateDownloadingPage {
                    width: parent.width
                    visible: view.stage === UpdateManager.Downloading
                    manager: view.manager
                }
                UpdateInstallingPage {
                    width: parent.width
                    visible: view.installing
                }
                UpdateFailedPage {
                    width: parent.width
                    visible: view.stage === UpdateManager.Failed
                    manager: view.manager
                }
            }

            Item {
                width: parent.width
                height: 22
            }
        }
    }
}
