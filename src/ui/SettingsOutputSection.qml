import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// Where the results go: format with its encoder speed where that matters, output mode with what each mode adds, the naming, the switches that
// apply to every result, and the box that says why the options cannot run.
ColumnLayout {
    id: section

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel
    required property FileChooser fileChooser

    Layout.fillWidth: true
    spacing: Theme.metrics.groupSpacing

    SectionCaption {
        objectName: "outputSectionCaption"
        text: qsTr("OUTPUT DESTINATION")
    }
    TitledPicker {
        objectName: "formatPicker"
        title: qsTr("Format")
        choices: section.options.availableOutputFormats
        current: section.options.outputFormat
        onPicked: value => section.options.outputFormat = value
    }
    TitledPicker {
        objectName: "encoderSpeedPicker"
        visible: section.sidebarModel.showsEncoderSpeed
        title: qsTr("Encoder speed")
        choices: section.options.encoderSpeedChoices
        current: section.options.encoderSpeed
        onPicked: value => section.options.encoderSpeed = value
    }
    SegmentedButtons {
        objectName: "outputModePicker"
        Layout.fillWidth: true
        Accessible.name: qsTr("Output")
        choices: section.options.outputModeChoices
        current: section.options.outputMode
        onPicked: value => section.options.outputMode = value
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: section.sidebarModel.isOverwriteMode
        spacing: Theme.metrics.groupSpacing
        WarningBox {
            objectName: "overwriteNotice"
            symbolSize: Theme.fonts.body
            text: section.sidebarModel.overwriteNotice
        }
        SettingSwitch {
            objectName: "trashOriginalsSwitch"
            text: qsTr("Move originals to Trash")
            checked: section.options.trashOriginals
            onToggled: section.options.trashOriginals = checked
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: !section.sidebarModel.isOverwriteMode
        spacing: Theme.metrics.groupSpacing

        OutputFolderFields {
            options: section.options
            sidebarModel: section.sidebarModel
            fileChooser: section.fileChooser
        }
        OutputNamingFields {
            options: section.options
            sidebarModel: section.sidebarModel
        }
        SettingSwitch {
            objectName: "overwriteDestinationSwitch"
            text: qsTr("Overwrite destination if exists")
            checked: section.options.overwriteDestination
            onToggled: section.options.overwriteDestination = checked
        }
    }

    SettingSwitch {
        objectName: "keepDatesSwitch"
        text: qsTr("Keep file dates")
        checked: section.options.keepDates
        onToggled: section.options.keepDates = checked
    }

    WarningBox {
        objectName: "validationBox"
        visible: section.sidebarModel.outputError.length > 0
        text: section.sidebarModel.outputError
    }
}
