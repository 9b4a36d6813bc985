#pragma once

#include "engine/RgbaImage.h"

#include <QMetaType>
#include <QObject>

#include <cstdint>
#include <memory>

namespace ostrel {

// An image for the screen, shared without copying between the model, QML and the scene graph.
// The pixels are RGBA with premultiplied alpha, which is what the scene graph draws directly;
// `isOpaque` tells that every pixel has alpha 255.
class DisplayBitmap {
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int height READ height)

public:
    DisplayBitmap() = default;
    // Takes the engine's straight-alpha image and premultiplies it in place.
    static DisplayBitmap fromStraightAlpha(RgbaImage image);

    bool isNull() const { return !image_; }
    int width() const { return image_ ? image_->width : 0; }
    int height() const { return image_ ? image_->height : 0; }
    bool isOpaque() const { return isOpaque_; }
    // What the file shown holds; the pixels are its first frame or page.
    ImageFrames frames() const { return image_ ? image_->frames : ImageFrames{}; }
    const std::uint8_t* pixels() const { return image_ ? image_->pixels.data() : nullptr; }
    std::size_t bytesPerLine() const { return static_cast<std::size_t>(width()) * 4; }
    // Keeps the pixels alive for as long as the holder lives.
    std::shared_ptr<const RgbaImage> storage() const { return image_; }

    friend bool operator==(const DisplayBitmap& a, const DisplayBitmap& b) { return a.image_ == b.image_; }

private:
    std::shared_ptr<const RgbaImage> image_;
    bool isOpaque_ = true;
};

} // namespace ostrel

Q_DECLARE_METATYPE(ostrel::DisplayBitmap)
