import QtQuick
import QtQuick.Controls
import Ostrel

// The header, rows and footer reach the table's ids through its context: this view is made by the
// main window's Loader, and Qt 6.4's Loader cannot create views whose components are bound
// ("Component is not ready"), which qmllint does not follow.
// qmllint disable unqualified

// The queued images as a table: format badge, name and folder, sizes, saving, status and row
// buttons; selection, context menu, double-click to preview, Delete, and the drop highlight.
Item {
    id: root
    objectName: "fileTable"

    required property CompressionQueue queue
    // True while a drag with files hovers over the window's queue area.
    required property bool isDropTargeted

    // The desktop does these: show files in the file manager, put a path on the clipboard.
    signal revealRequested(var paths)
    signal copyPathRequested(string path)

    readonly property alias viewModel: tableModel

    FileTableViewModel {
        id: tableModel
        queue: root.queue
    }
    FileTableColumns {
        id: columns
        availableWidth: list.width
    }

    component HeaderCell: Item {
        id: headerCell
        required property int index
        required property string modelData
        width: columns.widths[index]
        height: parent.height

        Text {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 6
            verticalAlignment: Text.AlignVCenter
            text: headerCell.modelData
            color: Theme.secondary
            font.family: Theme.fonts.system
            font.pixelSize: 11
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.ColumnHeader
            Accessible.name: text
        }
        Divider {
            vertical: true
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 10
        }
        // Drag the right edge to size the column.
        MouseArea {
            anchors.right: parent.right
            anchors.rightMargin: -3
            width: 7
            height: parent.height
            cursorShape: Qt.SplitHCursor
            property real startX: 0
            property real startWidth: 0
            onPressed: mouse => {
                startX = mapToItem(root, mouse.x, 0).x
                startWidth = headerCell.width
            }
            onPositionChanged: mouse => {
                if (pressed)
                    columns.resizeColumn(headerCell.index, startWidth + mapToItem(root, mouse.x, 0).x - startX)
            }
        }
    }

    component CellText: Text {
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fonts.monospaced
        font.pixelSize: 12
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    ListView {
        id: list
        objectName: "fileTableList"
        anchors.fill: parent
        clip: true
        focus: true
        model: root.queue.items
        contentWidth: columns.totalWidth
        flickableDirection: Flickable.AutoFlickDirection
        boundsBehavior: Flickable.StopAtBounds
        headerPositioning: ListView.OverlayHeader
        currentIndex: tableModel.currentRow
        highlightFollowsCurrentItem: false
        // Rows take all they show from the model, so scrolling can hand a row that leaves to one that comes.
        reuseItems: true
        keyNavigationEnabled: false
        activeFocusOnTab: true
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Accessible.role: Accessible.List
        Accessible.name: "Files"

        header: Rectangle {
            z: 2
            width: Math.max(list.width, columns.totalWidth)
            height: 28
            color: Theme.controlBackground

            Row {
                height: parent.height
                Repeater {
                    model: columns.titles
                    HeaderCell {}
                }
            }
            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }

        // Blank space below the rows: a right-click there opens the menu for the selection.
        footer: MouseArea {
            width: Math.max(list.width, columns.totalWidth)
            height: Math.max(0, list.height - (list.headerItem ? list.headerItem.height : 0) - list.count * Theme.metrics.rowHeight)
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: mouse => {
                list.forceActiveFocus()
                if (mouse.button === Qt.RightButton)
                    contextMenu.openAt(-1, mapToItem(root, mouse.x, mouse.y))
            }
        }

        delegate: Rectangle {
            id: row

            required property int index
            required property string fileName
            required property string path
            required property string folder
            required property string badge
            required property string badgeColor
            required property string originalSizeText
            required property string compressedSizeText
            required property bool hasCompressedSize
            required property string savingsText
            required property double savingsPercentage
            required property string statusKind
            required property string errorMessage
            required property string resultNote
            required property string resultNoteDescription
            required property string destinationPath
            required property bool selected

            readonly property string convertedMarker: FileRowText.convertedMarker(path, destinationPath)

            width: Math.max(list.width, columns.totalWidth)
            height: Theme.metrics.rowHeight
            color: selected ? Theme.withAlpha(Theme.accent, list.activeFocus ? 0.24 : 0.14)
                 : index % 2 === 0 ? Theme.controlBackground : Theme.alternateRowBackground

            Accessible.role: Accessible.ListItem
            Accessible.name: fileName
            Accessible.description: originalSizeText + ", " + compressedSizeText + ", "
                                    + (hasCompressedSize ? savingsText + ", " : "") + statusBadge.label
            Accessible.selectable: true
            Accessible.selected: selected

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: mouse => {
                    list.forceActiveFocus()
                    if (mouse.button === Qt.RightButton)
                        contextMenu.openAt(row.index, mapToItem(root, mouse.x, mouse.y))
                    else
                        tableModel.clickRow(row.index, mouse.modifiers)
                }
                onDoubleClicked: mouse => {
                    if (mouse.button === Qt.LeftButton)
                        tableModel.previewRow(row.index)
                }
            }

            Row {
                height: parent.height

                // File Name
                Item {
                    width: columns.widths[0]
                    height: parent.height

                    CapsuleBadge {
                        id: formatBadge
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(34, implicitWidth)
                        capsule: false
                        text: row.badge
                        tint: Theme.named(row.badgeColor)
                        horizontalPadding: 5
                        verticalPadding: 2
                        font.family: Theme.fonts.monospaced
                        font.pixelSize: 9
                        font.bold: true
                    }
                    Column {
                        anchors.left: formatBadge.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        Row {
                            width: parent.width
                            spacing: 5
                            Text {
                                width: Math.min(implicitWidth, parent.width - (marker.visible ? marker.width + 5 : 0))
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.fileName
                                color: Theme.primary
                                font.family: Theme.fonts.system
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }
                            Text {
                                id: marker
                                objectName: "convertedMarker"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.convertedMarker.length > 0
                                text: "→ " + row.convertedMarker
                                color: Theme.secondary
                                font.family: Theme.fonts.monospaced
                                font.pixelSize: 9
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                            }
                        }
                        Text {
                            width: parent.width
                            text: row.folder
                            color: Theme.tertiary
                            font.family: Theme.fonts.system
                            font.pixelSize: 10
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                    }
                }

                // Original
                Item {
                    width: columns.widths[1]
                    height: parent.height
                    CellText {
                        x: 10
                        width: parent.width - 16
                        text: row.originalSizeText
                        color: Theme.secondary
                    }
                }

                // Compressed
                Item {
                    width: columns.widths[2]
                    height: parent.height
                    CellText {
                        x: 10
                        width: parent.width - 16
                        text: row.compressedSizeText
                        color: row.hasCompressedSize ? Theme.primary : Theme.secondary
                        font.weight: row.hasCompressedSize ? Font.DemiBold : Font.Normal
                    }
                }

                // Savings
                Item {
                    width: columns.widths[3]
                    height: parent.height
                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.hasCompressedSize
                        text: "—"
                        color: Theme.tertiary
                        font.family: Theme.fonts.system
                        font.pixelSize: 12
                    }
                    CapsuleBadge {
                        objectName: "savingsPill"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.hasCompressedSize
                        text: row.savingsText
                        tint: row.savingsPercentage > 0 ? Theme.green : Theme.gray
                        tintOpacity: row.savingsPercentage > 0 ? 0.18 : 0.15
                        textColor: row.savingsPercentage > 0 ? Theme.green : Theme.secondary
                        horizontalPadding: 7
                        verticalPadding: 3
                        font.family: Theme.fonts.monospaced
                        font.pixelSize: 11
                        font.bold: true
                    }
                }

                // Status
                Item {
                    width: columns.widths[4]
                    height: parent.height
                    clip: true
                    StatusBadge {
                        id: statusBadge
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        statusKind: row.statusKind
                        statusText: row.errorMessage
                        resultNote: row.resultNote
                        resultNoteDescription: row.resultNoteDescription
                    }
                }

                // Actions
                Item {
                    width: columns.widths[5]
                    height: parent.height
                    Row {
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        RowIconButton {
                            objectName: "previewRowButton"
                            symbol: "eye.fill"
                            accessibleName: "Live Preview"
                            helpText: "Live Preview Before/After"
                            onClicked: tableModel.previewRow(row.index)
                        }
                        RowIconButton {
                            objectName: "revealRowButton"
                            symbol: "folder"
                            accessibleName: "Show in File Manager"
                            helpText: "Show in File Manager"
                            onClicked: root.revealRequested([tableModel.revealPath(row.index)])
                        }
                        RowIconButton {
                            objectName: "removeRowButton"
                            symbol: "xmark.circle"
                            symbolColor: Theme.secondary
                            accessibleName: "Remove"
                            available: !root.queue.isProcessing
                            helpText: root.queue.isProcessing ? "Stop compression before removing items" : "Remove from list"
                            onClicked: tableModel.removeRow(row.index)
                        }
                    }
                }
            }
        }

        Keys.onPressed: event => {
            const extend = (event.modifiers & Qt.ShiftModifier) !== 0
            if (event.key === Qt.Key_Up) {
                tableModel.moveCurrentRow(-1, extend)
            } else if (event.key === Qt.Key_Down) {
                tableModel.moveCurrentRow(1, extend)
            } else if (event.matches(StandardKey.SelectAll)) {
                tableModel.selectAll()
            } else if (event.matches(StandardKey.Delete)) {
                tableModel.deleteSelection()
            } else if (event.key === Qt.Key_Menu) {
                const current = list.currentItem
                contextMenu.openAt(-1, current ? current.mapToItem(root, 20, current.height) : Qt.point(20, 40))
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (tableModel.currentRow >= 0)
                    tableModel.previewRow(tableModel.currentRow)
            } else {
                return
            }
            event.accepted = true
        }
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    }

    Menu {
        id: contextMenu
        objectName: "fileContextMenu"

        // row: the row under the pointer, -1 for blank space; position: where to open, in the table.
        function openAt(row, position) {
            tableModel.prepareContextMenu(row)
            if (tableModel.contextTargetCount > 0)
                popup(root, position.x, position.y)
        }

        // As wide as the widest entry (the counted wording is longer than the menu's default width).
        width: {
            let widest = 0
            for (let index = 0; index < count; ++index)
                widest = Math.max(widest, itemAt(index).implicitWidth)
            return Math.max(implicitWidth, widest + leftPadding + rightPadding)
        }

        SymbolMenuItem {
            objectName: "contextPreview"
            text: "Preview Before & After"
            symbol: "eye"
            onTriggered: tableModel.previewContextTarget()
        }
        SymbolMenuItem {
            objectName: "contextReveal"
            text: tableModel.contextRevealTitle
            symbol: "folder"
            onTriggered: root.revealRequested(tableModel.contextRevealPaths())
        }
        SymbolMenuItem {
            objectName: "contextCopyPath"
            text: "Copy File Path"
            symbol: "doc.on.doc"
            visible: tableModel.contextCanCopyPath
            onTriggered: root.copyPathRequested(tableModel.contextCopyPath())
        }
        MenuSeparator {}
        SymbolMenuItem {
            objectName: "contextRemove"
            text: tableModel.contextRemoveTitle
            symbol: "trash"
            destructive: true
            enabled: !root.queue.isProcessing
            onTriggered: tableModel.removeContextTargets()
        }
    }

    // Shown while files are dragged over the window; lets clicks through to the table.
    RoundedShape {
        objectName: "tableDropHighlight"
        anchors.fill: parent
        anchors.margins: 10
        visible: root.isDropTargeted
        radius: 12
        fillColor: Theme.withAlpha(Theme.accent, 0.08)
        strokeColor: Theme.accent
        strokeWidth: 2.5
        dashed: true
        dashLength: 8
        gapLength: 5
    }
}
