import QtQuick
import Ostrel.Toolkit

// A centred, wrapping line of the card in secondary text.
Text {
    width: parent ? parent.width : implicitWidth
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    color: Theme.secondary
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
