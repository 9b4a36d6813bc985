import QtQuick
import Ostrel.Toolkit

// A button drawn as a small text link.
CardButton {
    fontSize: Theme.fonts.caption
    fontWeight: Font.Medium
    textColor: Theme.secondary
}
