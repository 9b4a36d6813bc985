import QtQuick
import QtQuick.Controls
import Ostrel
import Ostrel.Toolkit

// The queue's one alert: problems the user has to deal with, such as a folder without images.
Dialog {
    id: notice
    objectName: "noticeDialog"

    required property WindowModel windowModel

    title: qsTr("Notice")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(400, parent ? parent.width - 80 : 400)
    padding: 20
    topPadding: 10
    visible: windowModel.showAlert
    focus: true

    Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.black, Theme.dark ? 0.45 : 0.25)
    }

    background: Rectangle {
        radius: Theme.metrics.panelRadius
        color: Theme.controlBackground
        border.color: Theme.separator

        Shadow {
            anchors.fill: parent
            z: -1
            blur: 18
            offsetY: 6
            cornerRadius: parent.radius
            color: Theme.withAlpha(Theme.black, 0.3)
        }
    }

    header: Label {
        text: notice.title
        padding: 20
        bottomPadding: 0
        color: Theme.primary
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.headline
        font.weight: Font.Bold
    }

    Label {
        objectName: "noticeMessage"
        width: parent.width
        text: notice.windowModel.alertMessage
        color: Theme.primary
        font.family: Theme.fonts.system
        font.pixelSize: Theme.fonts.largeBody
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    footer: DialogButtonBox {
        padding: 16
        topPadding: 0
        background: null

        ProminentButton {
            id: okButton
            objectName: "noticeOkButton"
            text: qsTr("OK")
            leftPadding: 22
            rightPadding: 22
            // Modal: no window shortcut acts behind the notice. Escape stays with the dialog, which
            // closes on it.
            Keys.onShortcutOverride: event => event.accepted = event.key !== Qt.Key_Escape
            Keys.onReturnPressed: notice.reject()
            Keys.onEnterPressed: notice.reject()
            // qmllint disable
            // (Qt 6.4's type information lacks the roles of DialogButtonBox.)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            // qmllint enable
        }
    }

    // The OK button takes the keys, so that Return and Space press it.
    onOpened: okButton.forceActiveFocus()
    onRejected: windowModel.alertMessage = ""
    onClosed: windowModel.showAlert = false
}
