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

    // Corner radii, smallest first
    readonly property int tinyRadius: 3
    readonly property int smallRadius: 4
    readonly property int controlRadius: 6
    readonly property int fieldRadius: 8
    readonly property int sheetRadius: 10
    readonly property int panelRadius: 12
    readonly property int largePanelRadius: 14
    readonly property int cardRadius: 16
    readonly property int tileRadius: 18
    readonly property int floatingCardRadius: 20

    // Spacing between and around controls
    readonly property int tightSpacing: 2
    readonly property int smallSpacing: 4
    readonly property int compactSpacing: 6
    readonly property int regularSpacing: 8
    readonly property int mediumSpacing: 10
    readonly property int groupSpacing: 14
    readonly property int largeSpacing: 16
    readonly property int sectionSpacing: 20
}
