import QtQuick
import Ostrel.Toolkit

// A card's title: bold, in the rounded design.
Text {
    font.family: Theme.fonts.rounded
    font.pixelSize: Theme.fonts.title
    font.bold: true
    color: Theme.primary
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
