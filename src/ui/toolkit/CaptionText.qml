import QtQuick
import Ostrel.Toolkit

// A secondary label, a section caption or a status text: the caption size, in secondary.
BodyText {
    color: Theme.secondary
    font.pixelSize: Theme.fonts.caption
}
