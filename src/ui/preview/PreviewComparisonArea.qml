import QtQuick
import Ostrel.Toolkit
import Ostrel.Preview

// The space between header and footer: a loading panel, an error panel, the comparison in the
// chosen mode, or a note that the source cannot be shown.
Rectangle {
    id: root

    required property PreviewViewModel model
    readonly property int state_: model.comparisonState

    color: Theme.windowBackground

    PreviewLoadingPanel {
        objectName: "loadingPanel"
        anchors.centerIn: parent
        visible: root.state_ === PreviewViewModel.Loading
    }

    PreviewErrorPanel {
        objectName: "errorPanel"
        anchors.centerIn: parent
        visible: root.state_ === PreviewViewModel.Error
        model: root.model
    }

    // Made again for each mode, with the model handed in.
    Loader {
        id: comparison
        objectName: "comparison"

        readonly property string file: root.state_ !== PreviewViewModel.Comparison ? ""
                                     : root.model.viewMode === PreviewViewModel.SideBySide ? "SideBySideComparison.qml"
                                     : root.model.viewMode === PreviewViewModel.Toggle ? "ToggleComparison.qml" : "SplitComparison.qml"

        anchors.fill: parent
        anchors.margins: Theme.metrics.largeSpacing
        onFileChanged: {
            if (file.length > 0)
                setSource(file, { model: root.model })
            else
                source = ""
        }
    }

    BodyText {
        objectName: "unavailableText"
        anchors.centerIn: parent
        visible: root.state_ === PreviewViewModel.Unavailable
        text: qsTr("Unable to load source image")
        color: Theme.secondary
        font.pixelSize: Theme.fonts.largeBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        objectName: "updatingBadge"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.metrics.largeSpacing + Theme.metrics.wideSpacing
        visible: root.model.isLoading && root.state_ === PreviewViewModel.Comparison
        width: updatingRow.implicitWidth + 20
        height: updatingRow.implicitHeight + 10
        radius: height / 2
        color: Theme.material
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Updating...")

        Row {
            id: updatingRow
            anchors.centerIn: parent
            spacing: Theme.metrics.compactSpacing

            ActivitySpinner {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
            }
            CaptionText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Updating...")
            }
        }
    }
}
