import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// A switch with its label after it, as wide as its column: a rounded track, accent-filled when on, with
// a round knob at the end that stands for the state.
Switch {
    id: settingSwitch

    Layout.fillWidth: true
    Accessible.name: text
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    padding: 0
    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: Theme.metrics.switchTrackWidth
        implicitHeight: Theme.metrics.switchTrackHeight
        x: settingSwitch.leftPadding
        y: (settingSwitch.height - height) / 2
        radius: height / 2
        color: settingSwitch.checked ? Theme.switchTrackOn : Theme.switchTrackOff
        border.width: settingSwitch.checked ? 0 : 1
        border.color: Theme.controlBorder
        opacity: settingSwitch.enabled ? 1 : 0.5

        Rectangle {
            objectName: "switchKnob"
            readonly property real inset: Theme.metrics.switchKnobInset
            x: settingSwitch.checked ? parent.width - width - inset : inset
            y: inset
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            color: Theme.switchKnob
            border.width: 0.5
            border.color: Theme.switchKnobBorder
        }
        FocusRing {
            shown: settingSwitch.visualFocus
            controlRadius: parent.height / 2
        }
    }
    contentItem: Text {
        leftPadding: settingSwitch.indicator.width + Theme.metrics.compactSpacing
        text: settingSwitch.text
        font: settingSwitch.font
        color: Theme.primary
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
