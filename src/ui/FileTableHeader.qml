import QtQuick
import Ostrel

// The column titles above the rows, kept in place while the rows scroll.
Rectangle {
    id: header

    required property FileTableColumns columns

    height: 28
    color: Theme.controlBackground

    Row {
        height: parent.height
        Repeater {
            model: header.columns.titles
            FileTableHeaderCell {
                columns: header.columns
            }
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
