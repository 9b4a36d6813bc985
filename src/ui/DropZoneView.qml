import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// Fills the queue area while the queue is empty: invites a drop, offers the two choosers and shows
// that a folder scan is running.
Item {
    id: root
    objectName: "dropZone"

    required property CompressionQueue queue
    required property WindowModel windowModel
    // True while a drag with files hovers over the window's queue area.
    required property bool isDropTargeted
    // "powered by …": what really does the work in this build.
    required property string poweredByText

    readonly property bool targeted: isDropTargeted

    RoundedShape {
        objectName: "dropZoneFrame"
        anchors.fill: parent
        anchors.margins: Theme.metrics.extraLargeSpacing
        radius: Theme.metrics.cardRadius
        fillColor: root.targeted ? Theme.withAlpha(Theme.accent, 0.06) : "transparent"
        dashed: true
        strokeColor: root.targeted ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.2)
        strokeWidth: root.targeted ? 2.5 : 1.5
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.metrics.extraLargeSpacing

        Item {
            objectName: "dropZoneIcon"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 130
            implicitHeight: 130
            scale: root.targeted ? 1.08 : 1.0

            // A spring of response 0.3 s and damping fraction 0.6: stiffness (2π / 0.3)² ≈ 439 and
            // damping 4π · 0.6 / 0.3 ≈ 25 per unit mass. SpringAnimation applies both once per 16 ms
            // step, so they are given multiplied by 0.016.
            Behavior on scale {
                SpringAnimation { spring: 7.0; damping: 0.4; epsilon: 0.002 }
            }

            RoundedShape {
                anchors.fill: parent
                radius: width / 2
                gradientColors: [Theme.withAlpha(Theme.accent, 0.18), Theme.withAlpha(Theme.accent, 0.04)]
            }
            GradientSymbol {
                anchors.centerIn: parent
                width: Theme.metrics.heroSymbolSize
                height: Theme.metrics.heroSymbolSize
                symbol: "photo.stack.fill"
                pixelSize: Theme.metrics.heroSymbolSize
                startColor: Theme.accent
                endColor: Theme.withAlpha(Theme.accent, 0.7)
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.metrics.regularSpacing

            TitleText {
                objectName: "dropZoneTitle"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Drop Images or Folders Here")
                font.pixelSize: Theme.fonts.largeTitle
                font.weight: Font.DemiBold
            }
            BodyText {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Compress PNG, JPG, JPEG, HEIC, AVIF, TIFF & WebP\n%1").arg(root.poweredByText)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.secondary
                font.pixelSize: Theme.fonts.largeBody
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize + 6
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.metrics.regularSpacing
            spacing: Theme.metrics.largeSpacing

            ProminentButton {
                objectName: "dropZoneAddImagesButton"
                text: qsTr("Add Images...")
                symbol: "plus.circle.fill"
                fontWeight: Font.Medium
                leftPadding: 14
                rightPadding: 14
                topPadding: 8
                bottomPadding: 8
                onClicked: root.windowModel.presentOpenPanel(false)
            }
            SymbolButton {
                objectName: "dropZoneAddFolderButton"
                text: qsTr("Add Folder...")
                symbol: "folder.badge.plus"
                fontWeight: Font.Medium
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                onClicked: root.windowModel.presentOpenPanel(true)
            }
        }

        RowLayout {
            objectName: "dropZoneScanning"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.metrics.smallSpacing
            visible: root.queue.isScanning
            spacing: Theme.metrics.regularSpacing

            ActivitySpinner {
                implicitWidth: 16
                implicitHeight: 16
                running: root.queue.isScanning
            }
            BodyText {
                text: qsTr("Scanning for image files...")
                color: Theme.secondary
            }
        }
    }
}
