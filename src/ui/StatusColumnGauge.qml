import QtQuick
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The width the status column needs to show every status whole, in two lines at most, beside its
// symbol and, on a finished row, the mark of other settings.
Item {
    readonly property real neededWidth: Theme.metrics.mediumSpacing
                                        + Math.max(finishedBadge.widthBeside + finishedLines.implicitWidth,
                                                   unfinishedBadge.widthBeside + unfinishedLines.implicitWidth)

    visible: false

    StatusBadge {
        id: finishedBadge
        statusKind: CompressionItemListModel.Completed
        skipKind: CompressionItemListModel.None
        statusText: ""
    }
    StatusBadge {
        id: unfinishedBadge
        statusKind: CompressionItemListModel.Processing
        skipKind: CompressionItemListModel.None
        statusText: ""
    }
    // One line each: a text is as wide as its widest line.
    Text {
        id: finishedLines
        text: FileRowText.statusLines(true)
        font: finishedBadge.labelFont
        textFormat: Text.PlainText
    }
    Text {
        id: unfinishedLines
        text: FileRowText.statusLines(false)
        font: unfinishedBadge.labelFont
        textFormat: Text.PlainText
    }
}
