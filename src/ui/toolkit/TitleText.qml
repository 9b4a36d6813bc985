import QtQuick
import Ostrel.Toolkit

// A title: bold, in the rounded design, at the title size unless a larger or smaller one is asked for.
BodyText {
    font.family: Theme.fonts.rounded
    font.pixelSize: Theme.fonts.title
    font.bold: true
}
