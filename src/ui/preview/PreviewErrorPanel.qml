import QtQuick
import Ostrel.Toolkit
import Ostrel.Preview

// The last preview's error, with a way out when the quality limit was out of reach.
Rectangle {
    id: root

    required property PreviewViewModel model

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48
    radius: Theme.metrics.largePanelRadius
    color: Theme.material

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.metrics.wideSpacing

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "exclamationmark.triangle.fill"
            size: 28
            color: Theme.orange
        }
        BodyText {
            objectName: "errorMessageText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 380)
            text: root.model.errorMessage
            font.pixelSize: Theme.fonts.largeBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        ProminentButton {
            objectName: "ignoreQualityLimitButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.isQualityThresholdError
            text: qsTr("Ignore Quality Limit & Retry")
            Accessible.name: text
            onClicked: root.model.ignoreQualityLimitAndRetry()
        }
    }
}
