import QtQuick
import Ostrel.Toolkit

// One of a table row's icon buttons: a 24 × 22 frame that is clickable all over, with its help text
// shown even while the button is disabled.
Item {
    id: root

    property alias symbol: button.symbol
    property alias accessibleName: button.text
    property string helpText
    property color symbolColor: Theme.primary
    property bool available: true

    signal clicked()

    implicitWidth: 24
    implicitHeight: 22

    SymbolButton {
        id: button
        anchors.fill: parent
        flat: true
        padding: 0
        fontSize: Theme.fonts.body
        enabled: root.available
        opacity: root.available ? 1 : 0.35
        focusPolicy: Qt.NoFocus
        // The title is the accessible name only; the frame shows the symbol alone, centred.
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                symbol: button.symbol
                size: 12
                color: root.symbolColor
            }
        }
        background: Rectangle {
            radius: Theme.metrics.smallRadius
            color: button.down ? Theme.withAlpha(Theme.primary, 0.12)
                 : button.hovered ? Theme.withAlpha(Theme.primary, 0.06) : "transparent"
        }
        Accessible.description: root.helpText
        onClicked: root.clicked()
    }
    HelpTip {
        text: root.helpText
    }
}
