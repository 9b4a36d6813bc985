import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The engines' parameters: the lossy quality with its JPEG switches, then pngquant's colours, speed,
// quality range and the switches that apply to every format; the lossless pass, the colour profile and
// the gain map are no preset parameters, so flipping them keeps the preset.
ColumnLayout {
    id: section

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel

    Layout.fillWidth: true
    spacing: Theme.metrics.largeSpacing

    SectionCaption { text: qsTr("JPEG / HEIC / AVIF QUALITY") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.compactSpacing
        ValueRow {
            label: Parameters.lossyQuality.label
            value: section.options.lossyQuality + "%"
        }
        WholeSlider {
            objectName: "qualitySlider"
            from: Parameters.lossyQuality.minimum
            to: Parameters.lossyQuality.maximum
            stepSize: Parameters.lossyQuality.step
            boundValue: section.options.lossyQuality
            Accessible.name: Parameters.lossyQuality.label
            onEdited: value => section.options.lossyQuality = value
        }
        QuickButtons {
            objectName: "qualityQuickButtons"
            values: Parameters.lossyQuality.quickPicks
            suffix: "%"
            current: section.options.lossyQuality
            onChosen: value => section.options.lossyQuality = value
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.regularSpacing
        SettingSwitch {
            objectName: "progressiveSwitch"
            text: qsTr("Progressive JPEG Encoding")
            checked: section.options.progressiveJPEG
            onToggled: section.options.progressiveJPEG = checked
        }
        SettingSwitch {
            objectName: "sharingColorSwitch"
            text: qsTr("Optimize Color for Web & Sharing")
            checked: section.options.optimizeColorForSharing
            onToggled: section.options.optimizeColorForSharing = checked
        }
    }

    Divider { Layout.fillWidth: true }

    SectionCaption { text: qsTr("PNG ENGINE (PNGQUANT)") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.compactSpacing
        ValueRow {
            label: Parameters.colors.label
            value: section.options.colors
        }
        WholeSlider {
            objectName: "colorsSlider"
            from: Parameters.colors.minimum
            to: Parameters.colors.maximum
            stepSize: Parameters.colors.step
            boundValue: section.options.colors
            Accessible.name: Parameters.colors.label
            onEdited: value => section.options.colors = value
        }
        QuickButtons {
            objectName: "colorsQuickButtons"
            values: Parameters.colors.quickPicks
            current: section.options.colors
            onChosen: value => section.options.colors = value
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.compactSpacing
        ValueRow {
            label: Parameters.speed.label
            value: section.sidebarModel.speedText
            secondaryValue: true
        }
        WholeSlider {
            objectName: "speedSlider"
            from: Parameters.speed.minimum
            to: Parameters.speed.maximum
            stepSize: Parameters.speed.step
            boundValue: section.options.speed
            Accessible.name: Parameters.speed.label
            onEdited: value => section.options.speed = value
        }
        RowLayout {
            Layout.fillWidth: true
            FootnoteText {
                objectName: "speedSlowestHint"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("%1 (Maximum Quality)").arg(Parameters.speed.minimum)
            }
            FootnoteText {
                objectName: "speedFastestHint"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignRight
                text: qsTr("%1 (Fastest)").arg(Parameters.speed.maximum)
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.regularSpacing
        SettingSwitch {
            objectName: "qualityRangeSwitch"
            text: qsTr("PNG Quality Range Limit")
            font.weight: Font.Medium
            checked: section.options.useQualityRange
            onToggled: section.options.useQualityRange = checked
        }
        QualityRangeSliders {
            objectName: "qualityRangeSliders"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.metrics.regularSpacing
            visible: section.options.useQualityRange
            options: section.options
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.metrics.regularSpacing
        SettingSwitch {
            objectName: "ditheringSwitch"
            text: qsTr("Floyd-Steinberg Dithering (PNG)")
            checked: section.options.dithering
            onToggled: section.options.dithering = checked
        }
        SettingSwitch {
            objectName: "stripMetadataSwitch"
            text: qsTr("Strip Metadata (EXIF/GPS/Chunks)")
            checked: section.options.stripMetadata
            onToggled: section.options.stripMetadata = checked
        }
        // Only stripping can drop the profile, so the choice takes effect only under it; it stays in
        // its place, disabled, so that nothing below moves when stripping is turned off.
        SettingSwitch {
            objectName: "keepColorProfileSwitch"
            Layout.leftMargin: Theme.metrics.regularSpacing
            enabled: section.options.stripMetadata
            text: qsTr("Keep color profile")
            checked: section.options.keepColorProfile
            onToggled: section.options.keepColorProfile = checked
        }
        SettingSwitch {
            objectName: "losslessSwitch"
            text: qsTr("Lossless optimization")
            checked: section.options.losslessOptimisation
            onToggled: section.options.losslessOptimisation = checked
        }
        SettingSwitch {
            objectName: "keepGainMapSwitch"
            text: qsTr("Keep HDR gain map")
            checked: section.options.keepGainMap
            onToggled: section.options.keepGainMap = checked
        }
        SettingSwitch {
            objectName: "skipIfLargerSwitch"
            text: qsTr("Skip same-format if larger")
            checked: section.options.skipIfLarger
            onToggled: section.options.skipIfLarger = checked
        }
    }
}
