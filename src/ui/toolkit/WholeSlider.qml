import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.Toolkit

// A slider over whole numbers; a dragged value is truncated toward zero before it is written.
Slider {
    id: slider

    property int boundValue
    property int pageStep: 10

    signal edited(int value)

    Layout.fillWidth: true
    stepSize: 1
    snapMode: Slider.SnapAlways
    value: boundValue
    Accessible.onIncreaseAction: edited(Math.min(to, boundValue + stepSize))
    Accessible.onDecreaseAction: edited(Math.max(from, boundValue - stepSize))
    // Home and End go to the ends, Page Up and Page Down take a larger step; each writes once, as a drag does.
    Keys.onPressed: event => {
        const target = keyTarget(event.key)
        if (target === null)
            return
        edited(Math.trunc(target))
        event.accepted = true
    }
    FocusRing {
        shown: slider.visualFocus
        controlRadius: Theme.metrics.smallRadius
    }
    onMoved: {
        edited(Math.trunc(value))
        // The model may store another value (the quality range keeps min ≤ max): show what it kept.
        value = Qt.binding(() => slider.boundValue)
    }

    function keyTarget(key) {
        switch (key) {
        case Qt.Key_Home:
            return from
        case Qt.Key_End:
            return to
        case Qt.Key_PageUp:
            return Math.min(to, boundValue + pageStep)
        case Qt.Key_PageDown:
            return Math.max(from, boundValue - pageStep)
        default:
            return null
        }
    }
}
