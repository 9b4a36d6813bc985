import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// Mutually exclusive segments of equal width, one per choice, each showing its label; picking one
// reports its value (an enumeration of the model). Tab reaches each segment, Space picks it.
RowLayout {
    id: root

    // Maps with "value" and "label", in order.
    required property var choices
    required property int current
    property string accessibleName
    property string helpText

    signal picked(int value)

    spacing: Theme.metrics.tightSpacing
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName
    ToolTip.visible: hover.hovered && helpText.length > 0
    ToolTip.text: helpText
    ToolTip.delay: 700

    HoverHandler {
        id: hover
    }
    ButtonGroup {
        id: group
        onClicked: button => root.picked((button as SegmentButton).value)
    }
    Repeater {
        id: segments
        model: root.choices
        onItemAdded: (index, item) => {
            group.addButton(item)
            root.showCurrent()
        }

        delegate: SegmentButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }

    onCurrentChanged: showCurrent()

    function showCurrent() {
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i) as SegmentButton
            if (segment)
                segment.checked = segment.value === current
        }
    }
}
