import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Queue

// The preset picker and what the chosen preset does.
ColumnLayout {
    id: section

    required property CompressionOptionsModel options

    Layout.fillWidth: true
    spacing: Theme.metrics.mediumSpacing

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.compactSpacing
        Symbol {
            symbol: "slider.horizontal.3"
            size: Theme.fonts.largeBody
            color: Theme.primary
        }
        BodyText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Compression Preset")
            font.pixelSize: Theme.fonts.largeBody
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    TitledPicker {
        objectName: "presetPicker"
        accessibleName: qsTr("Compression Preset")
        choices: section.options.presetChoices
        current: section.options.preset
        onPicked: value => section.options.preset = value
    }
    CaptionText {
        objectName: "presetDescription"
        Layout.fillWidth: true
        text: section.options.presetDescription
        wrapMode: Text.Wrap
    }
}
