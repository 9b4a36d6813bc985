import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Preview

// One image at a time: a click on it, or the button below, switches between source and result.
ColumnLayout {
    id: root

    required property PreviewViewModel model
    readonly property bool showingOriginal: model.isShowingOriginalInToggle

    spacing: Theme.metrics.wideSpacing

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PreviewScrollView {
            id: scrollView
            objectName: "toggleScrollView"
            anchors.fill: parent
            zoomScale: root.model.zoomScale
            backgroundStyle: root.model.backgroundStyle

            PreviewImage {
                objectName: "toggleImage"
                anchors.fill: parent
                bitmap: root.showingOriginal ? root.model.originalImage : root.model.compressedImage
            }
            MouseArea {
                objectName: "toggleImageArea"
                anchors.fill: parent
                onClicked: root.model.toggleOriginalInToggle()
                Accessible.role: Accessible.Button
                Accessible.name: root.showingOriginal ? qsTr("Original image, click to show compressed") : qsTr("Compressed image, click to show original")
                Accessible.onPressAction: root.model.toggleOriginalInToggle()
            }
        }

        CapsuleBadge {
            objectName: "toggleTag"
            x: 16
            y: 16
            text: root.showingOriginal ? qsTr("ORIGINAL") : qsTr("COMPRESSED")
            tint: root.showingOriginal ? Theme.blue : Theme.green
            tintOpacity: 0.85
            textColor: "#ffffff"
            horizontalPadding: 10
            verticalPadding: 5
            font.family: Theme.fonts.monospaced
            font.pixelSize: Theme.fonts.body
            font.weight: Font.Black
        }
    }

    SymbolButton {
        objectName: "toggleButton"
        Layout.alignment: Qt.AlignHCenter
        symbol: "arrow.left.arrow.right"
        text: root.showingOriginal ? qsTr("Showing: Original (Click or tap image to toggle)")
                                   : qsTr("Showing: Compressed (Click or tap image to toggle)")
        Accessible.name: text
        onClicked: root.model.toggleOriginalInToggle()
    }
}
