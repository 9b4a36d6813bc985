import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit

// A menu entry that shows its action's shortcut at the trailing edge in the platform's notation, and
// optionally a designed symbol before its title.
MenuItem {
    id: root

    property string symbol
    readonly property string shortcutText: action && action.shortcut ? ShortcutText.native(action.shortcut) : ""
    readonly property color textColor: !enabled ? Theme.tertiary
                                                : highlighted ? palette.highlightedText : palette.windowText

    Accessible.name: text
    Keys.onLeftPressed: (menu as CommandMenu)?.neighbourRequested(-1)
    Keys.onRightPressed: (menu as CommandMenu)?.neighbourRequested(1)
    Accessible.description: shortcutText

    contentItem: RowLayout {
        spacing: Theme.metrics.compactSpacing

        Item {
            // Room for the check mark of checkable entries.
            implicitWidth: root.checkable && root.indicator ? root.indicator.width : 0
        }
        Symbol {
            visible: root.symbol.length > 0
            symbol: root.symbol
            color: root.textColor
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            font: root.font
            color: root.textColor
            textFormat: Text.PlainText
        }
        Text {
            objectName: "shortcutText"
            visible: text.length > 0
            leftPadding: 24
            text: root.shortcutText
            font: root.font
            color: root.enabled && !root.highlighted ? Theme.secondary : root.textColor
            textFormat: Text.PlainText
        }
    }
}
