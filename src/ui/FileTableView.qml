import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The header, rows and footer reach the table's ids through its context: this view is made by the
// main window's Loader, and Qt 6.4's Loader cannot create views whose components are bound
// ("Component is not ready"), which qmllint does not follow.
// qmllint disable unqualified

// The queued images as a table (FileTableHeader, FileTableRow): selection, the context menu,
// double-click to preview, the keys, and the drop highlight.
Item {
    id: root
    objectName: "fileTable"

    required property CompressionQueue queue
    required property WindowModel windowModel
    // True while a drag with files hovers over the window's queue area.
    required property bool isDropTargeted

    // The desktop does these: show files in the file manager, put a path on the clipboard.
    signal revealRequested(var paths)
    signal copyPathRequested(string path)

    readonly property alias viewModel: tableViewModel

    FileTableViewModel {
        id: tableViewModel
        windowModel: root.windowModel
    }
    PacedItemListModel {
        id: pacedRows
        sourceModel: root.queue.items
        paced: root.queue.isProcessing
    }
    FileTableColumns {
        id: tableColumns
        availableWidth: list.width
    }

    StatusColumnGauge {
        onNeededWidthChanged: tableColumns.setContentWidth(FileTableColumns.Status, neededWidth)
    }

    function openContextMenu(row, scenePosition) {
        contextMenu.openAt(row, root, root.mapFromItem(null, scenePosition.x, scenePosition.y))
    }

    ListView {
        id: list
        objectName: "fileTableList"
        anchors.fill: parent
        clip: true
        focus: true
        model: pacedRows
        contentWidth: tableColumns.totalWidth
        flickableDirection: Flickable.AutoFlickDirection
        boundsBehavior: Flickable.StopAtBounds
        headerPositioning: ListView.OverlayHeader
        currentIndex: tableViewModel.currentRow
        highlightFollowsCurrentItem: false
        // Rows take all they show from the model, so scrolling can hand a row that leaves to one that comes.
        reuseItems: true
        keyNavigationEnabled: false
        activeFocusOnTab: true
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Files")

        header: FileTableHeader {
            z: 2
            width: Math.max(list.width, tableColumns.totalWidth)
            columns: tableColumns
        }

        // Blank space below the rows: a right-click there opens the menu for the selection.
        footer: MouseArea {
            width: Math.max(list.width, tableColumns.totalWidth)
            height: Math.max(0, list.height - (list.headerItem ? list.headerItem.height : 0) - list.count * Theme.metrics.rowHeight)
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: mouse => {
                list.forceActiveFocus()
                if (mouse.button === Qt.RightButton)
                    contextMenu.openAt(-1, root, mapToItem(root, mouse.x, mouse.y))
            }
        }

        delegate: FileTableRow {
            width: Math.max(list.width, tableColumns.totalWidth)
            columns: tableColumns
            tableModel: tableViewModel
            tableHasFocus: list.activeFocus
            isProcessing: root.queue.isProcessing
            onPressed: list.forceActiveFocus()
            onContextMenuRequested: (row, scenePosition) => root.openContextMenu(row, scenePosition)
            onRevealRequested: paths => root.revealRequested(paths)
        }

        Keys.onPressed: event => {
            const extend = (event.modifiers & Qt.ShiftModifier) !== 0
            if (event.key === Qt.Key_Up) {
                tableViewModel.moveCurrentRow(-1, extend)
            } else if (event.key === Qt.Key_Down) {
                tableViewModel.moveCurrentRow(1, extend)
            } else if (event.key === Qt.Key_PageUp) {
                tableViewModel.moveCurrentRow(-list.rowsPerPage(), extend)
            } else if (event.key === Qt.Key_PageDown) {
                tableViewModel.moveCurrentRow(list.rowsPerPage(), extend)
            } else if (event.key === Qt.Key_Home) {
                tableViewModel.moveCurrentRowTo(0, extend)
            } else if (event.key === Qt.Key_End) {
                tableViewModel.moveCurrentRowTo(list.count - 1, extend)
            } else if (event.matches(StandardKey.SelectAll)) {
                tableViewModel.selectAll()
            } else if (event.matches(StandardKey.Delete)) {
                tableViewModel.deleteSelection()
            } else if (event.key === Qt.Key_Menu) {
                const current = list.currentItem
                contextMenu.openAt(-1, root, current ? current.mapToItem(root, 20, current.height) : Qt.point(20, 40))
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (tableViewModel.currentRow >= 0)
                    tableViewModel.previewRow(tableViewModel.currentRow)
            } else {
                return
            }
            event.accepted = true
        }
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        // Page Up and Page Down move by the rows in view less one, so one row stays in sight.
        function rowsPerPage() {
            const rowsArea = height - (headerItem ? headerItem.height : 0)
            return Math.max(1, Math.floor(rowsArea / Theme.metrics.rowHeight) - 1)
        }
    }

    // The list has the keyboard: a ring inside its edge, and the current row outlined (FileTableRow).
    Rectangle {
        objectName: "tableFocusRing"
        anchors.fill: list
        visible: list.activeFocus
        color: "transparent"
        border.width: Theme.metrics.focusRingWidth
        border.color: Theme.focusRing
    }

    FileTableContextMenu {
        id: contextMenu
        tableModel: tableViewModel
        isProcessing: root.queue.isProcessing
        onRevealRequested: paths => root.revealRequested(paths)
        onCopyPathRequested: path => root.copyPathRequested(path)
    }

    // Shown while files are dragged over the window; lets clicks through to the table.
    RoundedShape {
        objectName: "tableDropHighlight"
        anchors.fill: parent
        anchors.margins: Theme.metrics.mediumSpacing
        visible: root.isDropTargeted
        radius: Theme.metrics.panelRadius
        fillColor: Theme.withAlpha(Theme.accent, 0.08)
        strokeColor: Theme.accent
        strokeWidth: 2.5
        dashed: true
        dashLength: 8
        gapLength: 5
    }
}
