import QtQuick
import Ostrel.Toolkit

// The faint dot between the parts of the status strip.
BodyText {
    text: "•"
    color: Theme.tertiary
    Accessible.ignored: true
}
