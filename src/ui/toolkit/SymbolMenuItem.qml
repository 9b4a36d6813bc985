import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// A menu entry with a designed symbol before its title; destructive entries are drawn in red.
MenuItem {
    id: root

    property string symbol
    property bool destructive: false
    readonly property color textColor: destructive ? Theme.redText
                                     : highlighted ? palette.highlightedText : palette.windowText

    // A hidden entry takes no room in the menu.
    height: visible ? implicitHeight : 0
    Accessible.name: text

    contentItem: Row {
        leftPadding: root.checkable && root.indicator ? root.indicator.width + 4 : 0
        spacing: Theme.metrics.compactSpacing
        opacity: root.enabled ? 1 : 0.5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.symbol
            size: root.font.pixelSize
            color: root.textColor
            visible: root.symbol.length > 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            textFormat: Text.PlainText
            color: root.textColor
        }
    }
}
