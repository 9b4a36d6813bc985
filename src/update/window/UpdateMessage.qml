import QtQuick
import Ostrel.Toolkit

// A centred, wrapping line of the card in secondary text.
BodyText {
    width: parent ? parent.width : implicitWidth
    color: Theme.secondary
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
