import QtQuick
import QtQuick.Controls

// A menu's title in the menu bar, lit exactly while its menu is open: the bar's own highlight outlives
// a menu closed with Escape.
MenuBarItem {
    id: title

    readonly property bool lit: menu !== null && menu.visible

    contentItem: Text {
        text: title.text
        font: title.font
        color: title.lit ? title.palette.highlightedText : title.palette.windowText
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        color: title.palette.highlight
        visible: title.lit
    }
}
