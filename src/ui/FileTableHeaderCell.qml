import QtQuick
import Ostrel
import Ostrel.Toolkit

// One column title; dragging its right edge sizes the column.
Item {
    id: headerCell

    required property int index
    required property string modelData
    required property FileTableColumns columns

    width: columns.widths[index]
    height: parent.height

    CaptionText {
        id: title
        objectName: "columnTitle"
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.mediumSpacing
        anchors.rightMargin: Theme.metrics.compactSpacing
        verticalAlignment: Text.AlignVCenter
        text: headerCell.modelData
        font.weight: Font.DemiBold
        // A second line before eliding: narrow columns and long titles in some languages.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
    }
    // The column keeps its title on one line: a title broken inside a word reads as two.
    readonly property real titleWidth: title.implicitWidth + title.anchors.leftMargin + title.anchors.rightMargin
    onTitleWidthChanged: columns.setTitleWidth(index, titleWidth)
    Component.onCompleted: columns.setTitleWidth(index, titleWidth)

    Divider {
        vertical: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 10
    }
    MouseArea {
        anchors.right: parent.right
        anchors.rightMargin: -3
        width: 7
        height: parent.height
        cursorShape: Qt.SplitHCursor
        property real startX: 0
        property real startWidth: 0
        onPressed: mouse => {
            startX = mapToItem(null, mouse.x, 0).x
            startWidth = headerCell.width
        }
        onPositionChanged: mouse => {
            if (pressed)
                headerCell.columns.resizeColumn(headerCell.index, startWidth + mapToItem(null, mouse.x, 0).x - startX)
        }
    }
}
