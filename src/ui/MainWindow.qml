import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// The application's one main window over the shared queue.
AppWindow {
    id: window
    objectName: "mainWindow"

    title: "Ostrel Compressor"
    minimumWidth: Theme.metrics.minimumWindowWidth
    minimumHeight: Theme.metrics.minimumWindowHeight
    width: 1080
    height: 680
    visible: true

    header: MainToolBar {}

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopSubToolbar {
            Layout.fillWidth: true
        }
        Divider {
            Layout.fillWidth: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: Theme.metrics.mainColumnMinimumWidth

            Loader {
                anchors.fill: parent
                sourceComponent: CompressionQueue.itemCount === 0 ? dropZone : fileTable
            }
            FileDropArea {
                anchors.fill: parent
            }
        }
    }

    Component {
        id: dropZone
        DropZoneView {}
    }
    Component {
        id: fileTable
        FileTableView {}
    }

    NoticeDialog {}
    OpenPanel {}

    // A new preview sheet, with a new model, for every item previewed; closing it clears the item.
    Instantiator {
        model: CompressionQueue.hasPreviewItem ? [CompressionQueue.previewItemId] : []
        delegate: PreviewSheet {
            queue: CompressionQueue
            onClosed: CompressionQueue.clearPreviewItem()
        }
        onObjectAdded: (index, sheet) => {
            sheet.parent = window.contentItem
            sheet.open()
        }
    }
}
