import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Toolkit

// One queued image in the table: format badge, name and folder, sizes, saving, status and the row
// buttons. A left press selects (with the modifiers), a right press asks for the context menu.
Rectangle {
    id: row

    required property int index
    required property string fileName
    required property string path
    required property string folder
    required property string badge
    required property string badgeColor
    required property string originalSizeText
    required property string compressedSizeText
    required property string resizedDimensionsText
    required property bool hasCompressedSize
    required property string savingsText
    required property double savingsPercentage
    required property int statusKind
    required property int skipKind
    required property string errorMessage
    required property string resultNote
    required property string resultNoteDescription
    required property string destinationPath
    required property bool selected
    required property bool madeWithOtherSettings

    // Given by the table.
    required property FileTableColumns columns
    required property FileTableViewModel tableModel
    required property bool tableHasFocus
    required property bool isProcessing

    // The press position in scene coordinates.
    signal contextMenuRequested(int row, point scenePosition)
    signal pressed()
    signal revealRequested(var paths)

    readonly property string convertedMarker: FileRowText.convertedMarker(path, destinationPath)

    height: Theme.metrics.rowHeight
    color: selected ? Theme.withAlpha(Theme.accent, tableHasFocus ? 0.24 : 0.14)
         : index % 2 === 0 ? Theme.controlBackground : Theme.alternateRowBackground

    Accessible.role: Accessible.ListItem
    Accessible.name: fileName
    Accessible.description: originalSizeText + ", " + compressedSizeText + ", "
                            + (resizedDimensionsText !== "" ? resizedDimensionsText + ", " : "")
                            + (hasCompressedSize ? savingsText + ", " : "") + statusBadge.label
                            + (statusBadge.explanation !== "" ? ": " + statusBadge.explanation : "")
                            + (madeWithOtherSettings ? ", " + statusBadge.outdatedText : "")
    Accessible.selectable: true
    Accessible.selected: selected
    // A row the table has put aside for reuse is hidden, and no part of the list until it shows again.
    Accessible.ignored: !visible

    // The row the arrow keys move from, outlined while the table has the keyboard.
    Rectangle {
        objectName: "currentRowOutline"
        anchors.fill: parent
        anchors.margins: Theme.metrics.focusRingWidth
        visible: row.tableHasFocus && row.tableModel.currentRow === row.index
        color: "transparent"
        radius: Theme.metrics.tinyRadius
        border.width: 1
        border.color: Theme.focusRing
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            row.pressed()
            if (mouse.button === Qt.RightButton)
                row.contextMenuRequested(row.index, mapToItem(null, mouse.x, mouse.y))
            else
                row.tableModel.clickRow(row.index, mouse.modifiers)
        }
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                row.tableModel.previewRow(row.index)
        }
    }

    Row {
        height: parent.height

        // File Name
        Item {
            objectName: "nameCell"
            width: row.columns.widths[0]
            height: parent.height

            CapsuleBadge {
                id: formatBadge
                anchors.left: parent.left
                anchors.leftMargin: Theme.metrics.mediumSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(34, implicitWidth)
                capsule: false
                text: row.badge
                tint: Theme.named(row.badgeColor)
                textColor: Theme.namedText(row.badgeColor)
                horizontalPadding: 5
                verticalPadding: Theme.metrics.tightSpacing
                font.family: Theme.fonts.monospaced
                font.pixelSize: Theme.fonts.mini
                font.bold: true
            }
            Column {
                anchors.left: formatBadge.right
                anchors.leftMargin: Theme.metrics.mediumSpacing
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.regularSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.tightSpacing

                Row {
                    width: parent.width
                    spacing: Theme.metrics.symbolSpacing
                    BodyText {
                        width: Math.min(implicitWidth, parent.width - (marker.visible ? marker.width + 5 : 0))
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.fileName
                        font.pixelSize: Theme.fonts.largeBody
                        font.weight: Font.Medium
                        // The start and the end (number, extension) tell files apart.
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                    MonospacedText {
                        id: marker
                        objectName: "convertedMarker"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.convertedMarker.length > 0
                        text: "→ " + row.convertedMarker
                        color: Theme.secondary
                        font.pixelSize: Theme.fonts.mini
                        font.weight: Font.DemiBold
                    }
                }
                FootnoteText {
                    objectName: "folderText"
                    width: parent.width
                    text: row.folder
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
        }

        // Original
        Item {
            width: row.columns.widths[1]
            height: parent.height
            FileTableCellText {
                x: Theme.metrics.mediumSpacing
                width: parent.width - 16
                text: row.originalSizeText
                color: Theme.secondary
            }
        }

        // Compressed
        Item {
            width: row.columns.widths[2]
            height: parent.height
            FileTableCellText {
                x: Theme.metrics.mediumSpacing
                width: parent.width - 16
                text: row.compressedSizeText
                color: row.hasCompressedSize ? Theme.primary : Theme.secondary
                font.weight: row.hasCompressedSize ? Font.DemiBold : Font.Normal
            }
            // The new size in pixels of a scaled-down result.
            HoverHandler {
                id: compressedHover
            }
            ToolTip.visible: row.resizedDimensionsText !== "" && compressedHover.hovered
            ToolTip.text: row.resizedDimensionsText
        }

        // Savings
        Item {
            width: row.columns.widths[3]
            height: parent.height
            BodyText {
                x: Theme.metrics.mediumSpacing
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.hasCompressedSize
                text: "—"
                color: Theme.tertiary
            }
            CapsuleBadge {
                objectName: "savingsPill"
                x: Theme.metrics.mediumSpacing
                anchors.verticalCenter: parent.verticalCenter
                visible: row.hasCompressedSize
                text: row.savingsText
                tint: row.savingsPercentage > 0 ? Theme.green : Theme.gray
                tintOpacity: row.savingsPercentage > 0 ? Theme.pillTintOpacity : 0.15
                textColor: row.savingsPercentage > 0 ? Theme.greenText : Theme.secondary
                horizontalPadding: 7
                verticalPadding: 3
                font.family: Theme.fonts.monospaced
                font.pixelSize: Theme.fonts.caption
                font.bold: true
            }
        }

        // Status
        Item {
            objectName: "statusCell"
            width: row.columns.widths[4]
            height: parent.height
            clip: true
            StatusBadge {
                id: statusBadge
                x: Theme.metrics.mediumSpacing
                anchors.verticalCenter: parent.verticalCenter
                availableWidth: parent.width - x
                statusKind: row.statusKind
                skipKind: row.skipKind
                statusText: row.errorMessage
                resultNote: row.resultNote
                resultNoteDescription: row.resultNoteDescription
                outdated: row.madeWithOtherSettings
            }
        }

        // Actions
        Item {
            width: row.columns.widths[5]
            height: parent.height
            Row {
                x: Theme.metrics.compactSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.smallSpacing

                RowIconButton {
                    objectName: "previewRowButton"
                    symbol: "eye.fill"
                    accessibleName: qsTr("Live Preview")
                    helpText: qsTr("Live Preview Before/After")
                    onClicked: row.tableModel.previewRow(row.index)
                }
                RowIconButton {
                    objectName: "revealRowButton"
                    symbol: "folder"
                    accessibleName: qsTr("Show in File Manager")
                    helpText: qsTr("Show in File Manager")
                    onClicked: row.revealRequested([row.tableModel.revealPath(row.index)])
                }
                RowIconButton {
                    objectName: "removeRowButton"
                    symbol: "xmark.circle"
                    symbolColor: Theme.secondary
                    accessibleName: qsTr("Remove")
                    available: !row.isProcessing
                    helpText: row.isProcessing ? qsTr("Stop compression before removing items") : qsTr("Remove from list")
                    onClicked: row.tableModel.removeRow(row.index)
                }
            }
        }
    }
}
