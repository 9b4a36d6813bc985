import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue
import Ostrel.Preview

// The application's one main window. It alone reaches the application's objects and hands each view
// what that view shows.
AppWindow {
    id: window
    objectName: "mainWindow"

    required property CompressionQueue queue
    required property WindowModel windowModel
    required property Appearance appearance
    required property DesktopServices desktopServices
    required property UpdateCommands updateCommands

    title: "Ostrel Compressor"
    minimumWidth: Theme.metrics.minimumWindowWidth
    minimumHeight: Theme.metrics.minimumWindowHeight
    width: 1120
    height: 700
    visible: true

    Binding {
        target: Theme
        property: "appearance"
        value: window.appearance
    }

    MainWindowViewModel {
        id: mainModel
        queue: window.queue
    }

    menuBar: AppMenuBar {
        queue: window.queue
        windowModel: window.windowModel
        appearance: window.appearance
        desktopServices: window.desktopServices
        updateCommands: window.updateCommands
        aboutWindow: AboutWindowManager
    }

    header: MainToolBar {
        queue: window.queue
        viewModel: mainModel
        windowModel: window.windowModel
        appearance: window.appearance
        supportUrl: String(window.desktopServices.websiteUrl).length > 0
                    ? String(window.desktopServices.websiteUrl) + "/#support" : ""
        onOpenUrlRequested: url => window.desktopServices.openUrl(url)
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
                presetName: window.queue.options.presetLabel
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
                    windowModel: window.windowModel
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

        SettingsSidebar {
            visible: window.windowModel.showSidebar
            readonly property bool compact: window.width < Theme.metrics.compactWindowWidth
            SplitView.minimumWidth: compact ? Theme.metrics.sidebarCompactWidth : Theme.metrics.sidebarMinimumWidth
            SplitView.preferredWidth: compact ? Theme.metrics.sidebarCompactWidth : Theme.metrics.sidebarPreferredWidth
            SplitView.maximumWidth: Theme.metrics.sidebarMaximumWidth
            options: window.queue.options
            isProcessing: window.queue.isProcessing
            fileChooser: window.desktopServices.fileChooser
        }
    }

    // Qt 6.4's Loader cannot create bound components, so these reach the window through its context,
    // which qmllint does not follow.
    // qmllint disable unqualified
    Component {
        id: dropZone
        DropZoneView {
            queue: window.queue
            windowModel: window.windowModel
            isDropTargeted: window.windowModel.isDropTargeted
            poweredByText: qsTr("powered by libvips %1 & %2").arg(ComponentVersions.libvips)
                           .arg(ComponentVersions.pngquant.length > 0 ? "pngquant " + ComponentVersions.pngquant : "pngquant")
        }
    }
    Component {
        id: fileTable
        FileTableView {
            queue: window.queue
            windowModel: window.windowModel
            isDropTargeted: window.windowModel.isDropTargeted
            onRevealRequested: paths => window.desktopServices.revealInFileManager(paths)
            onCopyPathRequested: path => window.desktopServices.copyToClipboard(path)
        }
    }
    // qmllint enable unqualified

    NoticeDialog {
        windowModel: window.windowModel
    }
    OpenPanel {
        queue: window.queue
        windowModel: window.windowModel
        fileChooser: window.desktopServices.fileChooser
    }

    // A new preview sheet, with a new model, for every item previewed; closing it clears the item.
    // The sheet follows the item's id alone, so changes of that row (its status during a run) leave
    // the open sheet as it is.
    Instantiator {
        property string itemId: window.windowModel.previewItemId

        model: itemId.length > 0 ? [itemId] : []
        // qmllint disable unqualified
        delegate: PreviewSheet {
            queue: window.queue
            itemId: window.windowModel.previewItemId
            onClosed: window.windowModel.clearPreviewItem()
        }
        // qmllint enable unqualified
        onObjectAdded: (index, sheet) => {
            sheet.parent = window.contentItem
            sheet.open()
        }
    }
}
