import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Update

// The update card: one rounded card whose content follows the manager's state. Every button calls an
// operation of the manager; the view keeps no state of its own.
Item {
    id: view

    required property UpdateManager manager

    readonly property bool dark: Theme.dark
    readonly property var orangeGradient: [Qt.rgba(1.0, 0.62, 0.15, 1), Qt.rgba(0.95, 0.35, 0.05, 1)]
    readonly property var greenGradient: [Qt.rgba(0.2, 0.85, 0.5, 1), Qt.rgba(0.1, 0.65, 0.35, 1)]
    readonly property var redGradient: [Qt.rgba(1.0, 0.45, 0.2, 1), Qt.rgba(0.85, 0.2, 0.1, 1)]
    readonly property color accentText: dark ? Qt.rgba(1.0, 0.65, 0.25, 1) : Qt.rgba(0.88, 0.36, 0.02, 1)
    readonly property color successText: dark ? Qt.rgba(0.35, 0.88, 0.52, 1) : Qt.rgba(0.08, 0.52, 0.22, 1)
    readonly property bool installing: manager.stateName === "installing"

    implicitWidth: 440
    implicitHeight: card.height + 48

    component Message: Text {
        width: parent ? parent.width : implicitWidth
        font.family: DesktopFonts.systemFamily
        font.pixelSize: 12
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    component TextLink: CardButton {
        fontSize: 11
        fontWeight: Font.Medium
        textColor: Theme.secondary
    }

    component Bullet: Text {
        text: "•"
        font.pixelSize: 11
        color: Theme.withAlpha(Theme.primary, 0.2)
        Accessible.ignored: true
    }

    Shadow {
        anchors.fill: card
        blur: 18
        offsetY: 8
        color: Qt.rgba(0, 0, 0, view.dark ? 0.4 : 0.12)
        cornerRadius: card.radius
    }
    Shadow {
        anchors.fill: card
        blur: 4
        offsetY: 2
        color: Qt.rgba(0, 0, 0, view.dark ? 0.22 : 0.05)
        cornerRadius: card.radius
    }

    Rectangle {
        id: card
        objectName: "updateCard"
        x: (view.width - width) / 2
        y: 24
        width: 380
        height: column.implicitHeight
        radius: 20
        color: view.dark ? Theme.windowBackground : "white"
        border.width: 1
        border.color: view.dark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.12)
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
                    anchors.topMargin: 14
                    anchors.rightMargin: 14
                    visible: !view.installing
                    symbol: "xmark.circle.fill"
                    fontSize: 19
                    fontWeight: Font.Normal
                    textColor: Theme.withAlpha(Theme.primary, 0.4)
                    Accessible.name: "Close"
                    onClicked: view.manager.dismiss()
                }
            }

            // One content per state; only the current one is visible and takes room.
            Item {
                x: 24
                width: parent.width - 48
                height: stateContents.implicitHeight

                Column {
                    id: stateContents
                    width: parent.width

                    Column {
                        width: parent.width
                        visible: view.manager.stateName === "checking" || view.manager.stateName === "idle"
                        objectName: "checkingContent"
                        topPadding: 10
                        bottomPadding: 10
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            quiet: true
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "Checking for Updates"
                                font.pixelSize: 17
                            }
                            Message {
                                text: "Connecting to update server..."
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        visible: view.manager.stateName === "upToDate"
                        objectName: "upToDateContent"
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            gradientColors: view.greenGradient
                            shadowColor: Theme.withAlpha(Theme.green, 0.35)
                            symbol: "checkmark"
                            symbolSize: 26
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "You're Up to Date"
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 6
                                CapsuleBadge {
                                    text: "Version " + view.manager.currentVersion
                                    tint: Theme.green
                                    textColor: view.successText
                                    font.family: DesktopFonts.monospacedFamily
                                    font.weight: Font.DemiBold
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                CapsuleBadge {
                                    text: "Latest Release"
                                    tint: Theme.primary
                                    tintOpacity: 0.06
                                    textColor: Theme.secondary
                                    font.weight: Font.DemiBold
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                            }
                            Message {
                                topPadding: 4
                                text: "Ostrel Compressor " + view.manager.currentVersion + " is currently the newest version available."
                            }
                        }
                        Item {
                            width: parent.width
                            height: doneButton.height + 4
                            CardButton {
                                id: doneButton
                                y: 4
                                width: parent.width
                                topPadding: 8
                                bottomPadding: 8
                                text: "Done"
                                gradientColors: view.orangeGradient
                                cornerRadius: 10
                                onClicked: view.manager.dismiss()
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        visible: view.manager.stateName === "available"
                        objectName: "availableContent"
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            gradientColors: view.orangeGradient
                            shadowColor: Theme.withAlpha(Theme.orange, 0.4)
                            symbol: "arrow.down.circle.fill"
                            symbolSize: 30
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "New Version Available!"
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 6
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "v" + view.manager.currentVersion
                                    font.family: DesktopFonts.monospacedFamily
                                    font.pixelSize: 11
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
                                    text: "v" + view.manager.availableVersion
                                    tint: Theme.orange
                                    textColor: view.accentText
                                    horizontalPadding: 6
                                    verticalPadding: 2
                                    font.family: DesktopFonts.monospacedFamily
                                    font.weight: Font.Bold
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                            }
                            Message {
                                topPadding: 4
                                text: "Ostrel Compressor " + view.manager.availableVersion + " is ready to install with performance improvements and updates."
                            }
                        }
                        Column {
                            width: parent.width
                            spacing: 8

                            CardButton {
                                width: parent.width
                                topPadding: 10
                                bottomPadding: 10
                                text: "Update Automatically"
                                symbol: "sparkles"
                                fontSize: 13
                                gradientColors: view.orangeGradient
                                cornerRadius: 11
                                shadowColor: Theme.withAlpha(Theme.orange, 0.35)
                                shadowBlur: 6
                                shadowOffsetY: 3
                                onClicked: view.manager.startAutoUpdate(view.manager.availableVersion, view.manager.availableDownloadURL)
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                topPadding: 2
                                spacing: 12
                                TextLink {
                                    text: "Download via Browser"
                                    textColor: view.accentText
                                    onClicked: view.manager.openDownload(view.manager.availableVersion, view.manager.availableDownloadURL)
                                }
                                Bullet {}
                                TextLink {
                                    text: "Skip"
                                    onClicked: view.manager.skipVersion(view.manager.availableVersion)
                                }
                                Bullet {}
                                TextLink {
                                    text: "Cancel"
                                    onClicked: view.manager.dismiss()
                                }
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        visible: view.manager.stateName === "downloading"
                        objectName: "downloadingContent"
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            gradientColors: view.orangeGradient
                            shadowColor: Theme.withAlpha(Theme.orange, 0.4)
                            symbol: "arrow.down.circle.fill"
                            symbolSize: 28
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "Downloading Update..."
                            }
                            Text {
                                objectName: "downloadProgressText"
                                width: parent.width
                                text: view.manager.receivedBytes + " of " + view.manager.totalBytes + " (" + Math.floor(view.manager.progress * 100) + "%)"
                                font.family: DesktopFonts.monospacedFamily
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: view.accentText
                                horizontalAlignment: Text.AlignHCenter
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        ProgressBar {
                            id: bar
                            x: 8
                            width: parent.width - 16
                            from: 0
                            to: 1
                            value: view.manager.progress
                            Accessible.name: "Download progress"
                            background: Rectangle {
                                implicitHeight: 6
                                radius: 3
                                color: Theme.withAlpha(Theme.primary, 0.1)
                            }
                            contentItem: Item {
                                implicitHeight: 6
                                Rectangle {
                                    width: bar.visualPosition * parent.width
                                    height: parent.height
                                    radius: 3
                                    color: Qt.rgba(0.95, 0.4, 0.05, 1)
                                }
                            }
                        }
                        CardButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            topPadding: 2
                            text: "Cancel Download"
                            fontSize: 11
                            fontWeight: Font.Medium
                            textColor: Theme.secondary
                            onClicked: view.manager.dismiss()
                        }
                    }

                    Column {
                        width: parent.width
                        visible: view.installing
                        objectName: "installingContent"
                        topPadding: 8
                        bottomPadding: 8
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            gradientColors: view.orangeGradient
                            shadowColor: Theme.withAlpha(Theme.orange, 0.4)
                            busy: true
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "Installing & Relaunching..."
                            }
                            Message {
                                text: "Replacing Ostrel Compressor with the newest version and restarting."
                            }
                        }
                    }

                    Column {
                        width: parent.width
                        visible: view.manager.stateName === "failed"
                        objectName: "failedContent"
                        spacing: 14

                        UpdateIconTile {
                            anchors.horizontalCenter: parent.horizontalCenter
                            gradientColors: view.redGradient
                            shadowColor: Theme.withAlpha(Theme.red, 0.35)
                            symbol: "wifi.exclamationmark"
                            symbolSize: 26
                        }
                        Column {
                            width: parent.width
                            spacing: 4
                            UpdateTitle {
                                width: parent.width
                                text: "Update Failed"
                            }
                            Message {
                                objectName: "failureMessage"
                                topPadding: 4
                                text: view.manager.failureMessage
                            }
                        }
                        Row {
                            id: failedButtons
                            width: parent.width
                            topPadding: 4
                            spacing: 10

                            CardButton {
                                width: (failedButtons.width - failedButtons.spacing) / 2
                                topPadding: 8
                                bottomPadding: 8
                                text: "Try Again"
                                capsule: true
                                gradientColors: view.orangeGradient
                                onClicked: view.manager.checkForUpdates(true)
                            }
                            CardButton {
                                width: (failedButtons.width - failedButtons.spacing) / 2
                                topPadding: 8
                                bottomPadding: 8
                                text: "Dismiss"
                                capsule: true
                                fontWeight: Font.DemiBold
                                textColor: Theme.primary
                                fillColor: Theme.withAlpha(Theme.primary, 0.09)
                                onClicked: view.manager.dismiss()
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 22
            }
        }
    }
}
