import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The window's menu bar: the application's commands with their shortcuts, each enabled only when the
// queue's state allows it. The actions' shortcuts work wherever the focus is in the window.
MenuBar {
    id: root
    objectName: "appMenuBar"

    required property CompressionQueue queue
    required property WindowModel windowModel
    required property Appearance appearance
    required property DesktopServices desktopServices
    required property AboutWindowManager aboutWindow
    required property UpdateCommands updateCommands

    readonly property bool previewOpen: windowModel.hasPreviewItem
    readonly property bool queueEditable: queue.itemCount > 0 && !queue.isProcessing && !previewOpen
    // The menu that is open, by position; -1 while none is.
    readonly property int openMenuIndex: {
        for (let i = 0; i < count; ++i) {
            if (menuAt(i).visible)
                return i
        }
        return -1
    }

    delegate: MenuBarTitle {}

    // From the keyboard: F10, or Alt pressed and released alone, opens the first menu with its first entry current; Left and Right on an
    // entry move to the neighbouring menu; Escape closes the menu (the menu's own key).
    function openMenuFromKeyboard(index) {
        const target = (index + count) % count
        for (let i = 0; i < count; ++i) {
            if (i !== target)
                menuAt(i).close()
        }
        const title = itemAt(target)
        const menu = menuAt(target)
        menu.popup(title, 0, title.height)
        menu.currentIndex = 0
    }
    Shortcut {
        sequence: "F10"
        onActivated: root.openMenuFromKeyboard(0)
    }
    AltKeyTap {
        window: root.Window.window
        onTapped: {
            if (root.openMenuIndex < 0)
                root.openMenuFromKeyboard(0)
        }
    }
    Component.onCompleted: {
        for (let i = 0; i < count; ++i)
            (menuAt(i) as CommandMenu).neighbourRequested.connect(step => openMenuFromKeyboard(openMenuIndex + step))
    }

    Action {
        id: aboutAction
        objectName: "aboutAction"
        text: qsTr("About Ostrel Compressor")
        onTriggered: root.aboutWindow.show()
    }
    Action {
        id: checkForUpdatesAction
        objectName: "checkForUpdatesAction"
        text: qsTr("Check for Updates...")
        onTriggered: root.updateCommands.checkForUpdates()
    }

    CommandMenu {
        objectName: "applicationMenu"
        title: "Ostrel Compressor"

        CommandMenuItem { action: aboutAction }
        CommandMenuItem { action: checkForUpdatesAction }
        MenuSeparator {}
        CommandMenuItem {
            action: Action {
                objectName: "quitAction"
                text: qsTr("Quit Ostrel Compressor")
                shortcut: "Ctrl+Q"
                onTriggered: Qt.quit()
            }
        }
    }

    CommandMenu {
        id: appearanceMenu
        objectName: "appearanceMenu"
        title: qsTr("Appearance")

        Instantiator {
            model: root.appearance.themeChoices
            delegate: CommandMenuItem {
                id: choiceItem
                required property var modelData
                // Handed over when the entry is added: a delegate does not reach the menu bar's ids.
                property Appearance appearance
                readonly property bool chosen: appearance !== null && appearance.theme === modelData.value
                function choose() {
                    appearance.theme = modelData.value
                }

                symbol: modelData.iconName
                action: Action {
                    objectName: "themeChoice" + choiceItem.modelData.label
                    text: choiceItem.modelData.label
                    checkable: true
                    checked: choiceItem.chosen
                    onTriggered: choiceItem.choose()
                }
            }
            onObjectAdded: (index, object) => {
                object.appearance = root.appearance
                appearanceMenu.insertItem(index, object)
            }
            onObjectRemoved: (index, object) => appearanceMenu.removeItem(object)
        }
        MenuSeparator {}
        CommandMenuItem {
            action: Action {
                objectName: "systemDefaultAction"
                text: qsTr("System Default")
                shortcut: "Ctrl+Alt+0"
                onTriggered: root.appearance.theme = Appearance.System
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "lightModeAction"
                text: qsTr("Light Mode")
                shortcut: "Ctrl+Alt+1"
                onTriggered: root.appearance.theme = Appearance.Light
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "darkModeAction"
                text: qsTr("Dark Mode")
                shortcut: "Ctrl+Alt+2"
                onTriggered: root.appearance.theme = Appearance.Dark
            }
        }
    }

    CommandMenu {
        objectName: "actionsMenu"
        title: qsTr("Actions")

        CommandMenuItem {
            action: Action {
                objectName: "addImagesAction"
                text: qsTr("Add Images...")
                shortcut: "Ctrl+O"
                enabled: !root.previewOpen
                onTriggered: root.windowModel.presentOpenPanel(false)
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "addFolderAction"
                text: qsTr("Add Folder...")
                shortcut: "Ctrl+Shift+O"
                enabled: !root.previewOpen
                onTriggered: root.windowModel.presentOpenPanel(true)
            }
        }
        MenuSeparator {}
        CommandMenuItem {
            action: Action {
                objectName: "previewSelectedAction"
                text: qsTr("Preview Selected")
                shortcut: "Ctrl+Y"
                enabled: root.windowModel.selectedIds.length > 0 && !root.previewOpen
                onTriggered: root.windowModel.previewSelectedItem()
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "compressAllAction"
                text: qsTr("Compress All Files")
                shortcut: "Ctrl+Return"
                enabled: root.queueEditable
                // Pending rows first; once every row is done, the whole queue again.
                onTriggered: root.queue.startCompression(!root.queue.hasPendingItems)
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "stopCompressionAction"
                text: qsTr("Stop Compression")
                shortcut: "Ctrl+."
                enabled: root.queue.isProcessing
                onTriggered: root.queue.cancelCompression()
            }
        }
        MenuSeparator {}
        CommandMenuItem {
            action: Action {
                objectName: "resetStatusesAction"
                text: qsTr("Reset Queue Statuses")
                enabled: root.queueEditable
                onTriggered: root.queue.resetAllStatuses()
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "clearDoneAction"
                text: qsTr("Clear Done")
                enabled: root.queue.completedCount > 0 && !root.queue.isProcessing && !root.previewOpen
                onTriggered: root.queue.clearCompleted()
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "clearAllAction"
                text: qsTr("Clear All")
                shortcut: "Ctrl+K"
                enabled: root.queueEditable
                onTriggered: root.queue.clearAll()
            }
        }
    }

    CommandMenu {
        objectName: "helpMenu"
        title: qsTr("Help")

        CommandMenuItem {
            action: Action {
                objectName: "websiteAction"
                text: qsTr("Ostrel Compressor Website")
                onTriggered: root.desktopServices.openUrl(root.desktopServices.websiteUrl)
            }
        }
        CommandMenuItem {
            action: Action {
                objectName: "supportAction"
                text: qsTr("Support & Donate")
                onTriggered: root.desktopServices.openUrl(root.desktopServices.websiteUrl + "/#support")
            }
        }
        CommandMenuItem { action: checkForUpdatesAction }
        MenuSeparator {}
        CommandMenuItem { action: aboutAction }
    }
}
