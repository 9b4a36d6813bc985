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
    // False shows the symbol alone (the title stays its accessible name and the help text its tip),
    // for a bar too narrow for every title.
    property bool showsTitle: true
    // The width with the title shown, whether it is shown or not.
    readonly property real labelledWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                                   leftPadding + rightPadding
                                                   + (symbol.length > 0 ? SymbolMap.glyphSize(fontSize) : 0)
                                                   + (symbol.length > 0 && text.length > 0 ? spacing : 0)
                                                   + titleMetrics.advanceWidth)
    // Without its title as narrow as its symbol: the style's background asks for a wider button.
    implicitWidth: Math.max(showsTitle ? implicitBackgroundWidth + leftInset + rightInset : 0,
                            implicitContentWidth + leftPadding + rightPadding)
    spacing: Theme.metrics.symbolSpacing

    font.family: Theme.fonts.system
    font.pixelSize: fontSize
    font.weight: fontWeight

    ToolTip.visible: hovered && helpText.length > 0
    ToolTip.text: helpText
    ToolTip.delay: 700
    Accessible.name: text
    Accessible.description: helpText

    TextMetrics {
        id: titleMetrics
        font: root.font
        text: root.text
    }

    FocusRing {
        shown: root.visualFocus
    }

    contentItem: Row {
        spacing: root.showsTitle && root.text.length > 0 && root.symbol.length > 0 ? root.spacing : 0

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.symbol
            size: root.fontSize
            color: root.textColor
            visible: root.symbol.length > 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsTitle
            text: root.text
            font: root.font
            color: root.textColor
            textFormat: Text.PlainText
        }
    }
}
