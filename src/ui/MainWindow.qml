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

    menuBar: AppMenuBar { queue: CompressionQueue; aboutWindow: AboutWindowManager }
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
}
