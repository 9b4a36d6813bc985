import QtQuick
import Ostrel.Toolkit

// The small bold title over a figure of the savings summary.
Text {
    color: Theme.secondary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.mini
    font.bold: true
}
