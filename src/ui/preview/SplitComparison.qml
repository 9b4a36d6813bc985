import QtQuick
import Ostrel.Toolkit
import Ostrel.Preview

// Source and result on one canvas: the source left of a draggable divider, the result right of it,
// both at the same scale and position.
Item {
    id: root

    required property PreviewViewModel model

    PreviewScrollView {
        id: scrollView
        objectName: "splitScrollView"
        anchors.fill: parent
        zoomScale: root.model.zoomScale
        backgroundStyle: root.model.backgroundStyle

        PreviewImage {
            objectName: "splitCompressedImage"
            anchors.fill: parent
            bitmap: root.model.compressedImage
        }
        Item {
            width: Math.max(0, root.model.splitRatio * scrollView.canvas.width)
            height: parent.height
            clip: true

            PreviewImage {
                objectName: "splitOriginalImage"
                width: scrollView.canvas.width
                height: scrollView.canvas.height
                bitmap: root.model.originalImage
            }
        }
        SplitHandle {
            objectName: "splitHandle"
            x: root.model.splitRatio * scrollView.canvas.width - width / 2
            height: parent.height
            canvasWidth: scrollView.canvas.width
            model: root.model
        }
    }

    FloatingChip {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.metrics.wideSpacing
        text: qsTr("Original")
    }
    FloatingChip {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.metrics.wideSpacing
        text: qsTr("Compressed")
    }
}
