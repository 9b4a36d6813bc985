import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// A short field for a whole number. It takes digits and a leading minus only, and hands on what is
// typed as it is, so the options' validation can say what is wrong with a number out of range. While
// it has the focus it keeps what is typed ("-" or "" stay as they are); it shows the stored number
// again when the focus leaves, except that a field the user emptied stays empty until the number
// changes elsewhere.
TextField {
    id: field

    // The number shown; undefined shows an empty field.
    property var number
    // What the field holds cannot be used; the frame turns red.
    property bool invalid: false
    property bool emptiedByUser: false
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
    color: Theme.primary
    background: FieldFrame {
        field: field
        invalid: field.invalid
    }
    // An empty field or a lone minus sign is no number yet.
    onTextEdited: {
        emptiedByUser = text.length === 0
        const value = parseInt(text, 10)
        edited(isNaN(value) ? undefined : value)
    }
    onNumberChanged: if (!activeFocus) {
        emptiedByUser = false
        showNumber()
    }
    onActiveFocusChanged: if (!activeFocus) showNumber()
    Component.onCompleted: showNumber()

    function showNumber() {
        if (!emptiedByUser)
            text = number === undefined || number === null ? "" : String(number)
    }
}
