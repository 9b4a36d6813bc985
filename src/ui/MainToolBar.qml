pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// The window's tool bar: appearance, intake and list commands at its trailing end.
ToolBar {
    id: root

    required property CompressionQueue queue
    required property Appearance appearance

    background: Rectangle {
        color: Theme.windowBackground
        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        Item {
            Layout.fillWidth: true
        }

        SymbolButton {
            id: appearanceButton
            objectName: "appearanceButton"
            flat: true
            text: "Appearance"
            symbol: root.appearance.themeIconName
            helpText: "Appearance: " + root.appearance.theme
            onClicked: appearanceMenu.popup(appearanceButton, 0, appearanceButton.height)

            Menu {
                id: appearanceMenu
                title: "Appearance"

                Instantiator {
                    model: root.appearance.themeChoices
                    delegate: MenuItem {
                        id: choiceItem
                        required property var modelData
                        readonly property color textColor: highlighted ? palette.highlightedText : palette.windowText
                        text: modelData.name
                        checkable: true
                        checked: root.appearance.theme === modelData.name
                        onTriggered: root.appearance.theme = modelData.name
                        contentItem: Row {
                            leftPadding: choiceItem.indicator ? choiceItem.indicator.width + 4 : 0
                            spacing: 6
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: choiceItem.modelData.iconName
                                color: choiceItem.textColor
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: choiceItem.text
                                font: choiceItem.font
                                color: choiceItem.textColor
                            }
                        }
                    }
                    onObjectAdded: (index, object) => appearanceMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => appearanceMenu.removeItem(object)
                }
            }
        }

        SymbolButton {
            objectName: "addFilesButton"
            flat: true
            text: "Add Files"
            symbol: "plus"
            helpText: "Add images to list (" + ShortcutText.native("Ctrl+O") + ")"
            onClicked: root.queue.presentOpenPanel(false)
        }
        SymbolButton {
            objectName: "addFolderButton"
            flat: true
            text: "Add Folder"
            symbol: "folder.badge.plus"
            helpText: "Add all supported images from folder (" + ShortcutText.native("Ctrl+Shift+O") + ")"
            onClicked: root.queue.presentOpenPanel(true)
        }
        Divider {
            vertical: true
            Layout.preferredHeight: 20
        }
        SymbolButton {
            objectName: "clearDoneButton"
            flat: true
            text: "Clear Done"
            symbol: "checklist.checked"
            helpText: "Remove finished items"
            enabled: root.queue.completedCount > 0 && !root.queue.isProcessing
            onClicked: root.queue.clearCompleted()
        }
        SymbolButton {
            objectName: "clearAllButton"
            flat: true
            text: "Clear All"
            symbol: "trash"
            helpText: "Clear entire file list (" + ShortcutText.native("Ctrl+K") + ")"
            enabled: root.queue.itemCount > 0 && !root.queue.isProcessing
            onClicked: root.queue.clearAll()
        }
    }
}
