import QtQuick
import Ostrel.Toolkit

// The 58-point tile that heads most cards: a gradient with a soft shadow and a white bold symbol, or a
// spinning indicator while something is under way.
Item {
    id: root

    property var gradientColors: []
    property color shadowColor: "transparent"
    property string symbol
    property real symbolSize: 26
    // An indeterminate indicator in place of the symbol, white on the gradient.
    property bool busy: false
    // The quiet variant of the checking card: a faint orange fill, no shadow, the default indicator.
    property bool quiet: false

    implicitWidth: 58
    implicitHeight: 58
    Accessible.ignored: true

    Shadow {
        anchors.fill: parent
        visible: !root.quiet
        blur: 10
        offsetY: 4
        color: root.shadowColor
        cornerRadius: Theme.metrics.tileRadius
    }
    RoundedShape {
        anchors.fill: parent
        radius: Theme.metrics.tileRadius
        gradientColors: root.quiet ? [] : root.gradientColors
        fillColor: Theme.withAlpha(Theme.orange, 0.15)
    }
    Symbol {
        anchors.centerIn: parent
        visible: !root.busy && !root.quiet
        symbol: root.symbol
        size: root.symbolSize
        color: Theme.white
        font.weight: Font.Bold
    }
    // Turned by the shared spinner clock: a few frames a second, none while hidden.
    ActivitySpinner {
        anchors.centerIn: parent
        width: root.quiet ? 22 : 24
        height: width
        running: root.busy || root.quiet
        visible: running
        color: root.quiet ? Theme.secondary : Theme.white
    }
}
