pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// A row of small buttons for common values; the current one is marked in the accent colour.
Row {
    id: quick

    property var values: []
    property string suffix
    property int current

    signal chosen(int value)

    spacing: Theme.metrics.compactSpacing

    Repeater {
        model: quick.values
        Button {
            id: quickButton
            required property int modelData
            readonly property bool isCurrent: modelData === quick.current
            text: modelData + quick.suffix
            padding: 3
            leftPadding: 7
            rightPadding: 7
            font.family: Theme.fonts.system
            font.pixelSize: Theme.fonts.footnote
            checked: isCurrent
            Accessible.checkable: true
            Accessible.checked: isCurrent
            contentItem: Text {
                text: quickButton.text
                font: quickButton.font
                color: quickButton.isCurrent ? Theme.blueText : Theme.secondary
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: Theme.metrics.smallRadius
                color: quickButton.isCurrent ? Theme.withAlpha(Theme.accent, 0.15) : Theme.withAlpha(Theme.secondary, 0.08)
                border.color: quickButton.isCurrent ? Theme.accentFill : Theme.controlBorder
                FocusRing {
                    shown: quickButton.visualFocus
                    controlRadius: Theme.metrics.smallRadius
                }
            }
            onClicked: quick.chosen(modelData)
        }
    }
}
