import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A slider over whole numbers; a dragged value is truncated toward zero before it is written.
Slider {
    id: slider

    property int boundValue

    signal edited(int value)

    Layout.fillWidth: true
    stepSize: 1
    snapMode: Slider.SnapAlways
    value: boundValue
    Accessible.onIncreaseAction: edited(Math.min(to, boundValue + 1))
    Accessible.onDecreaseAction: edited(Math.max(from, boundValue - 1))
    onMoved: {
        edited(Math.trunc(value))
        // The model may store another value (the quality range keeps min ≤ max): show what it kept.
        value = Qt.binding(() => slider.boundValue)
    }
}
