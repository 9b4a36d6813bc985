import QtQuick
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// A row's status: a coloured mark and a short text; skip reasons and error messages as help text.
Row {
    id: root

    // A CompressionItemListModel status.
    required property int statusKind
    // A CompressionItemListModel skip kind: why a skipped row was skipped.
    required property int skipKind
    // The skip reason or the error message.
    required property string statusText
    // What the lossless pass did, when the row should say so; its full sentence for the help text.
    property string resultNote: ""
    property string resultNoteDescription: ""
    // The row's result was made with settings other than the sidebar's now.
    property bool outdated: false
    // The width the cell gives the badge: the label wraps onto a second line, then elides, so that
    // the mark stays in view.
    property real availableWidth: Infinity
    // Only a finished row's result can be made with other settings.
    readonly property bool finished: statusKind === CompressionItemListModel.Completed
                                     || statusKind === CompressionItemListModel.Skipped
                                     || statusKind === CompressionItemListModel.Failed
    // What the badge takes beside its label; on a finished row the mark's room, also while it is hidden.
    readonly property real widthBeside: Math.max(dot.width, spinner.width, statusSymbol.implicitWidth) + spacing
                                        + (finished ? outdatedMark.implicitWidth + spacing : 0)
    readonly property alias labelFont: labelText.font
    readonly property string outdatedText: qsTr("made with other settings")

    readonly property string label: FileRowText.statusBadgeText(statusKind, skipKind)
                                    + (resultNote.length > 0 ? " \u2022 " + resultNote : "")
    readonly property string colorName: {
        switch (statusKind) {
        case CompressionItemListModel.Processing: return "blue"
        case CompressionItemListModel.Completed: return "green"
        case CompressionItemListModel.Skipped: return "orange"
        case CompressionItemListModel.Failed: return "red"
        default: return "secondary"
        }
    }
    readonly property string symbol: {
        switch (statusKind) {
        case CompressionItemListModel.Completed: return "checkmark.circle.fill"
        case CompressionItemListModel.Skipped: return "info.circle.fill"
        case CompressionItemListModel.Failed: return "exclamationmark.circle.fill"
        default: return ""
        }
    }
    readonly property bool explains: statusKind === CompressionItemListModel.Skipped
                                     || statusKind === CompressionItemListModel.Failed
    // Why a row was skipped or failed, or what the lossless pass did; the help text says it.
    readonly property string explanation: explains ? statusText : resultNoteDescription

    spacing: statusKind === CompressionItemListModel.Processing ? Theme.metrics.compactSpacing : Theme.metrics.symbolSpacing

    Rectangle {
        id: dot
        anchors.verticalCenter: parent.verticalCenter
        visible: root.statusKind === CompressionItemListModel.Ready
        width: 6
        height: 6
        radius: Theme.metrics.tinyRadius
        color: Theme.blue
    }
    ActivitySpinner {
        id: spinner
        anchors.verticalCenter: parent.verticalCenter
        visible: root.statusKind === CompressionItemListModel.Processing
        implicitWidth: 12
        implicitHeight: 12
    }
    Symbol {
        id: statusSymbol
        anchors.verticalCenter: parent.verticalCenter
        visible: root.symbol.length > 0
        symbol: root.symbol
        size: 12
        color: Theme.named(root.colorName)
    }
    CaptionText {
        id: labelText
        objectName: "statusBadgeText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.availableWidth - root.widthBeside)
        text: root.label
        color: Theme.namedText(root.colorName)
        font.weight: root.statusKind === CompressionItemListModel.Completed ? Font.Medium : Font.Normal
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    HelpTip {
        text: root.explanation
    }

    Symbol {
        id: outdatedMark
        objectName: "outdatedMark"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.outdated
        symbol: "arrow.clockwise"
        size: 11
        color: Theme.secondary
        HelpTip {
            text: root.outdatedText
        }
    }
}
