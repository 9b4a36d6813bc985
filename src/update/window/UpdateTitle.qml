import QtQuick
import Ostrel.Toolkit

// A card's title: bold, in the rounded design.
TitleText {
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
