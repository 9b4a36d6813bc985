import QtQuick
import Ostrel.Toolkit

// The faint dot between text links.
Text {
    text: "•"
    font.pixelSize: Theme.fonts.caption
    color: Theme.withAlpha(Theme.primary, 0.2)
    Accessible.ignored: true
}
