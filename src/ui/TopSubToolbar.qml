import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The status strip under the tool bar: how many images are queued, how the last run went, whether a
// scan is running, and the current preset.
Rectangle {
    id: root
    objectName: "topSubToolbar"

    required property CompressionQueue queue
    required property MainWindowViewModel viewModel
    // The display name of the current preset.
    required property string presetName


    color: Theme.windowBackground
    implicitHeight: strip.implicitHeight + 16

    // The counts on the left and the commands on the right; on two lines when one is too narrow.
    GridLayout {
        id: strip
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.largeSpacing
        anchors.rightMargin: Theme.metrics.largeSpacing
        columns: statusRow.implicitWidth + columnSpacing + commandsRow.implicitWidth > width ? 1 : 2
        columnSpacing: Theme.metrics.wideSpacing
        rowSpacing: Theme.metrics.smallSpacing

        RowLayout {
            id: statusRow
            Layout.fillWidth: true
            spacing: Theme.metrics.wideSpacing

            Row {
                spacing: Theme.metrics.compactSpacing
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "photo.stack"
                    size: 12
                    color: Theme.secondary
                }
                StripText {
                    objectName: "imageCountText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.viewModel.imageCountText
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
            }

            StripBullet { visible: compressedText.visible }
            StripText {
                id: compressedText
                objectName: "compressedCountText"
                visible: text.length > 0
                text: root.viewModel.compressedCountText
                color: Theme.greenText
            }
            StripBullet { visible: skippedText.visible }
            StripText {
                id: skippedText
                objectName: "skippedCountText"
                visible: text.length > 0
                text: root.viewModel.skippedCountText
                color: Theme.orangeText
            }
            StripBullet { visible: failedText.visible }
            StripText {
                id: failedText
                objectName: "failedCountText"
                visible: text.length > 0
                text: root.viewModel.failedCountText
                color: Theme.redText
            }
            StripBullet { visible: root.queue.isScanning }
            Row {
                objectName: "scanningIndicator"
                visible: root.queue.isScanning
                spacing: Theme.metrics.symbolSpacing
                ActivitySpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 12
                    implicitHeight: 12
                    running: root.queue.isScanning
                }
                StripText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Scanning...")
                    color: Theme.secondary
                    font.pixelSize: Theme.fonts.caption
                }
            }
        }

        RowLayout {
            id: commandsRow
            Layout.alignment: Qt.AlignRight
            spacing: Theme.metrics.wideSpacing

            SymbolButton {
                objectName: "resetStatusButton"
                visible: root.viewModel.canResetStatus
                flat: true
                padding: 2
                text: qsTr("Reset Status")
                fontSize: Theme.fonts.caption
                fontWeight: Font.Medium
                textColor: Theme.secondary
                helpText: qsTr("Reset all item statuses back to Ready")
                onClicked: root.queue.resetAllStatuses()
            }

            Rectangle {
                objectName: "presetChip"
                implicitWidth: chip.implicitWidth + 16
                implicitHeight: chip.implicitHeight + 6
                radius: height / 2
                color: Theme.controlBackground
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Preset: %1").arg(root.presetName)

                Row {
                    id: chip
                    anchors.centerIn: parent
                    spacing: Theme.metrics.smallSpacing
                    CaptionText {
                        text: qsTr("Preset:")
                    }
                    CaptionText {
                        objectName: "presetChipName"
                        text: root.presetName
                        color: Theme.primary
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
