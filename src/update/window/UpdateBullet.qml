import QtQuick
import Ostrel.Toolkit

// The faint dot between text links.
CaptionText {
    text: "•"
    color: Theme.withAlpha(Theme.primary, 0.2)
    Accessible.ignored: true
}
