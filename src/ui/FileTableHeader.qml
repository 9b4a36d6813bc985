import QtQuick
import Ostrel
import Ostrel.Toolkit

// The column titles above the rows, kept in place while the rows scroll.
Rectangle {
    id: header
    objectName: "fileTableHeader"

    required property FileTableColumns columns

    height: 28
    color: Theme.controlBackground

    Row {
        height: parent.height
        Repeater {
            model: header.columns.titles
            // The cells reach the header through its context, as the table's rows do: the table is made
            // by a Loader, which in Qt 6.4 cannot create bound components.
            // qmllint disable unqualified
            FileTableHeaderCell {
                columns: header.columns
            }
            // qmllint enable unqualified
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
