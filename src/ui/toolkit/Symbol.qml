import QtQuick
import Ostrel.Toolkit

// A designed symbol by name, drawn from the bundled icon font.
Text {
    property string symbol
    // Point size of the text the symbol stands beside.
    property real size: 13

    text: SymbolMap.glyph(symbol)
    font.family: SymbolMap.fontFamily
    font.pixelSize: SymbolMap.glyphSize(size)
    color: Theme.primary
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
