import QtQuick

// Sizes are in points of the original design, drawn as logical pixels.
QtObject {
    readonly property int minimumWindowWidth: 840
    readonly property int minimumWindowHeight: 560
    // Room for the file table's minimum columns.
    readonly property int mainColumnMinimumWidth: 570
    readonly property int sidebarMinimumWidth: 280
    // In a window narrower than compactWindowWidth the sidebar gives way, so that the names in the
    // table stay readable.
    readonly property int sidebarCompactWidth: 250
    readonly property int compactWindowWidth: 1000
    readonly property int sidebarPreferredWidth: 310
    readonly property int sidebarMaximumWidth: 360
    readonly property int rowHeight: 44
    // The drop zone's large symbol
    readonly property int heroSymbolSize: 58
    // A field for a whole number of up to five digits (a size in pixels, a percentage)
    readonly property int numberFieldWidth: 72

    // The keyboard focus ring: its stroke, and the gap between it and the control's edge.
    readonly property int focusRingWidth: 2
    readonly property int focusRingOffset: 2

    // An on/off switch: its rounded track and the round knob inside it.
    readonly property int switchTrackWidth: 34
    readonly property int switchTrackHeight: 20
    readonly property int switchKnobInset: 2
    // The preview's split line
    readonly property int splitLineWidth: 2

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
    // Between a small symbol and its text
    readonly property int symbolSpacing: 5
    readonly property int compactSpacing: 6
    // Between a list's bullet symbol and its line
    readonly property int bulletSpacing: 7
    readonly property int regularSpacing: 8
    readonly property int mediumSpacing: 10
    readonly property int wideSpacing: 12
    readonly property int groupSpacing: 14
    readonly property int largeSpacing: 16
    // The side margins of the bottom bar
    readonly property int barMargin: 18
    readonly property int sectionSpacing: 20
    // The margins of a card (the about window's)
    readonly property int cardMargin: 22
    readonly property int extraLargeSpacing: 24
}
