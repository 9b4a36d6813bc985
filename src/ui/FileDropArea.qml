import QtQuick
import Ostrel

// Accepts files and folders dragged onto the queue view and hands them to the queue; shows the hover
// through the target's isDropTargeted.
DropArea {
    id: root
    objectName: "fileDropArea"

    required property CompressionQueue queue
    // Holds isDropTargeted.
    required property QtObject dropTarget

    keys: ["text/uri-list"]

    onEntered: drag => {
        drag.accepted = drag.hasUrls
        root.dropTarget.isDropTargeted = drag.hasUrls
    }
    onExited: root.dropTarget.isDropTargeted = false
    onDropped: drop => {
        root.dropTarget.isDropTargeted = false
        if (drop.hasUrls && root.queue.handleDrop(drop.urls))
            drop.accept(Qt.CopyAction)
    }
}
