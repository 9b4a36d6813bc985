import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Preview

// The source on the left and the result on the right; scrolling one panel scrolls the other to the
// same place, so both always show the same part of the image.
RowLayout {
    id: root

    required property PreviewViewModel model

    spacing: Theme.metrics.wideSpacing

    ComparisonPanel {
        id: original
        objectName: "originalPanel"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        title: qsTr("Original")
        bitmap: root.model.originalImage
        zoomScale: root.model.zoomScale
        backgroundStyle: root.model.backgroundStyle
        onContentXChanged: compressed.contentX = contentX
        onContentYChanged: compressed.contentY = contentY
    }
    ComparisonPanel {
        id: compressed
        objectName: "compressedPanel"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        title: qsTr("Compressed")
        bitmap: root.model.compressedImage
        zoomScale: root.model.zoomScale
        backgroundStyle: root.model.backgroundStyle
        onContentXChanged: original.contentX = contentX
        onContentYChanged: original.contentY = contentY
    }
}
