import QtQuick
import Ostrel.Toolkit

// Short text on a tinted capsule (or a small rounded rectangle), in the colour of its tint.
Rectangle {
    id: root

    property alias text: label.text
    property color tint: Theme.secondary
    property real tintOpacity: Theme.badgeTintOpacity
    property alias font: label.font
    property color textColor: tint
    property real horizontalPadding: 8
    property real verticalPadding: 3
    property bool capsule: true

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    radius: capsule ? height / 2 : Theme.metrics.smallRadius
    color: Theme.withAlpha(tint, tintOpacity)

    CaptionText {
        id: label
        anchors.centerIn: parent
        color: root.textColor
    }
}
