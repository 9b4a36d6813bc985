import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel

// A short field for a whole number. It takes digits and a leading minus only, and hands on what is
// typed as it is, so the options' validation can say what is wrong with a number out of range. While
// it has the focus it keeps what is typed ("-" or "" stay as they are); it shows the stored number
// again when the focus leaves.
TextField {
    id: field

    // The number shown; undefined shows an empty field.
    property var number
    // The number as typed; undefined when the field is empty.
    signal edited(var typed)

    Layout.preferredWidth: Theme.metrics.numberFieldWidth
    maximumLength: 7
    validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ }
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    horizontalAlignment: TextInput.AlignRight
    font.family: Theme.fonts.system
    font.pixelSize: Theme.fonts.body
    selectByMouse: true
    // An empty field or a lone minus sign is no number yet.
    onTextEdited: {
        const value = parseInt(text, 10)
        edited(isNaN(value) ? undefined : value)
    }
    onNumberChanged: if (!activeFocus) showNumber()
    onActiveFocusChanged: if (!activeFocus) showNumber()
    Component.onCompleted: showNumber()

    function showNumber() {
        text = number === undefined || number === null ? "" : String(number)
    }
}
