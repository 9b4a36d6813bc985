import QtQuick
import Ostrel
import Ostrel.Queue

// Accepts files and folders dragged onto the queue view and hands them to the queue; the window model
// shows the hover through isDropTargeted.
DropArea {
    id: root
    objectName: "fileDropArea"

    required property CompressionQueue queue
    required property WindowModel windowModel

    keys: ["text/uri-list"]

    onEntered: drag => {
        drag.accepted = drag.hasUrls
        root.windowModel.isDropTargeted = drag.hasUrls
    }
    onExited: root.windowModel.isDropTargeted = false
    onDropped: drop => {
        root.windowModel.isDropTargeted = false
        if (drop.hasUrls && root.queue.handleDrop(drop.urls))
            drop.accept(Qt.CopyAction)
    }
}
