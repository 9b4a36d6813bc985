import QtQuick
import Ostrel.Toolkit
import Ostrel.Update

// The floating update panel: frameless, above other windows, transparent around its card (the card
// draws its own shadow) where the screen can blend, opaque where it cannot (an X server without a
// compositor would show the transparent parts black), moved by dragging anywhere on it. It is modal: while it shows, the other
// windows take no input, so nothing starts a run or quits under an update.
Window {
    id: root

    required property UpdateManager manager
    required property bool canBlend

    title: qsTr("Ostrel Compressor Update")
    width: 440
    height: Math.max(390, modal.implicitHeight)
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    modality: Qt.ApplicationModal
    color: canBlend ? "transparent" : Theme.windowBackground

    // Closing it from the window system is a dismissal, except while installing, when nothing may stop
    // the hand-off.
    onClosing: close => {
        if (manager.stage === UpdateManager.Installing)
            close.accepted = false
        else
            manager.dismiss()
    }

    DragHandler {
        target: null
        onActiveChanged: if (active) root.startSystemMove()
    }

    UpdateModalView {
        id: modal
        anchors.centerIn: parent
        width: 440
        manager: root.manager
    }
}
