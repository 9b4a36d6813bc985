pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Ostrel

// Where the results go: format, output mode, folder, naming and the overwrite rule.
ColumnLayout {
    id: section

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel

    Layout.fillWidth: true
    spacing: Theme.metrics.groupSpacing

    SectionCaption { text: "OUTPUT DESTINATION" }
    TitledPicker {
        objectName: "formatPicker"
        title: "Format"
        choices: section.options.availableOutputFormats
        current: section.options.outputFormat
        onPicked: value => section.options.outputFormat = value
    }
    // Segmented picker of the output mode.
    Row {
        objectName: "outputModePicker"
        Layout.fillWidth: true
        Repeater {
            model: section.options.outputModeChoices
            Button {
                required property string modelData
                width: parent.width / 2
                text: modelData
                checkable: true
                checked: section.options.outputMode === modelData
                autoExclusive: true
                font.family: Theme.fonts.system
                font.pixelSize: Theme.fonts.body
                onClicked: section.options.outputMode = modelData
            }
        }
    }

    WarningBox {
        objectName: "overwriteNotice"
        visible: section.sidebarModel.isOverwriteMode
        symbolSize: 12
        text: section.sidebarModel.overwriteNotice
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: !section.sidebarModel.isOverwriteMode
        spacing: Theme.metrics.groupSpacing

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.compactSpacing
            TitledPicker {
                objectName: "folderPicker"
                title: "Folder"
                choices: section.options.folderModeChoices
                current: section.options.folderMode
                onPicked: value => section.options.folderMode = value
            }
            RowLayout {
                objectName: "folderRow"
                Layout.fillWidth: true
                visible: section.sidebarModel.isCustomFolder
                Text {
                    objectName: "folderName"
                    Layout.fillWidth: true
                    text: section.sidebarModel.folderName
                    color: section.sidebarModel.isFolderChosen ? Theme.primary : Theme.orangeText
                    font.family: Theme.fonts.system
                    font.pixelSize: Theme.fonts.caption
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    HelpTip { text: section.sidebarModel.folderHelpText }
                }
                Button {
                    objectName: "browseButton"
                    text: "Browse..."
                    font.family: Theme.fonts.system
                    font.pixelSize: Theme.fonts.caption
                    padding: Theme.metrics.smallSpacing
                    leftPadding: Theme.metrics.mediumSpacing
                    rightPadding: Theme.metrics.mediumSpacing
                    Accessible.description: section.sidebarModel.folderHelpText
                    onClicked: folderChooser.open()
                }
            }
        }

        OutputNamingFields {
            options: section.options
            sidebarModel: section.sidebarModel
        }

        SettingSwitch {
            objectName: "overwriteDestinationSwitch"
            text: "Overwrite destination if exists"
            checked: section.options.overwriteDestination
            onToggled: section.options.overwriteDestination = checked
        }

        WarningBox {
            objectName: "validationBox"
            visible: section.options.validationError.length > 0
            text: section.options.validationError
        }
    }

    // qmllint disable type property
    // (Qt 6.4's type information for the dialogs lacks the type of `options` and its flags.)
    FolderDialog {
        id: folderChooser
        objectName: "outputFolderDialog"
        options: FolderDialog.DontUseNativeDialog
        acceptLabel: "Select Folder"
        onAccepted: section.sidebarModel.chooseOutputFolder(selectedFolder)
    }
    // qmllint enable type property
}
