import QtQuick

// The font families of the three designs the views use, and the type scale: every text takes its size
// from one of these named styles (logical pixels, the points of the original design).
QtObject {
    property string system
    property string rounded
    property string monospaced

    // Format badges and inline markers
    readonly property int mini: 9
    // Hints and examples under a control
    readonly property int footnote: 10
    // Secondary labels, section captions, status texts
    readonly property int caption: 11
    // Controls, table cells, messages
    readonly property int body: 12
    // File names, panel headings, prominent labels
    readonly property int largeBody: 13
    // Sheet and dialog headings
    readonly property int headline: 14
    // Card titles, from the quiet one to the about window's name
    readonly property int subtitle: 17
    readonly property int title: 18
    readonly property int largeTitle: 20
    readonly property int displayTitle: 21
}
