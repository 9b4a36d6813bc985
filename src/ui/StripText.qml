import QtQuick
import Ostrel.Toolkit

// A part of the status strip (a count, the preset), read out as static text.
Text {
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
