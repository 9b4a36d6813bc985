import QtQuick
import QtQuick.Controls
import Ostrel

// A row's status: a coloured mark and a short text; skip reasons and error messages as help text.
Row {
    id: root

    required property string statusKind
    // The skip reason or the error message.
    required property string statusText
    // What the lossless pass did, when the row should say so; its full sentence for the help text.
    property string resultNote: ""
    property string resultNoteDescription: ""

    readonly property string label: FileRowText.statusBadgeText(statusKind, statusText)
                                    + (resultNote.length > 0 ? " \u2022 " + resultNote : "")
    readonly property color tint: ({ processing: Theme.blue, completed: Theme.green, skipped: Theme.orange,
                                     failed: Theme.red })[statusKind] ?? Theme.secondary
    readonly property string symbol: ({ completed: "checkmark.circle.fill", skipped: "info.circle.fill",
                                        failed: "exclamationmark.circle.fill" })[statusKind] ?? ""

    spacing: statusKind === "processing" ? 6 : 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.statusKind === "ready"
        width: 6
        height: 6
        radius: 3
        color: Theme.blue
    }
    BusyIndicator {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.statusKind === "processing"
        running: visible
        implicitWidth: 12
        implicitHeight: 12
        padding: 0
    }
    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.symbol.length > 0
        symbol: root.symbol
        size: 12
        color: root.tint
    }
    Text {
        objectName: "statusBadgeText"
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: root.tint
        font.family: Theme.fonts.system
        font.pixelSize: 11
        font.weight: root.statusKind === "completed" ? Font.Medium : Font.Normal
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }

    HelpTip {
        text: root.statusKind === "skipped" || root.statusKind === "failed"
              ? root.statusText : root.resultNoteDescription
    }
}
