import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// The scrolling frame of a comparison: its canvas is the frame's size times the zoom, scroll bars
// show only when zoomed in, and the point in the middle of the frame stays there while zooming.
Item {
    id: root

    required property real zoomScale
    required property int backgroundStyle
    default property alias content: canvas.data
    readonly property alias canvas: canvas
    property alias contentX: flickable.contentX
    property alias contentY: flickable.contentY

    PreviewBackdrop {
        anchors.fill: parent
        radius: Theme.metrics.fieldRadius
        backgroundStyle: root.backgroundStyle
    }

    Flickable {
        id: flickable

        property size shownCanvas: Qt.size(canvas.width, canvas.height)

        function recentre(previous) {
            const centreX = (contentX + width / 2) / Math.max(previous.width, 1)
            const centreY = (contentY + height / 2) / Math.max(previous.height, 1)
            contentX = Math.max(0, Math.min(centreX * canvas.width - width / 2, canvas.width - width))
            contentY = Math.max(0, Math.min(centreY * canvas.height - height / 2, canvas.height - height))
        }

        anchors.fill: parent
        clip: true
        contentWidth: canvas.width
        contentHeight: canvas.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.zoomScale > 1
        onContentWidthChanged: {
            recentre(shownCanvas)
            shownCanvas = Qt.size(canvas.width, canvas.height)
        }

        ScrollBar.horizontal: ScrollBar {
            policy: root.zoomScale > 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }
        ScrollBar.vertical: ScrollBar {
            policy: root.zoomScale > 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Item {
            id: canvas
            width: Math.max(root.width * root.zoomScale, 1)
            height: Math.max(root.height * root.zoomScale, 1)
        }
    }

    // Zoomed in, a control on the canvas (the split handle) may lie outside the frame: it scrolls into
    // view when it takes the focus, and as the arrow keys move it.
    FocusFollower {
        flickable: flickable
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.fieldRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.withAlpha(Theme.secondary, 0.2)
    }
}
