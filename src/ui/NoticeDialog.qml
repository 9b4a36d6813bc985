import QtQuick
import QtQuick.Controls
import Ostrel

// The queue's one alert: problems the user has to deal with, such as a folder without images.
Dialog {
    objectName: "noticeDialog"

    title: "Notice"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, parent ? parent.width - 80 : 420)
    visible: CompressionQueue.showAlert

    Label {
        objectName: "noticeMessage"
        width: parent.width
        text: CompressionQueue.alertMessage
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    footer: DialogButtonBox {
        Button {
            objectName: "noticeOkButton"
            text: "OK"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    onRejected: CompressionQueue.alertMessage = ""
    onClosed: CompressionQueue.showAlert = false
}
