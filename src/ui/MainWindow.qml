import QtQuick
import QtQuick.Layouts
import Ostrel

// The application's one main window. It alone reaches the application's objects and hands each view
// what that view shows.
AppWindow {
    id: window
    objectName: "mainWindow"

    required property CompressionQueue queue
    required property WindowModel windowModel
    required property Appearance appearance
    required property DesktopServices desktopServices

    title: "Ostrel Compressor"
    minimumWidth: Theme.metrics.minimumWindowWidth
    minimumHeight: Theme.metrics.minimumWindowHeight
    width: 1080
    height: 680
    visible: true

    Binding {
        target: Theme
        property: "appearance"
        value: window.appearance
    }

    header: MainToolBar {
        queue: window.queue
        appearance: window.appearance
    }

    menuBar: AppMenuBar {
        queue: window.queue
        appearance: window.appearance
        desktopServices: window.desktopServices
        aboutWindow: AboutWindowManager
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopSubToolbar {
            Layout.fillWidth: true
            queue: window.queue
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
                sourceComponent: window.queue.itemCount === 0 ? dropZone : fileTable
            }
            FileDropArea {
                anchors.fill: parent
                queue: window.queue
                windowModel: window.windowModel
            }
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
        }
    }
    Component {
        id: fileTable
        FileTableView {
            items: window.queue.items
        }
    }
    // qmllint enable unqualified

    NoticeDialog {
        windowModel: window.windowModel
    }
    OpenPanel {
        queue: window.queue
    }

    // A new preview sheet, with a new model, for every item previewed; closing it clears the item.
    // The sheet follows the item's id alone, so changes of that row (its status during a run) leave
    // the open sheet as it is.
    Instantiator {
        property string itemId: window.queue.previewItemId

        model: itemId.length > 0 ? [itemId] : []
        // qmllint disable unqualified
        delegate: PreviewSheet {
            queue: window.queue
            onClosed: window.queue.clearPreviewItem()
        }
        // qmllint enable unqualified
        onObjectAdded: (index, sheet) => {
            sheet.parent = window.contentItem
            sheet.open()
        }
    }
}
