import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// The window's tool bar: appearance, intake and list commands at its trailing end.
ToolBar {
    id: root

    readonly property var currentTheme: DesktopAppearance.themeChoices.find(choice => choice.name === CompressionQueue.theme)
                                        ?? DesktopAppearance.themeChoices[0]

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
            symbol: root.currentTheme.iconName
            helpText: "Appearance: " + root.currentTheme.name
            onClicked: appearanceMenu.popup(appearanceButton, 0, appearanceButton.height)

            Menu {
                id: appearanceMenu
                title: "Appearance"

                Instantiator {
                    model: DesktopAppearance.themeChoices
                    delegate: MenuItem {
                        id: choiceItem
                        required property var modelData
                        text: modelData.name
                        checkable: true
                        checked: CompressionQueue.theme === modelData.name
                        onTriggered: CompressionQueue.theme = modelData.name
                        contentItem: Row {
                            leftPadding: choiceItem.indicator ? choiceItem.indicator.width + 4 : 0
                            spacing: 6
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: choiceItem.modelData.iconName
                                color: label.color
                            }
                            Text {
                                id: label
                                anchors.verticalCenter: parent.verticalCenter
                                text: choiceItem.text
                                font: choiceItem.font
                                color: choiceItem.highlighted ? choiceItem.palette.highlightedText : choiceItem.palette.windowText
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
            onClicked: CompressionQueue.presentOpenPanel(false)
        }
        SymbolButton {
            objectName: "addFolderButton"
            flat: true
            text: "Add Folder"
            symbol: "folder.badge.plus"
            helpText: "Add all supported images from folder (" + ShortcutText.native("Ctrl+Shift+O") + ")"
            onClicked: CompressionQueue.presentOpenPanel(true)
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
            enabled: CompressionQueue.completedCount > 0 && !CompressionQueue.isProcessing
            onClicked: CompressionQueue.clearCompleted()
        }
        SymbolButton {
            objectName: "clearAllButton"
            flat: true
            text: "Clear All"
            symbol: "trash"
            helpText: "Clear entire file list (" + ShortcutText.native("Ctrl+K") + ")"
            enabled: CompressionQueue.itemCount > 0 && !CompressionQueue.isProcessing
            onClicked: CompressionQueue.clearAll()
        }
    }
}
