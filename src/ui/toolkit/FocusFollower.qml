import QtQuick
import Ostrel.Toolkit

// Keeps the control with keyboard focus in sight: when the focus moves to an item inside the
// flickable's content, or the focused item moves there (a split handle the arrow keys push), the
// content scrolls the least that shows the item and its focus ring, across and down.
Item {
    id: follower

    required property Flickable flickable
    property real margin: Theme.metrics.regularSpacing
    readonly property Item focusedItem: Window.activeFocusItem

    Connections {
        target: follower.focusedItem
        function onXChanged() { follower.reveal(follower.focusedItem) }
        function onYChanged() { follower.reveal(follower.focusedItem) }
    }
    onFocusedItemChanged: reveal(focusedItem)

    function isInside(item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === flickable.contentItem)
                return true
        }
        return false
    }

    // The view's new start on one axis: unchanged while the item shows, else moved the least that
    // shows it with the margin. An item longer than the view is left alone while any of it shows.
    function shifted(start, length, viewStart, viewLength, contentLength) {
        const first = start - margin
        const last = start + length + margin
        const lastStart = Math.max(0, contentLength - viewLength)
        if (last - first > viewLength && start < viewStart + viewLength && start + length > viewStart)
            return viewStart
        if (first < viewStart)
            return Math.max(0, first)
        if (last > viewStart + viewLength)
            return Math.min(lastStart, last - viewLength)
        return viewStart
    }

    function reveal(item) {
        if (!item || !isInside(item))
            return
        const at = item.mapToItem(flickable.contentItem, 0, 0)
        flickable.contentX = shifted(at.x, item.width, flickable.contentX, flickable.width, flickable.contentWidth)
        flickable.contentY = shifted(at.y, item.height, flickable.contentY, flickable.height, flickable.contentHeight)
    }
}
