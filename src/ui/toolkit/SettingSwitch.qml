import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// A switch with its label after it, as wide as its column.
Switch {
    id: settingSwitch

    Layout.fillWidth: true
    Accessible.name: text
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    padding: 0
    contentItem: Text {
        leftPadding: settingSwitch.indicator.width + Theme.metrics.compactSpacing
        text: settingSwitch.text
        font: settingSwitch.font
        color: Theme.primary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
