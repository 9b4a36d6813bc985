import QtQuick
import QtQuick.Shapes

// A rounded rectangle or circle that can be filled with a colour or a two-colour linear gradient and
// bordered inside its edge with a solid or dashed line.
Shape {
    id: root

    enum Direction { Diagonal, Vertical, Horizontal }

    property real radius: Theme.metrics.fieldRadius
    property color fillColor: "transparent"
    // [start, end]; when set it replaces fillColor
    property var gradientColors: []
    property int gradientDirection: RoundedShape.Diagonal
    property color strokeColor: "transparent"
    property real strokeWidth: 0
    property bool dashed: false
    property real dashLength: 8
    property real gapLength: 6

    readonly property real inset: strokeWidth / 2
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2 - inset, height / 2 - inset))
    readonly property real innerLeft: inset
    readonly property real innerTop: inset
    readonly property real innerRight: width - inset
    readonly property real innerBottom: height - inset

    antialiasing: true
    // The geometry renderer of the accelerated backends does not smooth edges; multisample its layer.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4

    readonly property LinearGradient linearGradient: LinearGradient {
        x1: 0
        y1: 0
        x2: root.gradientDirection === RoundedShape.Vertical ? 0 : root.width
        y2: root.gradientDirection === RoundedShape.Horizontal ? 0 : root.height
        GradientStop { position: 0; color: root.gradientColors.length === 2 ? root.gradientColors[0] : "transparent" }
        GradientStop { position: 1; color: root.gradientColors.length === 2 ? root.gradientColors[1] : "transparent" }
    }

    ShapePath {
        // The accelerated renderer of Qt 6.4 draws no fill when the fill colour is transparent, even with
        // a gradient set; the gradient replaces the colour anyway.
        fillColor: root.gradientColors.length === 2 ? "white" : root.fillColor
        fillGradient: root.gradientColors.length === 2 ? linearGradient : null
        strokeColor: root.strokeWidth > 0 ? root.strokeColor : "transparent"
        strokeWidth: root.strokeWidth > 0 ? root.strokeWidth : -1
        strokeStyle: root.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        // Dash lengths are given in points; ShapePath counts them in stroke widths.
        dashPattern: [root.dashLength / Math.max(root.strokeWidth, 0.01), root.gapLength / Math.max(root.strokeWidth, 0.01)]
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.RoundJoin

        startX: root.innerLeft + root.cornerRadius
        startY: root.innerTop
        PathLine { x: root.innerRight - root.cornerRadius; y: root.innerTop }
        PathArc { x: root.innerRight; y: root.innerTop + root.cornerRadius; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
        PathLine { x: root.innerRight; y: root.innerBottom - root.cornerRadius }
        PathArc { x: root.innerRight - root.cornerRadius; y: root.innerBottom; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
        PathLine { x: root.innerLeft + root.cornerRadius; y: root.innerBottom }
        PathArc { x: root.innerLeft; y: root.innerBottom - root.cornerRadius; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
        PathLine { x: root.innerLeft; y: root.innerTop + root.cornerRadius }
        PathArc { x: root.innerLeft + root.cornerRadius; y: root.innerTop; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
    }
}
