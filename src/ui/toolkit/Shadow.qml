pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// A soft shadow to place behind a shape of the same geometry. The software renderer runs no shader
// effects, so there a few widening translucent outlines stand in for the blur.
Item {
    id: root

    property real blur: 10
    property real offsetX: 0
    property real offsetY: 4
    property color color: Qt.rgba(0, 0, 0, 0.3)
    property real cornerRadius: 0

    readonly property bool accelerated: GraphicsInfo.api !== GraphicsInfo.Software

    RectangularGlow {
        visible: root.accelerated
        x: root.offsetX
        y: root.offsetY
        width: root.width
        height: root.height
        glowRadius: root.blur / 2
        spread: 0.1
        color: root.color
        cornerRadius: root.cornerRadius + glowRadius
    }

    Repeater {
        model: root.accelerated ? 0 : 3
        Rectangle {
            required property int index
            readonly property real grow: (index + 1) * root.blur / 6
            x: root.offsetX - grow
            y: root.offsetY - grow
            width: root.width + 2 * grow
            height: root.height + 2 * grow
            radius: root.cornerRadius + grow
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a / 3)
        }
    }
}
