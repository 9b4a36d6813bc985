import QtQuick
import Ostrel.Toolkit

// The small bold title over a figure of the savings summary.
CaptionText {
    font.pixelSize: Theme.fonts.mini
    font.bold: true
}
