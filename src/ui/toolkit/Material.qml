import QtQuick
import Ostrel.Toolkit

// Stand-in for a translucent bar material: the window colour, slightly see-through, with a hairline
// on the edge that meets the content.
Rectangle {
    property bool hairlineOnTop: true

    color: Theme.material

    Rectangle {
        width: parent.width
        height: 1
        y: parent.hairlineOnTop ? 0 : parent.height - 1
        color: Theme.separator
    }
}
