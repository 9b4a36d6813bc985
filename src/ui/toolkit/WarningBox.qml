import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit

// A warning on a faint orange ground with its symbol.
Rectangle {
    id: warningBox

    property alias text: warningText.text
    property real symbolSize: 11

    Layout.fillWidth: true
    implicitHeight: warningRow.implicitHeight + 2 * Theme.metrics.regularSpacing
    radius: Theme.metrics.controlRadius
    color: Theme.withAlpha(Theme.orange, 0.1)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: warningRow
        anchors.fill: parent
        anchors.margins: Theme.metrics.regularSpacing
        spacing: Theme.metrics.compactSpacing
        Symbol {
            Layout.alignment: Qt.AlignTop
            symbol: "exclamationmark.triangle.fill"
            size: warningBox.symbolSize
            color: Theme.orange
        }
        CaptionText {
            id: warningText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            wrapMode: Text.Wrap
        }
    }
}
