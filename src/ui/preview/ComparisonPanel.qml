import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Preview

// One titled panel of the side-by-side comparison.
ColumnLayout {
    id: root

    required property string title
    required property var bitmap
    required property real zoomScale
    required property int backgroundStyle
    property alias contentX: scrollView.contentX
    property alias contentY: scrollView.contentY

    spacing: Theme.metrics.regularSpacing

    BodyText {
        text: root.title
        color: Theme.secondary
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    PreviewScrollView {
        id: scrollView
        Layout.fillWidth: true
        Layout.fillHeight: true
        zoomScale: root.zoomScale
        backgroundStyle: root.backgroundStyle

        PreviewImage {
            anchors.fill: parent
            bitmap: root.bitmap
        }
    }
}
