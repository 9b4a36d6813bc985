import QtQuick
import Ostrel.Toolkit

// The unit or sign beside a number field ("px", "%", "×").
Text {
    color: Theme.secondary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.caption
    textFormat: Text.PlainText
    Accessible.ignored: true
}
