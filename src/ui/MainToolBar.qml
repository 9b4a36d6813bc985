pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The window's tool bar: donate, appearance, intake and list commands and the sidebar toggle at its
// trailing end.
ToolBar {
    id: root

    required property CompressionQueue queue
    required property MainWindowViewModel viewModel
    required property WindowModel windowModel
    required property Appearance appearance
    // The publisher's support page; Donate does nothing while it is empty.
    required property url supportUrl

    signal openUrlRequested(url url)

    // The window opens with the keyboard on the first command for the work; Donate comes last.
    Component.onCompleted: addFilesButton.forceActiveFocus()

    background: Rectangle {
        color: Theme.windowBackground
        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    // Symbols alone when the titles do not fit (the window's minimum width is too narrow for the
    // titles of some languages); the titles stay the buttons' accessible names. Nine gaps: between the
    // filler, Donate, the six titled buttons and the two dividers.
    readonly property real widthWithTitles: bar.anchors.leftMargin + bar.anchors.rightMargin + 9 * bar.spacing
                                            + donateButton.implicitWidth + 2 * firstDivider.implicitWidth
                                            + appearanceButton.labelledWidth + addFilesButton.labelledWidth
                                            + addFolderButton.labelledWidth + clearDoneButton.labelledWidth
                                            + clearAllButton.labelledWidth + settingsButton.labelledWidth
    readonly property bool showsTitles: widthWithTitles <= width

    RowLayout {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.wideSpacing
        anchors.rightMargin: Theme.metrics.wideSpacing
        spacing: Theme.metrics.smallSpacing

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: donateButton
            objectName: "donateButton"
            text: qsTr("Donate")
            leftPadding: 10
            rightPadding: 10
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.body
            font.weight: Font.Medium
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Support development at %1").arg(root.supportUrl)
            ToolTip.delay: 700
            Accessible.description: ToolTip.text
            contentItem: Row {
                spacing: Theme.metrics.symbolSpacing
                leftPadding: 2
                rightPadding: 2
                GradientSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "heart.fill"
                    pixelSize: Theme.fonts.headline
                    diagonal: true
                    steps: 6
                    startColor: Qt.rgba(1.0, 0.32, 0.46, 1)
                    endColor: Qt.rgba(0.92, 0.15, 0.30, 1)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: donateButton.text
                    font: donateButton.font
                    color: donateButton.palette.buttonText
                    textFormat: Text.PlainText
                }
            }
            onClicked: {
                if (String(root.supportUrl).length > 0)
                    root.openUrlRequested(root.supportUrl)
            }
        }

        SymbolButton {
            id: appearanceButton
            objectName: "appearanceButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Appearance")
            symbol: root.appearance.themeIconName
            helpText: qsTr("Appearance: %1").arg(root.appearance.themeLabel)
            Accessible.role: Accessible.ButtonMenu
            onClicked: appearanceMenu.popup(appearanceButton, 0, appearanceButton.height)

            // The menu indicator.
            indicator: Symbol {
                x: appearanceButton.width - width - 4
                anchors.verticalCenter: appearanceButton.verticalCenter
                symbol: "chevron.down"
                size: 9
                color: Theme.secondary
            }
            rightPadding: 20

            Menu {
                id: appearanceMenu
                title: qsTr("Appearance")

                Instantiator {
                    model: root.appearance.themeChoices
                    delegate: SymbolMenuItem {
                        required property var modelData
                        text: modelData.label
                        symbol: modelData.iconName
                        checkable: true
                        checked: root.appearance.theme === modelData.value
                        onTriggered: root.appearance.theme = modelData.value
                    }
                    onObjectAdded: (index, object) => appearanceMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => appearanceMenu.removeItem(object)
                }
            }
        }

        SymbolButton {
            id: addFilesButton
            objectName: "addFilesButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Add Files")
            symbol: "plus"
            helpText: qsTr("Add images to list (%1)").arg(ShortcutText.native("Ctrl+O"))
            onClicked: root.windowModel.presentOpenPanel(false)
        }
        SymbolButton {
            id: addFolderButton
            objectName: "addFolderButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Add Folder")
            symbol: "folder.badge.plus"
            helpText: qsTr("Add all supported images from folder (%1)").arg(ShortcutText.native("Ctrl+Shift+O"))
            onClicked: root.windowModel.presentOpenPanel(true)
        }
        ToolDivider {
            id: firstDivider
        }
        SymbolButton {
            id: clearDoneButton
            objectName: "clearDoneButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Clear Done")
            symbol: "checklist.checked"
            helpText: qsTr("Remove finished items")
            enabled: root.viewModel.canClearDone
            onClicked: root.queue.clearCompleted()
        }
        SymbolButton {
            id: clearAllButton
            objectName: "clearAllButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Clear All")
            symbol: "trash"
            helpText: qsTr("Clear entire file list (%1)").arg(ShortcutText.native("Ctrl+K"))
            enabled: root.viewModel.canClearAll
            onClicked: root.queue.clearAll()
        }
        ToolDivider {}
        SymbolButton {
            id: settingsButton
            objectName: "settingsButton"
            flat: true
            showsTitle: root.showsTitles
            text: qsTr("Settings")
            symbol: "sidebar.trailing"
            helpText: qsTr("Toggle Compression Settings Sidebar")
            // Not checkable: a toggle would replace this binding, and the View menu flips it too.
            checked: root.windowModel.showSidebar
            Accessible.checkable: true
            Accessible.checked: checked
            onClicked: root.windowModel.showSidebar = !root.windowModel.showSidebar
        }
    }
}
