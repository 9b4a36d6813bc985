pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Ostrel

// The compression settings beside the queue: preset, engine parameters and output rules. Every
// control edits the queue's options directly; the options model switches the preset to custom when
// an engine parameter changes. The whole pane is disabled and faded while a run is active.
Rectangle {
    id: root
    objectName: "settingsSidebar"

    required property CompressionOptionsModel options
    required property bool isProcessing

    color: Theme.controlBackground

    SettingsSidebarViewModel {
        id: sidebarModel
        options: root.options
    }

    component Caption: Text {
        color: Theme.secondary
        font.family: Theme.fonts.system
        font.pixelSize: 11
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component Label12: Text {
        color: Theme.primary
        font.family: Theme.fonts.system
        font.pixelSize: 12
        textFormat: Text.PlainText
    }
    component ValueText: Text {
        textFormat: Text.PlainText
    }
    // A label with its value at the right edge. Compact rows (the quality range) are smaller and
    // secondary; a secondary value (the speed) is semibold in the system font.
    component LabelRow: RowLayout {
        property alias label: labelText.text
        property alias value: valueText.text
        property bool compact: false
        property bool secondaryValue: false
        Layout.fillWidth: true
        Label12 {
            id: labelText
            font.pixelSize: parent.compact ? 11 : 12
            font.weight: parent.compact ? Font.Normal : Font.Medium
            color: parent.compact ? Theme.secondary : Theme.primary
        }
        Item { Layout.fillWidth: true }
        ValueText {
            id: valueText
            font.pixelSize: parent.compact ? 11 : 12
            font.family: parent.secondaryValue ? Theme.fonts.system : Theme.fonts.monospaced
            font.weight: parent.compact || parent.secondaryValue ? Font.DemiBold : Font.Bold
            color: parent.compact || parent.secondaryValue ? Theme.secondary : Theme.primary
        }
    }
    // A slider over whole numbers; a dragged value is truncated toward zero before it is written.
    component WholeSlider: Slider {
        id: slider
        property int boundValue
        signal edited(int value)
        Layout.fillWidth: true
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: boundValue
        Accessible.onIncreaseAction: edited(Math.min(to, boundValue + 1))
        Accessible.onDecreaseAction: edited(Math.max(from, boundValue - 1))
        onMoved: {
            edited(Math.trunc(value))
            // The model may store another value (the quality range keeps min ≤ max): show what it kept.
            value = Qt.binding(() => slider.boundValue)
        }
    }
    component QuickButtons: Row {
        id: quick
        property var values: []
        property string suffix
        property int current
        signal chosen(int value)
        spacing: 6
        Repeater {
            model: quick.values
            Button {
                id: quickButton
                required property int modelData
                readonly property bool isCurrent: modelData === quick.current
                text: modelData + quick.suffix
                padding: 3
                leftPadding: 7
                rightPadding: 7
                font.family: Theme.fonts.system
                font.pixelSize: 10
                checked: isCurrent
                Accessible.checkable: true
                Accessible.checked: isCurrent
                contentItem: Text {
                    text: quickButton.text
                    font: quickButton.font
                    color: quickButton.isCurrent ? Theme.accent : Theme.secondary
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    radius: 4
                    color: quickButton.isCurrent ? Theme.withAlpha(Theme.accent, 0.15) : Theme.withAlpha(Theme.secondary, 0.08)
                    border.color: quickButton.isCurrent ? Theme.withAlpha(Theme.accent, 0.5) : Theme.withAlpha(Theme.secondary, 0.25)
                }
                onClicked: quick.chosen(modelData)
            }
        }
    }
    component SettingSwitch: Switch {
        id: settingSwitch
        Layout.fillWidth: true
        Accessible.name: text
        font.family: Theme.fonts.system
        font.pixelSize: 12
        padding: 0
        contentItem: Text {
            leftPadding: settingSwitch.indicator.width + 6
            text: settingSwitch.text
            font: settingSwitch.font
            color: Theme.primary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    // A titled menu picker over raw values.
    component Picker: RowLayout {
        id: picker
        property alias title: pickerTitle.text
        property var choices: []
        property string current
        signal picked(string value)
        Layout.fillWidth: true
        spacing: 8
        Label12 {
            id: pickerTitle
            visible: text.length > 0
        }
        ComboBox {
            objectName: picker.objectName + "Box"
            Layout.fillWidth: true
            model: picker.choices
            currentIndex: picker.choices.indexOf(picker.current)
            font.family: Theme.fonts.system
            font.pixelSize: 12
            Accessible.name: picker.title.length > 0 ? picker.title : picker.current
            onActivated: index => picker.picked(picker.choices[index])
        }
    }
    component WarningBox: Rectangle {
        id: warningBox
        property alias text: warningText.text
        property real symbolSize: 11
        Layout.fillWidth: true
        implicitHeight: warningRow.implicitHeight + 16
        radius: 6
        color: Theme.withAlpha(Theme.orange, 0.1)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        RowLayout {
            id: warningRow
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6
            Symbol {
                Layout.alignment: Qt.AlignTop
                symbol: "exclamationmark.triangle.fill"
                size: warningBox.symbolSize
                color: Theme.orange
            }
            Text {
                id: warningText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                color: Theme.secondary
                font.family: Theme.fonts.system
                font.pixelSize: 11
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
    component AffixField: TextField {
        Layout.preferredWidth: 100
        font.family: Theme.fonts.system
        font.pixelSize: 12
        selectByMouse: true
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            objectName: "settingsContent"
            width: scroll.availableWidth - 32
            x: 16
            y: 16
            spacing: 20
            enabled: !root.isProcessing
            opacity: root.isProcessing ? 0.65 : 1.0

            // Preset
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                Row {
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "slider.horizontal.3"
                        size: 13
                        color: Theme.primary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Compression Preset"
                        color: Theme.primary
                        font.family: Theme.fonts.system
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                Picker {
                    objectName: "presetPicker"
                    choices: root.options.presetChoices
                    current: root.options.preset
                    onPicked: value => root.options.preset = value
                }
                Text {
                    objectName: "presetDescription"
                    Layout.fillWidth: true
                    text: root.options.presetDescription
                    color: Theme.secondary
                    font.family: Theme.fonts.system
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                }
            }

            Divider { Layout.fillWidth: true }

            // Engine settings
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 16

                Caption { text: "JPEG / HEIC / AVIF QUALITY" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    LabelRow {
                        label: "Compression Quality"
                        value: root.options.lossyQuality + "%"
                    }
                    WholeSlider {
                        objectName: "qualitySlider"
                        from: 10
                        to: 100
                        boundValue: root.options.lossyQuality
                        Accessible.name: "Compression Quality"
                        onEdited: value => root.options.lossyQuality = value
                    }
                    QuickButtons {
                        objectName: "qualityQuickButtons"
                        values: [55, 70, 78, 85, 92]
                        suffix: "%"
                        current: root.options.lossyQuality
                        onChosen: value => root.options.lossyQuality = value
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    SettingSwitch {
                        objectName: "progressiveSwitch"
                        text: "Progressive JPEG Encoding"
                        checked: root.options.progressiveJPEG
                        onToggled: root.options.progressiveJPEG = checked
                    }
                    SettingSwitch {
                        objectName: "sharingColorSwitch"
                        text: "Optimize Color for Web & Sharing"
                        checked: root.options.optimizeColorForSharing
                        onToggled: root.options.optimizeColorForSharing = checked
                    }
                }

                Divider { Layout.fillWidth: true }

                Caption { text: "PNG ENGINE (PNGQUANT)" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    LabelRow {
                        label: "Palette Colors"
                        value: root.options.colors
                    }
                    WholeSlider {
                        objectName: "colorsSlider"
                        from: 2
                        to: 256
                        boundValue: root.options.colors
                        Accessible.name: "Palette Colors"
                        onEdited: value => root.options.colors = value
                    }
                    QuickButtons {
                        objectName: "colorsQuickButtons"
                        values: [16, 32, 64, 128, 256]
                        current: root.options.colors
                        onChosen: value => root.options.colors = value
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    LabelRow {
                        label: "PNG Compression Speed"
                        value: sidebarModel.speedText
                        secondaryValue: true
                    }
                    WholeSlider {
                        objectName: "speedSlider"
                        from: 1
                        to: 10
                        boundValue: root.options.speed
                        Accessible.name: "PNG Compression Speed"
                        onEdited: value => root.options.speed = value
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            text: "1 (Maximum Quality)"
                            color: Theme.tertiary
                            font.family: Theme.fonts.system
                            font.pixelSize: 10
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: "10 (Fastest)"
                            color: Theme.tertiary
                            font.family: Theme.fonts.system
                            font.pixelSize: 10
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    SettingSwitch {
                        objectName: "qualityRangeSwitch"
                        text: "PNG Quality Range Limit"
                        font.weight: Font.Medium
                        checked: root.options.useQualityRange
                        onToggled: root.options.useQualityRange = checked
                    }
                    ColumnLayout {
                        objectName: "qualityRangeSliders"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        visible: root.options.useQualityRange
                        spacing: 8
                        Repeater {
                            model: [
                                { title: "Min Quality", name: "minQualitySlider" },
                                { title: "Max Quality", name: "maxQualitySlider" }
                            ]
                            ColumnLayout {
                                id: rangeGroup
                                required property var modelData
                                required property int index
                                readonly property int bound: index === 0 ? root.options.minQuality : root.options.maxQuality
                                Layout.fillWidth: true
                                spacing: 2
                                LabelRow {
                                    label: rangeGroup.modelData.title
                                    value: rangeGroup.bound + "%"
                                    compact: true
                                }
                                WholeSlider {
                                    objectName: rangeGroup.modelData.name
                                    from: 0
                                    to: 100
                                    boundValue: rangeGroup.bound
                                    Accessible.name: rangeGroup.modelData.title
                                    onEdited: value => {
                                        if (rangeGroup.index === 0)
                                            root.options.minQuality = value
                                        else
                                            root.options.maxQuality = value
                                    }
                                }
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    SettingSwitch {
                        objectName: "ditheringSwitch"
                        text: "Floyd-Steinberg Dithering (PNG)"
                        checked: root.options.dithering
                        onToggled: root.options.dithering = checked
                    }
                    SettingSwitch {
                        objectName: "stripMetadataSwitch"
                        text: "Strip Metadata (EXIF/GPS/Chunks)"
                        checked: root.options.stripMetadata
                        onToggled: root.options.stripMetadata = checked
                    }
                    SettingSwitch {
                        objectName: "skipIfLargerSwitch"
                        text: "Skip same-format if larger"
                        checked: root.options.skipIfLarger
                        onToggled: root.options.skipIfLarger = checked
                    }
                }
            }

            Divider { Layout.fillWidth: true }

            // Output rules
            ColumnLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                spacing: 14

                Caption { text: "OUTPUT DESTINATION" }
                Picker {
                    objectName: "formatPicker"
                    title: "Format"
                    choices: root.options.availableOutputFormats
                    current: root.options.outputFormat
                    onPicked: value => root.options.outputFormat = value
                }
                // Segmented picker of the output mode.
                Row {
                    objectName: "outputModePicker"
                    Layout.fillWidth: true
                    Repeater {
                        model: root.options.outputModeChoices
                        Button {
                            required property string modelData
                            required property int index
                            width: parent.width / 2
                            text: modelData
                            checkable: true
                            checked: root.options.outputMode === modelData
                            autoExclusive: true
                            font.family: Theme.fonts.system
                            font.pixelSize: 12
                            onClicked: root.options.outputMode = modelData
                        }
                    }
                }

                WarningBox {
                    objectName: "overwriteNotice"
                    visible: sidebarModel.isOverwriteMode
                    symbolSize: 12
                    text: sidebarModel.overwriteNotice
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !sidebarModel.isOverwriteMode
                    spacing: 14

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Picker {
                            objectName: "folderPicker"
                            title: "Folder"
                            choices: root.options.folderModeChoices
                            current: root.options.folderMode
                            onPicked: value => root.options.folderMode = value
                        }
                        RowLayout {
                            objectName: "folderRow"
                            Layout.fillWidth: true
                            visible: sidebarModel.isCustomFolder
                            Text {
                                objectName: "folderName"
                                Layout.fillWidth: true
                                text: sidebarModel.folderName
                                color: sidebarModel.isFolderChosen ? Theme.primary : Theme.orange
                                font.family: Theme.fonts.system
                                font.pixelSize: 11
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                                HelpTip { text: sidebarModel.folderHelpText }
                            }
                            Button {
                                objectName: "browseButton"
                                text: "Browse..."
                                font.family: Theme.fonts.system
                                font.pixelSize: 11
                                padding: 4
                                leftPadding: 10
                                rightPadding: 10
                                Accessible.description: sidebarModel.folderHelpText
                                onClicked: folderChooser.open()
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Picker {
                            objectName: "namingPicker"
                            title: "Naming"
                            choices: root.options.filenameModeChoices
                            current: root.options.filenameMode
                            onPicked: value => root.options.filenameMode = value
                        }
                        RowLayout {
                            visible: sidebarModel.isSuffixNaming
                            spacing: 6
                            Text {
                                text: "Suffix:"
                                color: Theme.secondary
                                font.family: Theme.fonts.system
                                font.pixelSize: 11
                            }
                            AffixField {
                                objectName: "suffixField"
                                placeholderText: "-min"
                                text: root.options.fileSuffix
                                Accessible.name: "Suffix"
                                onTextEdited: root.options.fileSuffix = text
                            }
                            Text {
                                objectName: "suffixExtension"
                                text: sidebarModel.suffixExtensionText
                                color: Theme.secondary
                                font.family: Theme.fonts.system
                                font.pixelSize: 11
                            }
                        }
                        RowLayout {
                            visible: sidebarModel.isPrefixNaming
                            spacing: 6
                            Text {
                                text: "Prefix:"
                                color: Theme.secondary
                                font.family: Theme.fonts.system
                                font.pixelSize: 11
                            }
                            AffixField {
                                objectName: "prefixField"
                                placeholderText: "opt_"
                                text: root.options.filePrefix
                                Accessible.name: "Prefix"
                                onTextEdited: root.options.filePrefix = text
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                text: "Example:"
                                color: Theme.tertiary
                                font.family: Theme.fonts.system
                                font.pixelSize: 10
                            }
                            Text {
                                objectName: "namingExample"
                                Layout.fillWidth: true
                                text: sidebarModel.exampleText
                                color: Theme.secondary
                                font.family: Theme.fonts.monospaced
                                font.pixelSize: 10
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }
                        }
                    }

                    SettingSwitch {
                        objectName: "overwriteDestinationSwitch"
                        text: "Overwrite destination if exists"
                        checked: root.options.overwriteDestination
                        onToggled: root.options.overwriteDestination = checked
                    }

                    WarningBox {
                        objectName: "validationBox"
                        visible: root.options.validationError.length > 0
                        text: root.options.validationError
                    }
                }
            }
        }
    }

    // qmllint disable type property
    // (Qt 6.4's type information for the dialogs lacks the type of `options` and its flags.)
    FolderDialog {
        id: folderChooser
        objectName: "outputFolderDialog"
        options: FolderDialog.DontUseNativeDialog
        acceptLabel: "Select Folder"
        onAccepted: sidebarModel.chooseOutputFolder(selectedFolder)
    }
    // qmllint enable type property
}
