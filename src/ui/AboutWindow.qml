import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit

// The application's about window: icon, name and version, what it runs on, what it does, and the
// publisher's links. Made and closed by its manager.
AppWindow {
    id: window
    objectName: "aboutWindow"

    required property AboutWindowManager manager
    required property DesktopServices desktopServices
    readonly property url supportUrl: desktopServices.websiteUrl + "/#support"

    readonly property string pngquantName: ComponentVersions.pngquant.length > 0
                                           ? "pngquant " + ComponentVersions.pngquant : "pngquant"
    readonly property string libvipsName: "libvips " + ComponentVersions.libvips

    title: qsTr("About Ostrel Compressor")
    // Titled and closable only: no minimise or maximise, and a fixed size.
    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    width: 480
    height: content.implicitHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: window.manager.close()
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: Theme.metrics.largeSpacing

        Item {
            objectName: "aboutIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.metrics.cardMargin + Theme.metrics.compactSpacing
            implicitWidth: 88
            implicitHeight: 88

            Shadow {
                // Under the icon's rounded tile, which leaves a margin of 1/16 of its size.
                anchors.fill: iconImage
                anchors.margins: iconImage.width / 16
                visible: iconImage.status === Image.Ready
                blur: 8
                offsetY: 4
                cornerRadius: iconImage.width * 52 / 256
                color: Qt.rgba(0, 0, 0, 0.18)
            }
            Image {
                id: iconImage
                anchors.fill: parent
                source: window.manager.iconSource
                sourceSize.width: 176
                sourceSize.height: 176
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Ostrel Compressor icon")
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.metrics.smallSpacing

            TitleText {
                objectName: "aboutName"
                Layout.alignment: Qt.AlignHCenter
                text: "Ostrel Compressor"
                font.pixelSize: Theme.fonts.displayTitle
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            BodyText {
                objectName: "aboutVersion"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Version %1").arg(window.manager.version)
                color: Theme.secondary
                font.pixelSize: Theme.fonts.largeBody
                font.weight: Font.Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Row {
            objectName: "aboutBadges"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.metrics.regularSpacing

            Repeater {
                model: [
                    { text: ComponentVersions.platform, tint: "blue" },
                    { text: window.pngquantName, tint: "teal" },
                    { text: window.libvipsName, tint: "orange" }
                ]
                CapsuleBadge {
                    required property var modelData
                    text: modelData.text
                    tint: Theme.named(modelData.tint)
                    textColor: Theme.namedText(modelData.tint)
                    font.family: Theme.fonts.rounded
                    font.pixelSize: Theme.fonts.footnote
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.metrics.cardMargin
            Layout.rightMargin: Theme.metrics.cardMargin
            implicitHeight: panel.implicitHeight + 2 * 14
            radius: Theme.metrics.panelRadius
            color: Theme.withAlpha(Theme.secondary, 0.08)

            ColumnLayout {
                id: panel
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.largeSpacing
                anchors.rightMargin: Theme.metrics.largeSpacing
                anchors.topMargin: Theme.metrics.groupSpacing
                anchors.bottomMargin: Theme.metrics.groupSpacing
                spacing: Theme.metrics.mediumSpacing

                // Sized in points: its size lies between two whole pixel sizes.
                Text {
                    id: description
                    objectName: "aboutDescription"
                    Layout.fillWidth: true
                    text: qsTr("Professional image compression and optimization utility for Linux. Features the integrated %1 engine alongside %2, delivering maximum file size savings with high visual fidelity.")
                          .arg(window.pngquantName).arg(window.libvipsName)
                    color: Theme.primary
                    font.family: Theme.fonts.system
                    font.pointSize: Theme.fonts.cardBodyPoints
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(fontMetrics.height) + 3
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text

                    FontMetrics {
                        id: fontMetrics
                        font: description.font
                    }
                }
                Divider {
                    Layout.fillWidth: true
                    opacity: 0.6
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.metrics.compactSpacing

                    Repeater {
                        model: [
                            { icon: "photo.stack", text: qsTr("Supports PNG, JPG, JPEG, HEIC, AVIF, WebP, TIFF & BMP") },
                            { icon: "slider.horizontal.2.square", text: qsTr("Interactive Before / After visual comparison (Split Slider, Side by Side, A/B)") },
                            { icon: "bolt.fill", text: qsTr("Ultra-fast multi-threaded batch compression with maximum storage savings") }
                        ]
                        RowLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: Theme.metrics.bulletSpacing

                            Symbol {
                                Layout.preferredWidth: 14
                                Layout.alignment: Qt.AlignTop
                                symbol: parent.modelData.icon
                                size: 11
                                color: Theme.accent
                            }
                            Text {
                                Layout.fillWidth: true
                                text: parent.modelData.text
                                color: Theme.secondary
                                font.family: Theme.fonts.system
                                font.pointSize: Theme.fonts.cardFootnotePoints
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }
            }
        }

        AbstractButton {
            id: link
            objectName: "aboutLink"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.metrics.tightSpacing
            text: String(window.desktopServices.websiteUrl)
            focusPolicy: Qt.StrongFocus
            onClicked: window.desktopServices.openUrl(window.desktopServices.websiteUrl)
            Accessible.role: Accessible.Link
            Accessible.name: text

            contentItem: Row {
                spacing: Theme.metrics.symbolSpacing
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "globe"
                    size: 11
                    color: Theme.blueText
                }
                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: link.text
                    color: Theme.blueText
                    font.weight: Font.Medium
                    font.underline: link.hovered || link.visualFocus
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.metrics.cardMargin
            Layout.rightMargin: Theme.metrics.cardMargin
            Layout.topMargin: Theme.metrics.smallSpacing
            Layout.bottomMargin: Theme.metrics.cardMargin
            spacing: Theme.metrics.regularSpacing

            SymbolButton {
                objectName: "visitWebsiteButton"
                text: qsTr("Visit Website")
                symbol: "globe"
                fontSize: Theme.fonts.body
                onClicked: window.desktopServices.openUrl(window.desktopServices.websiteUrl)
            }
            SymbolButton {
                id: supportButton
                objectName: "supportButton"
                text: qsTr("Support")
                fontSize: Theme.fonts.body
                spacing: Theme.metrics.smallSpacing
                contentItem: Row {
                    spacing: Theme.metrics.smallSpacing
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "heart.fill"
                        size: 12
                        color: Theme.pink
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: supportButton.text
                        font: supportButton.font
                        color: supportButton.textColor
                    }
                }
                onClicked: window.desktopServices.openUrl(window.supportUrl)
            }
            Item {
                Layout.fillWidth: true
            }
            ProminentButton {
                objectName: "closeButton"
                text: qsTr("Close")
                fontSize: Theme.fonts.body
                leftPadding: 16
                rightPadding: 16
                onClicked: window.manager.close()
            }
        }
    }
}
