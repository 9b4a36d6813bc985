#include "PreviewImage.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <limits>
#include <memory>

namespace ostrel {

namespace {

// What every GPU we run on offers when it cannot be asked.
constexpr int assumedTextureSizeLimit = 4096;

// Full-width strips are contiguous rows of the bitmap, so they reach the GPU without a copy; only
// an image wider than the limit needs a grid, whose tiles are copied one at a time while uploading.
std::vector<QRect> tilesOf(int width, int height, int limit)
{
    const int tileWidth = std::min(width, limit);
    const int tileHeight = std::min(height, limit);
    std::vector<QRect> tiles;
    for (int y = 0; y < height; y += tileHeight)
        for (int x = 0; x < width; x += tileWidth)
            tiles.emplace_back(x, y, std::min(tileWidth, width - x), std::min(tileHeight, height - y));
    return tiles;
}

// A view of part of the bitmap that keeps the pixels alive for as long as the image lives.
QImage tileImage(const DisplayBitmap& bitmap, const QRect& tile)
{
    using Storage = std::shared_ptr<const RgbaImage>;
    const auto bytesPerLine = bitmap.bytesPerLine();
    const std::uint8_t* first = bitmap.pixels() + tile.y() * bytesPerLine + static_cast<std::size_t>(tile.x()) * 4;
    return QImage(
        first, tile.width(), tile.height(), static_cast<qsizetype>(bytesPerLine),
        bitmap.isOpaque() ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied,
        [](void* storage) { delete static_cast<Storage*>(storage); }, new Storage(bitmap.storage()));
}

void deleteChildNodes(QSGNode* node)
{
    while (QSGNode* child = node->firstChild()) {
        node->removeChildNode(child);
        delete child;
    }
}

} // namespace

PreviewImage::PreviewImage(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void PreviewImage::setBitmap(const DisplayBitmap& bitmap)
{
    if (bitmap_ == bitmap)
        return;
    bitmap_ = bitmap;
    texturesOutdated_ = true;
    Q_EMIT bitmapChanged();
    Q_EMIT paintedRectChanged();
    update();
}

void PreviewImage::setMaximumTextureSize(int size)
{
    if (maximumTextureSize_ == size)
        return;
    maximumTextureSize_ = size;
    texturesOutdated_ = true;
    Q_EMIT maximumTextureSizeChanged();
    update();
}

QRectF PreviewImage::paintedRect() const
{
    if (bitmap_.isNull() || width() <= 0 || height() <= 0)
        return {};
    const double scale = std::min(width() / bitmap_.width(), height() / bitmap_.height());
    const double w = bitmap_.width() * scale;
    const double h = bitmap_.height() * scale;
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

void PreviewImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        Q_EMIT paintedRectChanged();
        update();
    }
}

int PreviewImage::textureSizeLimit() const
{
    if (maximumTextureSize_ > 0)
        return maximumTextureSize_;
    if (window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return std::numeric_limits<int>::max();
    // The OpenGL context is current on the render thread while items are synchronised.
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        GLint size = 0;
        context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        if (size > 0)
            return size;
    }
    return assumedTextureSizeLimit;
}

QSGNode* PreviewImage::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const QRectF painted = paintedRect();
    if (painted.isEmpty()) {
        delete oldNode;
        texturesOutdated_ = true;
        return nullptr;
    }
    QSGNode* root = oldNode ? oldNode : new QSGNode;
    if (texturesOutdated_ || !oldNode) {
        deleteChildNodes(root);
        tiles_ = tilesOf(bitmap_.width(), bitmap_.height(), textureSizeLimit());
        for (const QRect& tile : tiles_) {
            QSGImageNode* node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(tileImage(bitmap_, tile)));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            // Fit shows a large photo many times smaller; mipmaps keep it from shimmering.
            node->setMipmapFiltering(QSGTexture::Linear);
            root->appendChildNode(node);
        }
        texturesOutdated_ = false;
    }
    const double scale = painted.width() / bitmap_.width();
    QSGNode* child = root->firstChild();
    for (const QRect& tile : tiles_) {
        static_cast<QSGImageNode*>(child)->setRect(painted.x() + tile.x() * scale, painted.y() + tile.y() * scale,
                                                   tile.width() * scale, tile.height() * scale);
        child = child->nextSibling();
    }
    return root;
}

} // namespace ostrel
