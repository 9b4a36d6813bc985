pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ostrel

// Push buttons of equal width side by side, one per choice, the current one shown pressed; picking
// one reports its value (an enumeration of the model). Tab reaches each button, Space picks it.
Row {
    id: segments

    // Maps with "value" and "label", in order.
    property var choices: []
    property int current

    signal picked(int value)

    Accessible.role: Accessible.Grouping

    Repeater {
        model: segments.choices
        Button {
            required property var modelData
            readonly property bool isCurrent: modelData.value === segments.current
            width: segments.width / Math.max(segments.choices.length, 1)
            text: modelData.label
            // Shown pressed from the model's value, so a refused pick never looks taken.
            checked: isCurrent
            autoExclusive: true
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.body
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: isCurrent
            onClicked: segments.picked(modelData.value)
        }
    }
}
