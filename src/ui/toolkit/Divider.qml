import QtQuick
import Ostrel.Toolkit

// A hairline between stacked sections; vertical when it is taller than wide.
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? 1 : 0
    implicitHeight: vertical ? 0 : 1
    color: Theme.separator
}
