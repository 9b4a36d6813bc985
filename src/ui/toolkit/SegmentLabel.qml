import QtQuick
import QtQuick.Templates as T
import Ostrel.Toolkit

// The label of one segment: in the accent's text colour on the chosen segment, plain otherwise.
Text {
    required property T.AbstractButton segment

    text: segment.text
    font: segment.font
    color: segment.checked ? Theme.segmentSelectedText : Theme.primary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
}
