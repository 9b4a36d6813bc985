import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit

// A label with its value at the right edge. Compact rows (the quality range) are smaller and
// secondary; a secondary value (the speed) is semibold in the system font.
RowLayout {
    id: valueRow

    property alias label: labelText.text
    property alias value: valueText.text
    property bool compact: false
    property bool secondaryValue: false

    Layout.fillWidth: true

    BodyText {
        id: labelText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: valueRow.compact ? Theme.fonts.caption : Theme.fonts.body
        font.weight: valueRow.compact ? Font.Normal : Font.Medium
        color: valueRow.compact ? Theme.secondary : Theme.primary
    }
    BodyText {
        id: valueText
        font.pixelSize: valueRow.compact ? Theme.fonts.caption : Theme.fonts.body
        font.family: valueRow.secondaryValue ? Theme.fonts.system : Theme.fonts.monospaced
        font.weight: valueRow.compact || valueRow.secondaryValue ? Font.DemiBold : Font.Bold
        color: valueRow.compact || valueRow.secondaryValue ? Theme.secondary : Theme.primary
    }
}
