import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Queue
import Ostrel.Preview

// The modal before/after sheet of one queue item, centred on its parent item, which the
// presenter sets before opening it. Each sheet makes its own model, which loads the source and the
// first preview as soon as the sheet exists; closing the sheet stops its work.
Dialog {
    id: sheet

    required property CompressionQueue queue
    // The id of the queue's row this sheet shows.
    required property string itemId
    property PreviewViewModel model: PreviewViewModel {}

    objectName: "previewSheet"
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width, Math.max(840, parent.width - 80)) : 840
    height: parent ? Math.min(parent.height, Math.max(590, parent.height - 60)) : 590
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    // A dialog for its title, which assistive technology gets as the sheet's name; the sheet draws
    // its own header and footer.
    title: qsTr("Live Preview")
    header: null
    footer: null

    background: Rectangle {
        color: Theme.windowBackground
        radius: Theme.metrics.sheetRadius
        border.width: 1
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        spacing: 0

        PreviewHeader {
            Layout.fillWidth: true
            model: sheet.model
            onDone: sheet.close()
        }
        Divider {
            Layout.fillWidth: true
        }
        PreviewComparisonArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: sheet.model
        }
        Divider {
            Layout.fillWidth: true
        }
        PreviewFooter {
            Layout.fillWidth: true
            model: sheet.model
            isProcessing: sheet.queue.isProcessing
        }
    }

    // Done is the default action.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.opened
        onActivated: sheet.close()
    }

    Component.onCompleted: model.open(queue, itemId)
    onClosed: model.cancelAll()
}
