import QtQuick
import QtQuick.Controls

// Shows a help text while the pointer rests on its parent, also when the parent is disabled (a
// disabled control gets no hover of its own, yet its help text says why it is disabled).
HoverHandler {
    id: hover

    property string text

    readonly property ToolTip tip: ToolTip {
        parent: hover.parent
        visible: hover.hovered && hover.text.length > 0
        text: hover.text
        delay: 700
    }
}
