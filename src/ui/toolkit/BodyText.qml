import QtQuick
import Ostrel.Toolkit

// Body text: the system design at the body size, in primary, shown as written. The other text styles
// start from it.
Text {
    color: Theme.primary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    textFormat: Text.PlainText
}
