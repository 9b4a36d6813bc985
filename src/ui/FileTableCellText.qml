import QtQuick
import Ostrel.Toolkit

// A table cell's single line in the monospaced design.
MonospacedText {
    anchors.verticalCenter: parent.verticalCenter
    elide: Text.ElideRight
}
