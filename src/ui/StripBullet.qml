import QtQuick
import Ostrel.Toolkit

// The faint dot between the parts of the status strip.
Text {
    text: "•"
    color: Theme.tertiary
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    Accessible.ignored: true
}
