#pragma once

#include "preview/DisplayBitmap.h"

#include <QQuickItem>
#include <QRect>
#include <QtQml/qqml.h>

#include <vector>

namespace ostrel {

// Draws a DisplayBitmap fitted into the item (aspect ratio kept, centred). The pixels go to the
// scene graph as they are, without a copy in between; an image larger than the GPU's largest
// texture is cut into tiles, so a panorama keeps its full detail at every zoom.
class PreviewImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ostrel::DisplayBitmap bitmap READ bitmap WRITE setBitmap NOTIFY bitmapChanged)
    // Largest texture side; 0 asks the GPU.
    Q_PROPERTY(int maximumTextureSize READ maximumTextureSize WRITE setMaximumTextureSize NOTIFY maximumTextureSizeChanged)
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged)

public:
    explicit PreviewImage(QQuickItem* parent = nullptr);

    DisplayBitmap bitmap() const { return bitmap_; }
    void setBitmap(const DisplayBitmap& bitmap);
    int maximumTextureSize() const { return maximumTextureSize_; }
    void setMaximumTextureSize(int size);
    // Where the image lands inside the item.
    QRectF paintedRect() const;

Q_SIGNALS:
    void bitmapChanged();
    void maximumTextureSizeChanged();
    void paintedRectChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    int textureSizeLimit() const;

    DisplayBitmap bitmap_;
    int maximumTextureSize_ = 0;
    // Read and written on the render thread while the GUI thread waits.
    bool texturesOutdated_ = true;
    std::vector<QRect> tiles_;
};

} // namespace ostrel
