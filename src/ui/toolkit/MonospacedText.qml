import QtQuick
import Ostrel.Toolkit

// Figures that line up (sizes, percentages, versions): the monospaced design at the body size.
BodyText {
    font.family: Theme.fonts.monospaced
}
