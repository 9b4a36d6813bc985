import QtQuick
import QtQuick.Controls

// A menu as wide as its widest entry, so that titles and shortcuts never overlap; Qt 6.4 keeps a
// menu at its background's width whatever its entries need.
Menu {
    id: root

    // Left or Right on an entry: the menu bar opens the menu beside this one.
    signal neighbourRequested(int step)

    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    width: Math.max(implicitWidth, widestEntry + leftPadding + rightPadding)
}
