import QtQuick
import Ostrel

// A card's title: bold, in the rounded design.
Text {
    font.family: DesktopFonts.roundedFamily
    font.pixelSize: 18
    font.bold: true
    color: Theme.primary
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
