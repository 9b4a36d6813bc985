import QtQuick
import Ostrel.Toolkit

// A part of the status strip (a count, the preset), read out as static text.
BodyText {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
