import QtQuick
import QtQuick.Dialogs
import Ostrel

// Answers the window's request for a chooser: files of the openable types, or folders to scan. The
// Qt Quick dialogs are used everywhere so that they look alike on every desktop and work headless.
Item {
    id: root

    required property CompressionQueue queue
    required property WindowModel windowModel

    // qmllint disable type property
    // (Qt 6.4's type information for the dialogs lacks the type of `options` and its flags.)
    FileDialog {
        id: fileDialog
        objectName: "openFilesDialog"
        fileMode: FileDialog.OpenFiles
        options: FileDialog.DontUseNativeDialog
        onAccepted: root.queue.addURLs(selectedFiles)
    }

    FolderDialog {
        id: folderDialog
        objectName: "openFolderDialog"
        options: FolderDialog.DontUseNativeDialog
        onAccepted: root.queue.addURLs([selectedFolder])
    }
    // qmllint enable type property

    Connections {
        target: root.windowModel

        function onOpenPanelRequested(selectFolders, message, nameFilters) {
            if (selectFolders) {
                folderDialog.title = message
                folderDialog.open()
            } else {
                fileDialog.title = message
                // Qt 6.4's chooser applies only filters written as "Label (*.a *.b)".
                fileDialog.nameFilters = nameFilters.map(filter => filter.includes("(") ? filter : "Images (" + filter + ")")
                fileDialog.open()
            }
        }
    }
}
