import QtQuick
import Ostrel.Toolkit

// A bold, small heading over a group of settings ("PNG ENGINE (PNGQUANT)").
Text {
    color: Theme.secondary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.caption
    font.bold: true
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
