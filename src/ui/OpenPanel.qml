import QtQuick
import Ostrel
import Ostrel.Queue

// Answers the window's request for a chooser, files of the openable types or folders to scan, with
// the desktop's file chooser; what is chosen goes to the queue.
Item {
    id: root

    required property CompressionQueue queue
    required property WindowModel windowModel
    required property FileChooser fileChooser

    Connections {
        target: root.windowModel

        function onOpenPanelRequested(selectFolders, message, nameFilters) {
            if (selectFolders)
                root.fileChooser.chooseFolders(root.Window.window, message)
            else
                root.fileChooser.chooseFiles(root.Window.window, message, nameFilters)
        }
    }

    Connections {
        target: root.fileChooser

        function onChosen(purpose, urls) {
            if (purpose === FileChooser.AddFiles || purpose === FileChooser.AddFolders)
                root.queue.addURLs(urls)
        }
    }
}
