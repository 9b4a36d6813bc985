import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// A button labelled with a designed symbol and a title, with an optional help text shown on hover.
Button {
    id: root

    property string symbol
    property string helpText
    property real fontSize: Theme.fonts.largeBody
    property int fontWeight: Font.Normal
    property color textColor: flat ? palette.windowText : palette.buttonText
    spacing: Theme.metrics.symbolSpacing

    font.family: Theme.fonts.system
    font.pixelSize: fontSize
    font.weight: fontWeight

    ToolTip.visible: hovered && helpText.length > 0
    ToolTip.text: helpText
    ToolTip.delay: 700
    Accessible.name: text
    Accessible.description: helpText

    FocusRing {
        shown: root.visualFocus
    }

    contentItem: Row {
        spacing: root.text.length > 0 && root.symbol.length > 0 ? root.spacing : 0

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.symbol
            size: root.fontSize
            color: root.textColor
            visible: root.symbol.length > 0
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
