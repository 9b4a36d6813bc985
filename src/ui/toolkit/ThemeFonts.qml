import QtQuick

// The font families of the three designs the views use, and the type scale: every text takes its size
// from one of these named styles. The design's sizes (logical pixels, the points of the original
// design) are for a 12 px body, the size of Qt's own default font (9 pt at 96 dpi); a desktop font of
// another size scales every style in proportion, body text taking the desktop's size.
QtObject {
    property string system
    property string rounded
    property string monospaced
    // The desktop font's size in logical pixels, and the points in one such pixel.
    property int desktopPixelSize: designBodySize
    property real pointsPerPixel: 0.75

    readonly property int designBodySize: 12
    readonly property real scale: desktopPixelSize / designBodySize

    // Format badges and inline markers
    readonly property int mini: scaled(9)
    // Hints and examples under a control
    readonly property int footnote: scaled(10)
    // Secondary labels, section captions, status texts
    readonly property int caption: scaled(11)
    // Controls, table cells, messages
    readonly property int body: scaled(designBodySize)
    // File names, panel headings, prominent labels
    readonly property int largeBody: scaled(13)
    // Sheet and dialog headings
    readonly property int headline: scaled(14)
    // Card titles, from the quiet one to the about window's name
    readonly property int subtitle: scaled(17)
    readonly property int title: scaled(18)
    readonly property int largeTitle: scaled(20)
    readonly property int displayTitle: scaled(21)
    // The about card's description and its feature lines, between two whole pixel sizes; a font takes
    // such a size in points only.
    readonly property real cardBodyPoints: scaledPoints(12.5)
    readonly property real cardFootnotePoints: scaledPoints(11.5)

    function scaled(designSize: int): int {
        return Math.round(designSize * scale)
    }

    function scaledPoints(designSize: real): real {
        return designSize * scale * pointsPerPixel
    }
}
