import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// How output files are named: the naming picker, the suffix or prefix field and an example name.
ColumnLayout {
    id: naming

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel

    Layout.fillWidth: true
    spacing: Theme.metrics.compactSpacing

    TitledPicker {
        objectName: "namingPicker"
        title: qsTr("Naming")
        choices: naming.options.filenameModeChoices
        current: naming.options.filenameMode
        onPicked: value => naming.options.filenameMode = value
    }
    RowLayout {
        visible: naming.sidebarModel.isSuffixNaming
        spacing: Theme.metrics.compactSpacing
        CaptionText {
            text: qsTr("Suffix:")
        }
        AffixField {
            objectName: "suffixField"
            placeholderText: "-min"
            text: naming.options.fileSuffix
            Accessible.name: qsTr("Suffix")
            onTextEdited: naming.options.fileSuffix = text
        }
        CaptionText {
            objectName: "suffixExtension"
            text: naming.sidebarModel.suffixExtensionText
        }
    }
    RowLayout {
        visible: naming.sidebarModel.isPrefixNaming
        spacing: Theme.metrics.compactSpacing
        CaptionText {
            text: qsTr("Prefix:")
        }
        AffixField {
            objectName: "prefixField"
            placeholderText: "opt_"
            text: naming.options.filePrefix
            Accessible.name: qsTr("Prefix")
            onTextEdited: naming.options.filePrefix = text
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.smallSpacing
        FootnoteText {
            text: qsTr("Example:")
        }
        MonospacedText {
            id: example
            objectName: "namingExample"
            Layout.fillWidth: true
            // One line when it fits; otherwise broken after the arrow, never inside an extension.
            text: oneLine.advanceWidth < width ? naming.sidebarModel.exampleText : naming.sidebarModel.exampleLines
            color: Theme.secondary
            font.pixelSize: Theme.fonts.footnote
            // Wrapped, never elided: the part just typed may sit at either end.
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: naming.sidebarModel.exampleText

            TextMetrics {
                id: oneLine
                font: example.font
                text: naming.sidebarModel.exampleText
            }
        }
    }
}
