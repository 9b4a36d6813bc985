import QtQuick
import QtQuick.Controls
import Ostrel

// The queued images, one row each: format badge, name and folder, size and status.
ListView {
    id: list
    objectName: "fileTable"

    required property CompressionItemListModel items

    clip: true
    model: items
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    delegate: Rectangle {
        id: row

        required property int index
        required property string fileName
        required property string folder
        required property string badge
        required property string badgeColor
        required property string originalSizeText
        required property string statusLabel
        required property string statusKind

        width: ListView.view.width
        height: Theme.metrics.rowHeight
        color: index % 2 === 0 ? Theme.controlBackground : Theme.alternateRowBackground

        CapsuleBadge {
            id: formatBadge
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(34, implicitWidth)
            capsule: false
            text: row.badge
            tint: Theme.named(row.badgeColor)
            horizontalPadding: 5
            verticalPadding: 2
            font.family: Theme.fonts.monospaced
            font.pixelSize: 9
            font.bold: true
        }

        Column {
            anchors.left: formatBadge.right
            anchors.leftMargin: 10
            anchors.right: sizeText.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                text: row.fileName
                color: Theme.primary
                font.family: Theme.fonts.system
                font.pixelSize: 13
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: row.folder
                color: Theme.tertiary
                font.family: Theme.fonts.system
                font.pixelSize: 10
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
        }

        Text {
            id: sizeText
            anchors.right: statusText.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            horizontalAlignment: Text.AlignRight
            text: row.originalSizeText
            color: Theme.secondary
            font.family: Theme.fonts.monospaced
            font.pixelSize: 12
        }

        Text {
            id: statusText
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            text: row.statusLabel
            color: ({ completed: Theme.green, skipped: Theme.orange, failed: Theme.red, processing: Theme.blue })[row.statusKind]
                   ?? Theme.secondary
            font.family: Theme.fonts.system
            font.pixelSize: 11
            elide: Text.ElideRight
        }
    }
}
