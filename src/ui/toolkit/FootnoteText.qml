import QtQuick
import Ostrel.Toolkit

// A hint or an example under a control: the footnote size, in secondary.
BodyText {
    color: Theme.secondary
    font.pixelSize: Theme.fonts.footnote
}
