import QtQuick
import Ostrel.Toolkit
import Ostrel.Preview

// The canvas behind the images for the chosen background style.
Rectangle {
    id: root

    required property int backgroundStyle

    color: backgroundStyle === PreviewViewModel.Light ? Theme.canvasLight : backgroundStyle === PreviewViewModel.Dark ? Theme.canvasDark : "transparent"
    Accessible.ignored: true

    CheckerboardBackground {
        anchors.fill: parent
        visible: root.backgroundStyle === PreviewViewModel.Checker
        tileSize: 10
    }
}
