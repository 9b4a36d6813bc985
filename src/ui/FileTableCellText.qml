import QtQuick
import Ostrel.Toolkit

// A table cell's single line in the monospaced design.
Text {
    anchors.verticalCenter: parent.verticalCenter
    font.family: Theme.fonts.monospaced
    font.pixelSize: Theme.fonts.body
    textFormat: Text.PlainText
    elide: Text.ElideRight
}
