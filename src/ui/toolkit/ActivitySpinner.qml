pragma ComponentBehavior: Bound

import QtQuick
import Ostrel.Toolkit

// Shows that work goes on: a ring of dots, fading round the ring, turned a step at a time by the
// shared spinner clock. The window redraws for it only on the clock's steps, and not at all while
// the spinner is hidden or stopped.
Item {
    id: root

    property bool running: true
    property color color: Theme.secondary
    readonly property bool spinning: running && visible

    implicitWidth: 16
    implicitHeight: 16
    Accessible.role: Accessible.Indicator

    onSpinningChanged: SpinnerClock.setShown(root, spinning)
    Component.onCompleted: SpinnerClock.setShown(root, spinning)

    Item {
        anchors.fill: parent
        visible: root.running
        rotation: root.spinning ? SpinnerClock.step * 360 / SpinnerClock.stepsPerTurn : 0

        Repeater {
            model: SpinnerClock.stepsPerTurn

            Rectangle {
                id: dot

                required property int index
                readonly property real angle: 2 * Math.PI * dot.index / SpinnerClock.stepsPerTurn
                readonly property real orbit: (Math.min(root.width, root.height) - dot.width) / 2

                width: Math.max(2, Math.min(root.width, root.height) / 4.5)
                height: dot.width
                radius: dot.width / 2
                color: root.color
                opacity: 0.2 + 0.8 * dot.index / (SpinnerClock.stepsPerTurn - 1)
                x: root.width / 2 - dot.width / 2 + dot.orbit * Math.sin(dot.angle)
                y: root.height / 2 - dot.height / 2 - dot.orbit * Math.cos(dot.angle)
            }
        }
    }
}
