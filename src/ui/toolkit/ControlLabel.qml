import QtQuick
import Ostrel.Toolkit

// The plain label of a control.
Text {
    color: Theme.primary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    textFormat: Text.PlainText
}
