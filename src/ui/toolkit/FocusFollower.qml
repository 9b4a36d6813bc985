import QtQuick
import Ostrel.Toolkit

// Keeps the control with keyboard focus in sight: when the focus moves to an item inside the
// flickable's content, the content scrolls the least that shows the item and its focus ring.
Item {
    id: follower

    required property Flickable flickable
    property real margin: Theme.metrics.regularSpacing

    Connections {
        target: follower.Window.window
        function onActiveFocusItemChanged() {
            follower.reveal(follower.Window.activeFocusItem)
        }
    }

    function isInside(item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === flickable.contentItem)
                return true
        }
        return false
    }

    function reveal(item) {
        if (!item || !isInside(item))
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        const lastY = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(lastY, bottom - flickable.height)
    }
}
