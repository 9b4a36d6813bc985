import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Toolkit

// The table's context menu over the clicked row or the selection: preview, show in the file manager,
// copy the path, remove.
Menu {
    id: menu
    objectName: "fileContextMenu"

    required property FileTableViewModel tableModel
    required property bool isProcessing

    signal revealRequested(var paths)
    signal copyPathRequested(string path)

    // row: the row under the pointer, -1 for blank space; position: where to open, in `parentItem`.
    function openAt(row, parentItem, position) {
        tableModel.prepareContextMenu(row)
        if (tableModel.contextTargetCount > 0)
            popup(parentItem, position.x, position.y)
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
        text: qsTr("Preview Before & After")
        symbol: "eye"
        onTriggered: menu.tableModel.previewContextTarget()
    }
    SymbolMenuItem {
        objectName: "contextReveal"
        text: menu.tableModel.contextRevealTitle
        symbol: "folder"
        onTriggered: menu.revealRequested(menu.tableModel.contextRevealPaths())
    }
    SymbolMenuItem {
        objectName: "contextCopyPath"
        text: qsTr("Copy File Path")
        symbol: "doc.on.doc"
        visible: menu.tableModel.contextCanCopyPath
        onTriggered: menu.copyPathRequested(menu.tableModel.contextCopyPath())
    }
    MenuSeparator {}
    SymbolMenuItem {
        objectName: "contextRemove"
        text: menu.tableModel.contextRemoveTitle
        symbol: "trash"
        destructive: true
        enabled: !menu.isProcessing
        onTriggered: menu.tableModel.removeContextTargets()
    }
}
