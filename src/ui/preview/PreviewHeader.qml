import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Preview

// File name, target format, sizes and saving; zoom, canvas background, comparison mode and Done.
Material {
    id: root

    required property PreviewViewModel model

    signal done

    hairlineOnTop: false
    implicitHeight: row.implicitHeight + 2 * Theme.metrics.mediumSpacing

    // The file's details beside the controls; when the sheet is too narrow for both on one line, the
    // controls go on a line of their own below, so that the sizes and the saving are never cut off.
    GridLayout {
        id: row
        // The sizes line counts while it is still hidden, so the header keeps its shape once the result arrives.
        readonly property bool stacked: Math.max(nameRow.implicitWidth, sizesRow.implicitWidth) + zoomControls.implicitWidth + backgroundPickerWidth
                                        + modeControls.implicitWidth + doneButton.implicitWidth + 4 * columnSpacing > width
        readonly property int backgroundPickerWidth: 165
        readonly property int controlsRow: stacked ? 1 : 0
        readonly property int firstControlColumn: stacked ? 0 : 1

        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.largeSpacing
        anchors.rightMargin: Theme.metrics.largeSpacing
        anchors.topMargin: Theme.metrics.mediumSpacing
        anchors.bottomMargin: Theme.metrics.mediumSpacing
        columnSpacing: Theme.metrics.wideSpacing
        rowSpacing: Theme.metrics.regularSpacing

        // Gives way first when the sheet is narrow.
        ColumnLayout {
            id: details
            objectName: "previewDetails"
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: row.stacked ? 4 : 1
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            clip: true
            spacing: Theme.metrics.tightSpacing

            RowLayout {
                id: nameRow
                Layout.fillWidth: true
                spacing: Theme.metrics.compactSpacing

                BodyText {
                    objectName: "fileNameText"
                    Layout.maximumWidth: 320
                    text: root.model.fileName
                    font.pixelSize: Theme.fonts.headline
                    font.bold: true
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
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
                    Accessible.name: qsTr("Target format %1").arg(text)
                }
            }
            Row {
                id: sizesRow
                objectName: "sizesRow"
                visible: root.model.hasPreviewResult
                spacing: Theme.metrics.regularSpacing

                CaptionText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Original: %1").arg(root.model.originalSizeText)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.right"
                    size: 10
                    color: Theme.tertiary
                }
                CaptionText {
                    objectName: "compressedSizeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Compressed: %1").arg(root.model.compressedSizeText)
                    color: Theme.primary
                    font.weight: Font.Medium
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
                    Accessible.name: qsTr("Saving %1").arg(text)
                }
            }
            CaptionText {
                objectName: "framesNote"
                Layout.fillWidth: true
                visible: text.length > 0
                text: {
                    const count = root.model.sourceFrameCount
                    switch (root.model.sourceFrames) {
                    case PreviewViewModel.Animation: return qsTr("Animated image, %n frames: the preview shows the first.", "", count)
                    case PreviewViewModel.Pages: return qsTr("%n pages: the preview shows the first.", "", count)
                    case PreviewViewModel.Images: return qsTr("%n images in one file: the preview shows the first.", "", count)
                    default: return ""
                    }
                }
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Row {
            id: zoomControls
            Layout.row: row.controlsRow
            Layout.column: row.firstControlColumn
            spacing: Theme.metrics.smallSpacing

            SymbolButton {
                objectName: "zoomOutButton"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                symbol: "minus.magnifyingglass"
                width: 28
                fontSize: Theme.fonts.body
                helpText: qsTr("Zoom Out")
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
                ToolTip.text: qsTr("Toggle Fit / 200% Zoom")
                ToolTip.delay: 700
                Accessible.name: qsTr("Toggle Fit / 200% Zoom, now %1").arg(text)
                onClicked: root.model.toggleFitZoom()
            }
            SymbolButton {
                objectName: "zoomInButton"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                symbol: "plus.magnifyingglass"
                width: 28
                fontSize: Theme.fonts.body
                helpText: qsTr("Zoom In")
                Accessible.name: helpText
                enabled: root.model.canZoomIn
                onClicked: root.model.zoomIn()
            }
        }

        SegmentedPicker {
            id: backgroundPicker
            objectName: "backgroundPicker"
            Layout.row: row.controlsRow
            Layout.column: row.firstControlColumn + 1
            // A fixed width, whatever the details beside it need while loading and once loaded.
            Layout.preferredWidth: row.backgroundPickerWidth
            Layout.fillWidth: false
            choices: root.model.backgroundStyleChoices
            current: root.model.backgroundStyle
            accessibleName: qsTr("Preview Canvas Background")
            helpText: accessibleName
            onPicked: value => root.model.backgroundStyle = value
        }

        Row {
            id: modeControls
            Layout.row: row.controlsRow
            Layout.column: row.firstControlColumn + 2
            spacing: Theme.metrics.compactSpacing

            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Mode")
                Accessible.ignored: true
            }
            SegmentedPicker {
                objectName: "modePicker"
                width: 235
                choices: root.model.viewModeChoices
                current: root.model.viewMode
                accessibleName: qsTr("Mode")
                onPicked: value => root.model.viewMode = value
            }
        }

        Button {
            id: doneButton
            objectName: "doneButton"
            Layout.row: row.controlsRow
            Layout.column: row.firstControlColumn + 3
            Layout.alignment: Qt.AlignRight
            text: qsTr("Done")
            highlighted: true
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.largeBody
            Accessible.name: text
            onClicked: root.done()
        }
    }
}
