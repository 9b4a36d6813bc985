import QtQuick
import Ostrel

// Accepts files and folders dragged onto the queue view and hands them to the queue, which shows the
// hover through isDropTargeted.
DropArea {
    objectName: "fileDropArea"
    keys: ["text/uri-list"]

    onEntered: drag => {
        drag.accepted = drag.hasUrls
        CompressionQueue.isDropTargeted = drag.hasUrls
    }
    onExited: CompressionQueue.isDropTargeted = false
    onDropped: drop => {
        CompressionQueue.isDropTargeted = false
        if (drop.hasUrls && CompressionQueue.handleDrop(drop.urls))
            drop.accept(Qt.CopyAction)
    }
}
