pragma ComponentBehavior: Bound
import QtQuick
import Ostrel.Toolkit

// A designed symbol filled with a two-colour linear gradient, top to bottom or from the top-leading
// to the bottom-trailing corner. Drawn as clipped tiles of the glyph, each in its own colour, which
// every renderer can do (gradient masks need shaders that the software renderer does not run).
Item {
    id: root

    property string symbol
    property real pixelSize: Theme.fonts.largeBody
    property color startColor
    property color endColor
    property bool diagonal: false
    property int steps: 12

    readonly property int columnCount: diagonal ? steps : 1

    implicitWidth: metrics.width
    implicitHeight: metrics.height
    Accessible.ignored: true

    Text {
        id: metrics
        visible: false
        text: SymbolMap.glyph(root.symbol)
        font.family: SymbolMap.fontFamily
        font.pixelSize: root.pixelSize
    }

    Repeater {
        model: root.steps * root.columnCount

        Item {
            id: tile
            required property int index
            readonly property int rowIndex: Math.floor(index / root.columnCount)
            readonly property int columnIndex: index % root.columnCount
            readonly property real fraction: root.diagonal
                ? (rowIndex + columnIndex) / Math.max(1, 2 * (root.steps - 1))
                : rowIndex / Math.max(1, root.steps - 1)

            // Whole pixels that meet exactly: overlapping translucent tiles would draw darker seams.
            x: Math.round(columnIndex * root.width / root.columnCount)
            y: Math.round(rowIndex * root.height / root.steps)
            width: Math.round((columnIndex + 1) * root.width / root.columnCount) - x
            height: Math.round((rowIndex + 1) * root.height / root.steps) - y
            clip: true

            Text {
                x: -tile.x
                y: -tile.y
                width: root.width
                height: root.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: metrics.text
                font: metrics.font
                textFormat: Text.PlainText
                color: Qt.rgba(root.startColor.r + (root.endColor.r - root.startColor.r) * tile.fraction,
                               root.startColor.g + (root.endColor.g - root.startColor.g) * tile.fraction,
                               root.startColor.b + (root.endColor.b - root.startColor.b) * tile.fraction,
                               root.startColor.a + (root.endColor.a - root.startColor.a) * tile.fraction)
            }
        }
    }
}
