import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Queue
import Ostrel.Preview

// The preview's own parameters for the target format, and the button that writes them into the
// batch options.
Material {
    id: root

    required property PreviewViewModel model
    required property bool isProcessing
    readonly property bool isPng: model.activeTargetFormat === PreviewViewModel.Png
    readonly property bool isLossy: model.activeTargetSupportsLossyQuality

    implicitHeight: row.implicitHeight + 20

    // Announces the confirmation: assistive technology presents a notification as it shows. Outside
    // the row, so that showing it moves nothing.
    Item {
        objectName: "appliedAnnouncement"
        visible: root.model.showAppliedFeedback
        Accessible.role: Accessible.Notification
        Accessible.name: qsTr("Applied")
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.largeSpacing
        anchors.rightMargin: Theme.metrics.largeSpacing
        anchors.topMargin: Theme.metrics.mediumSpacing
        anchors.bottomMargin: Theme.metrics.mediumSpacing
        spacing: Theme.metrics.largeSpacing

        ParameterSlider {
            objectName: "colorsSlider"
            visible: root.isPng
            label: qsTr("Colors:")
            parameter: Parameters.colors
            sliderWidth: 120
            valueWidth: 32
            value: root.model.previewColors
            onMoved: value => root.model.previewColors = value
        }
        SettingSwitch {
            objectName: "qualityLimitSwitch"
            Layout.fillWidth: false
            visible: root.isPng
            text: qsTr("Quality Limit")
            checked: root.model.previewUseQualityLimit
            font.weight: Font.Medium
            Accessible.name: text
            onToggled: root.model.previewUseQualityLimit = checked
        }
        ParameterSlider {
            objectName: "qualitySlider"
            visible: root.isPng && root.model.previewUseQualityLimit
            accessibleName: Parameters.previewPngQuality.label
            parameter: Parameters.previewPngQuality
            sliderWidth: 110
            valueWidth: 38
            suffix: "%"
            value: root.model.previewQuality
            onMoved: value => root.model.previewQuality = value
        }
        ParameterSlider {
            objectName: "lossyQualitySlider"
            visible: root.isLossy
            label: qsTr("%1 Quality:").arg(root.model.activeTargetBadge)
            parameter: Parameters.lossyQuality
            sliderWidth: 180
            valueWidth: 40
            suffix: "%"
            value: root.model.previewLossyQuality
            onMoved: value => root.model.previewLossyQuality = value
        }
        BodyText {
            objectName: "losslessText"
            visible: !root.isPng && !root.isLossy
            text: qsTr("Lossless LZW TIFF Compression")
            color: Theme.secondary
            font.weight: Font.Medium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
        }

        SymbolButton {
            id: applyButton
            objectName: "applyButton"
            visible: root.isPng || root.isLossy
            enabled: !root.isProcessing
            symbol: root.model.showAppliedFeedback ? "checkmark" : ""
            text: root.model.showAppliedFeedback ? qsTr("Applied") : qsTr("Apply to Batch Options")
            fontSize: Theme.fonts.body
            textColor: root.model.showAppliedFeedback ? Theme.greenText : palette.buttonText
            Accessible.name: text
            onClicked: root.model.applyToBatchOptions()
        }
    }
}
