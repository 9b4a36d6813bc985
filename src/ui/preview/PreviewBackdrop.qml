import QtQuick
import Ostrel

// The canvas behind the images for the chosen background style.
Rectangle {
    id: root

    required property string backgroundStyle

    color: backgroundStyle === "Light" ? "#ffffff" : backgroundStyle === "Dark" ? Qt.rgba(0.12, 0.12, 0.12, 1) : "transparent"
    Accessible.ignored: true

    CheckerboardBackground {
        anchors.fill: parent
        visible: root.backgroundStyle === "Checker"
        tileSize: 10
    }
}
