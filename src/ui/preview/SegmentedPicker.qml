import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// Mutually exclusive segments of equal width, one per value, each showing its value; picking one
// reports it. Tab reaches each segment, Space picks it.
RowLayout {
    id: root

    required property var values
    required property string current
    property string accessibleName
    property string helpText

    signal picked(string value)

    spacing: 0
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
        onClicked: button => root.picked(button.text)
    }
    Repeater {
        id: segments
        model: root.values
        onItemAdded: (index, item) => {
            group.addButton(item)
            root.showCurrent()
        }

        delegate: Button {
            required property string modelData

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: modelData
            checkable: true
            // The chosen segment in the accent colour, plain to see in light and dark.
            highlighted: checked
            leftPadding: 4
            rightPadding: 4
            font.family: Theme.fonts.system
            font.pixelSize: 11
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData
        }
    }

    onCurrentChanged: showCurrent()

    function showCurrent() {
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i) as Button
            if (segment)
                segment.checked = segment.text === current
        }
    }
}
