import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// A plain button of the update card: no platform bezel; its look is its label and, when given, a
// filled shape behind it (a colour, or a two-colour gradient from the top-leading corner).
Button {
    id: root

    property string symbol
    property real fontSize: Theme.fonts.body
    property int fontWeight: Font.Bold
    property color textColor: Theme.white
    property var gradientColors: []
    property color fillColor: "transparent"
    property real cornerRadius: Theme.metrics.sheetRadius
    property bool capsule: false
    property color shadowColor: "transparent"
    property real shadowBlur: 0
    property real shadowOffsetY: 0

    readonly property real shapeRadius: capsule ? height / 2 : cornerRadius

    padding: 0
    hoverEnabled: true
    font.family: Theme.fonts.system
    font.pixelSize: fontSize
    font.weight: fontWeight
    opacity: down ? 0.75 : 1

    // No ids inside: the control creates its content items lazily.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: root.symbol.length > 0 ? 8 : 0

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol.length > 0
                symbol: root.symbol
                size: root.fontSize
                color: root.textColor
                font.weight: root.fontWeight
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.textColor
                textFormat: Text.PlainText
            }
        }
    }

    background: Item {
        Shadow {
            anchors.fill: parent
            visible: root.shadowBlur > 0
            blur: root.shadowBlur
            offsetY: root.shadowOffsetY
            color: root.shadowColor
            cornerRadius: root.shapeRadius
        }
        RoundedShape {
            anchors.fill: parent
            radius: root.shapeRadius
            gradientColors: root.gradientColors
            fillColor: root.fillColor
        }
        // Keyboard focus shows as a ring, since the buttons have no bezel of their own.
        FocusRing {
            shown: root.visualFocus
            controlRadius: root.shapeRadius
        }
    }
}
