import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// File name, target format, sizes and saving; zoom, canvas background, comparison mode and Done.
Material {
    id: root

    required property PreviewViewModel model

    signal done

    hairlineOnTop: false
    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        // Gives way first when the sheet is narrow.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            clip: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Text {
                    objectName: "fileNameText"
                    Layout.maximumWidth: 320
                    text: root.model.fileName
                    color: Theme.primary
                    font.family: Theme.fonts.system
                    font.pixelSize: Theme.fonts.headline
                    font.bold: true
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                CapsuleBadge {
                    objectName: "formatBadge"
                    capsule: false
                    text: root.model.activeTargetBadge
                    tint: Theme.named(root.model.activeTargetBadgeColor)
                    textColor: Theme.namedText(root.model.activeTargetBadgeColor)
                    tintOpacity: Theme.badgeTintOpacity
                    horizontalPadding: 5
                    verticalPadding: 2
                    font.family: Theme.fonts.monospaced
                    font.pixelSize: Theme.fonts.mini
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Target format " + text
                }
            }
            Row {
                objectName: "sizesRow"
                visible: root.model.hasPreviewResult
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Original: " + root.model.originalSizeText
                    color: Theme.secondary
                    font.family: Theme.fonts.system
                    font.pixelSize: Theme.fonts.caption
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.right"
                    size: 10
                    color: Theme.tertiary
                }
                Text {
                    objectName: "compressedSizeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Compressed: " + root.model.compressedSizeText
                    color: Theme.primary
                    font.family: Theme.fonts.system
                    font.pixelSize: Theme.fonts.caption
                    font.weight: Font.Medium
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                CapsuleBadge {
                    objectName: "savingsBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.savingsText
                    tint: root.model.hasSavings ? Theme.green : Theme.gray
                    tintOpacity: 0.18
                    textColor: root.model.hasSavings ? Theme.greenText : Theme.secondary
                    horizontalPadding: 6
                    verticalPadding: 2
                    font.pixelSize: Theme.fonts.caption
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Saving " + text
                }
            }
        }

        Row {
            spacing: 4

            SymbolButton {
                objectName: "zoomOutButton"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                symbol: "minus.magnifyingglass"
                width: 28
                fontSize: Theme.fonts.body
                helpText: "Zoom Out"
                Accessible.name: helpText
                enabled: root.model.canZoomOut
                onClicked: root.model.zoomOut()
            }
            Button {
                objectName: "zoomToggleButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 42
                text: root.model.zoomLabel
                font.family: Theme.fonts.monospaced
                font.pixelSize: Theme.fonts.caption
                font.weight: Font.Medium
                padding: 2
                ToolTip.visible: hovered
                ToolTip.text: "Toggle Fit / 200% Zoom"
                ToolTip.delay: 700
                Accessible.name: "Toggle Fit / 200% Zoom, now " + text
                onClicked: root.model.toggleFitZoom()
            }
            SymbolButton {
                objectName: "zoomInButton"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                symbol: "plus.magnifyingglass"
                width: 28
                fontSize: Theme.fonts.body
                helpText: "Zoom In"
                Accessible.name: helpText
                enabled: root.model.canZoomIn
                onClicked: root.model.zoomIn()
            }
        }

        SegmentedPicker {
            objectName: "backgroundPicker"
            Layout.preferredWidth: 165
            Layout.minimumWidth: 165
            choices: root.model.backgroundStyleChoices
            current: root.model.backgroundStyle
            accessibleName: "Preview Canvas Background"
            helpText: accessibleName
            onPicked: value => root.model.backgroundStyle = value
        }

        Row {
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Mode"
                color: Theme.primary
                font.family: Theme.fonts.system
                font.pixelSize: Theme.fonts.body
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            SegmentedPicker {
                objectName: "modePicker"
                width: 235
                choices: root.model.viewModeChoices
                current: root.model.viewMode
                accessibleName: "Mode"
                onPicked: value => root.model.viewMode = value
            }
        }

        Button {
            objectName: "doneButton"
            text: "Done"
            highlighted: true
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.largeBody
            Accessible.name: text
            onClicked: root.done()
        }
    }
}
