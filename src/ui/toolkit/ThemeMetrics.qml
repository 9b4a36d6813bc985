import QtQuick

// Sizes are in points of the original design, drawn as logical pixels.
QtObject {
    readonly property int minimumWindowWidth: 840
    readonly property int minimumWindowHeight: 560
    readonly property int mainColumnMinimumWidth: 500
    readonly property int sidebarMinimumWidth: 280
    readonly property int sidebarPreferredWidth: 310
    readonly property int sidebarMaximumWidth: 360
    readonly property int rowHeight: 44
    readonly property int smallRadius: 4
    readonly property int controlRadius: 6
    readonly property int cardRadius: 16
}
