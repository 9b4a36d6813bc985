import QtQuick

// The transparency pattern behind preview images: a light wash with every other square darker.
Canvas {
    id: root

    property real tileSize: 10

    renderTarget: Canvas.Image
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onTileSizeChanged: requestPaint()
    Accessible.ignored: true

    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.fillStyle = Qt.rgba(0.9, 0.9, 0.9, 0.45)
        context.fillRect(0, 0, width, height)
        context.fillStyle = Qt.rgba(0.65, 0.65, 0.65, 0.35)
        const columns = Math.ceil(width / tileSize)
        const rows = Math.ceil(height / tileSize)
        for (let row = 0; row < rows; ++row) {
            for (let column = (row + 1) % 2; column < columns; column += 2)
                context.fillRect(column * tileSize, row * tileSize, tileSize, tileSize)
        }
    }
}
