import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// The application's one main window over the shared queue. The only place that reaches the
// application's objects; every view below gets what it shows as properties.
AppWindow {
    id: window
    objectName: "mainWindow"

    readonly property CompressionQueue queue: CompressionQueue
    // showSidebar, isDropTargeted, alertMessage, showAlert.
    readonly property QtObject windowModel: CompressionQueue

    title: "Ostrel Compressor"
    minimumWidth: Theme.metrics.minimumWindowWidth
    minimumHeight: Theme.metrics.minimumWindowHeight
    width: 1120
    height: 700
    visible: true

    MainWindowViewModel {
        id: mainModel
        queue: window.queue
    }

    function reveal(paths) {
        // Desktop services reveal the files in the file manager.
    }

    header: MainToolBar {
        queue: window.queue
        viewModel: mainModel
        windowModel: window.windowModel
        supportUrl: ""
        onOpenUrlRequested: url => Qt.openUrlExternally(url)
    }

    SplitView {
        id: split
        objectName: "mainSplit"
        anchors.fill: parent
        orientation: Qt.Horizontal

        ColumnLayout {
            objectName: "mainColumn"
            SplitView.fillWidth: true
            SplitView.minimumWidth: Theme.metrics.mainColumnMinimumWidth
            spacing: 0

            TopSubToolbar {
                Layout.fillWidth: true
                queue: window.queue
                viewModel: mainModel
                presetName: ""
            }
            Divider {
                Layout.fillWidth: true
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    anchors.fill: parent
                    sourceComponent: window.queue.itemCount === 0 ? dropZone : fileTable
                }
                FileDropArea {
                    anchors.fill: parent
                    queue: window.queue
                    dropTarget: window.windowModel
                }
            }
            Divider {
                Layout.fillWidth: true
            }
            BottomActionBar {
                Layout.fillWidth: true
                queue: window.queue
                viewModel: mainModel
            }
        }

        Rectangle {
            id: sidebar
            objectName: "settingsSidebar"
            visible: window.windowModel.showSidebar
            SplitView.minimumWidth: Theme.metrics.sidebarMinimumWidth
            SplitView.preferredWidth: Theme.metrics.sidebarPreferredWidth
            SplitView.maximumWidth: Theme.metrics.sidebarMaximumWidth
            color: Theme.controlBackground
        }
    }

    Component {
        id: dropZone
        DropZoneView {
            queue: window.queue
            isDropTargeted: window.windowModel.isDropTargeted
            poweredByText: "powered by libvips " + ComponentVersions.libvips + " & pngquant"
                           + (ComponentVersions.pngquant.length > 0 ? " " + ComponentVersions.pngquant : "")
        }
    }
    Component {
        id: fileTable
        FileTableView {
            queue: window.queue
            isDropTargeted: window.windowModel.isDropTargeted
            onRevealRequested: paths => window.reveal(paths)
            onCopyPathRequested: path => {}
        }
    }

    NoticeDialog {}
    OpenPanel {}
}
