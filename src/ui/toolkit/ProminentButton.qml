import QtQuick
import Ostrel.Toolkit

// The filled button of a view's main action, in the accent colour or a tint such as red.
SymbolButton {
    id: root

    property color tint: Theme.accentFill

    textColor: Theme.textOnAccent
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 28
        radius: Theme.metrics.controlRadius
        color: !root.enabled ? Theme.withAlpha(root.tint, 0.4) : root.down ? Qt.darker(root.tint, 1.15) : root.tint
    }
}
