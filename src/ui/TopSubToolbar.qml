import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// The status strip under the tool bar: how many images are queued and how the last run went.
Rectangle {
    id: root

    required property CompressionQueue queue

    component Bullet: Text {
        text: "•"
        color: Theme.tertiary
        font.family: Theme.fonts.system
        font.pixelSize: 12
    }
    component CountText: Text {
        font.family: Theme.fonts.system
        font.pixelSize: 12
        textFormat: Text.PlainText
    }

    color: Theme.windowBackground
    implicitHeight: strip.implicitHeight + 16

    RowLayout {
        id: strip
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Row {
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "photo.stack"
                size: 12
                color: Theme.secondary
            }
            CountText {
                objectName: "imageCountText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.queue.itemCount + " " + (root.queue.itemCount === 1 ? "image" : "images")
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }

        Bullet { visible: root.queue.completedCount > 0 }
        CountText {
            visible: root.queue.completedCount > 0
            text: root.queue.completedCount + " compressed"
            color: Theme.green
        }
        Bullet { visible: root.queue.skippedCount > 0 }
        CountText {
            visible: root.queue.skippedCount > 0
            text: root.queue.skippedCount + " skipped"
            color: Theme.orange
        }
        Bullet { visible: root.queue.failedCount > 0 }
        CountText {
            visible: root.queue.failedCount > 0
            text: root.queue.failedCount + " failed"
            color: Theme.red
        }
        Bullet { visible: root.queue.isScanning }
        Row {
            visible: root.queue.isScanning
            spacing: 5
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 14
                implicitHeight: 14
                running: root.queue.isScanning
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Scanning..."
                color: Theme.secondary
                font.family: Theme.fonts.system
                font.pixelSize: 11
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 20
        }

        SymbolButton {
            objectName: "resetStatusButton"
            visible: !root.queue.isProcessing
                     && root.queue.completedCount + root.queue.skippedCount + root.queue.failedCount > 0
            flat: true
            padding: 2
            text: "Reset Status"
            fontSize: 11
            fontWeight: Font.Medium
            helpText: "Reset all item statuses back to Ready"
            onClicked: root.queue.resetAllStatuses()
        }
    }
}
