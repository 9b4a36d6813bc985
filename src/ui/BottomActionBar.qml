import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The action bar under the queue: what the run saved (or a hint), the run's progress, and the
// start / re-compress / stop button.
Material {
    id: root
    objectName: "bottomActionBar"

    required property CompressionQueue queue
    required property MainWindowViewModel viewModel

    implicitHeight: bar.implicitHeight + 24

    RowLayout {
        id: bar
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.barMargin
        anchors.rightMargin: Theme.metrics.barMargin
        spacing: Theme.metrics.largeSpacing

        RowLayout {
            id: savingsSummary
            objectName: "savingsSummary"
            visible: root.viewModel.showsSavingsSummary
            spacing: Theme.metrics.wideSpacing

            Column {
                id: savedColumn
                spacing: Theme.metrics.tightSpacing
                SummaryCaption { text: qsTr("TOTAL SAVED") }
                RowLayout {
                    spacing: Theme.metrics.compactSpacing
                    TitleText {
                        objectName: "totalSavedText"
                        Layout.alignment: Qt.AlignBaseline
                        text: root.viewModel.savedText
                        color: Theme.greenText
                        font.pixelSize: Theme.fonts.headline
                    }
                    BodyText {
                        objectName: "totalSavedShareText"
                        Layout.alignment: Qt.AlignBaseline
                        text: root.viewModel.savedShareText
                        color: Theme.greenText
                        font.weight: Font.DemiBold
                    }
                }
            }
            Divider {
                id: summaryDivider
                visible: sizesColumn.visible
                vertical: true
                Layout.preferredHeight: 24
            }
            Column {
                id: sizesColumn
                // Left out where the bar has no room for it beside the saving and the buttons (a narrow
                // window in a language with long words); the saving and the screen reader's text stay.
                visible: bar.width >= savedColumn.implicitWidth + summaryDivider.implicitWidth + implicitWidth
                                      + 2 * savingsSummary.spacing + 2 * bar.spacing
                                      + (progressGroup.visible ? progressGroup.implicitWidth + bar.spacing : 0)
                                      + primaryButton.implicitWidth
                spacing: Theme.metrics.tightSpacing
                SummaryCaption { text: qsTr("ORIGINAL → NEW") }
                MonospacedText {
                    objectName: "originalToNewText"
                    text: root.viewModel.originalToNewText
                    color: Theme.secondary
                }
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Total saved %1 %2, original to new %3")
                             .arg(root.viewModel.savedText).arg(root.viewModel.savedShareText).arg(root.viewModel.originalToNewText)
        }

        Row {
            visible: !root.viewModel.showsSavingsSummary
            spacing: Theme.metrics.compactSpacing
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "info.circle"
                size: 13
                color: Theme.secondary
            }
            BodyText {
                objectName: "hintText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.hintText
                color: Theme.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Row {
            id: progressGroup
            objectName: "progressGroup"
            visible: root.queue.isProcessing
            spacing: Theme.metrics.regularSpacing
            ProgressBar {
                objectName: "progressBar"
                anchors.verticalCenter: parent.verticalCenter
                width: 140
                from: 0
                to: 1
                value: root.viewModel.progress
                Accessible.name: qsTr("Progress")
            }
            MonospacedText {
                objectName: "progressText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.progressText
                font.bold: true
            }
        }

        ProminentButton {
            id: primaryButton
            objectName: "primaryButton"
            readonly property bool running: root.viewModel.primaryAction === MainWindowViewModel.Stop
            text: root.viewModel.primaryTitle
            symbol: root.viewModel.primarySymbol
            helpText: root.viewModel.primaryHelpText
            enabled: root.viewModel.primaryEnabled
            tint: running ? Theme.redFill : Theme.accentFill
            fontWeight: running ? Font.DemiBold : Font.Bold
            leftPadding: running ? 14 : 18
            rightPadding: running ? 14 : 18
            topPadding: 8
            bottomPadding: 8
            onClicked: root.viewModel.triggerPrimary()
        }
    }
}
