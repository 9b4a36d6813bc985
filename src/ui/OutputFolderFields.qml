import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The output folder: the folder picker and, for a folder of one's own, its name, the chooser and
// whether the folder tree of scanned folders is kept below it.
ColumnLayout {
    id: fields

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel
    required property FileChooser fileChooser

    Layout.fillWidth: true
    spacing: Theme.metrics.compactSpacing

    TitledPicker {
        objectName: "folderPicker"
        title: qsTr("Folder")
        choices: fields.options.folderModeChoices
        current: fields.options.folderMode
        onPicked: value => fields.options.folderMode = value
    }
    RowLayout {
        objectName: "folderRow"
        Layout.fillWidth: true
        visible: fields.sidebarModel.isCustomFolder
        CaptionText {
            objectName: "folderName"
            Layout.fillWidth: true
            text: fields.sidebarModel.folderName
            color: fields.sidebarModel.isFolderChosen ? Theme.primary : Theme.orangeText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            HelpTip { text: fields.sidebarModel.folderHelpText }
        }
        Button {
            objectName: "browseButton"
            text: qsTr("Browse...")
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.caption
            padding: Theme.metrics.smallSpacing
            leftPadding: Theme.metrics.mediumSpacing
            rightPadding: Theme.metrics.mediumSpacing
            Accessible.description: fields.sidebarModel.folderHelpText
            onClicked: fields.fileChooser.chooseOutputFolder(fields.Window.window, fields.options.customFolderPath)
        }
    }

    SettingSwitch {
        objectName: "keepFolderTreeSwitch"
        visible: fields.sidebarModel.isCustomFolder
        text: qsTr("Keep folder tree")
        checked: fields.options.keepFolderTree
        onToggled: fields.options.keepFolderTree = checked
        HelpTip { text: qsTr("Files found in a dropped folder go to the same folders below the output folder.") }
    }

    Connections {
        target: fields.fileChooser

        function onChosen(purpose, urls) {
            if (purpose === FileChooser.OutputFolder && urls.length > 0)
                fields.sidebarModel.chooseOutputFolder(urls[0])
        }
    }
}
