/*
 * Converts an engine image to premultiplied alpha and then freezes it behind a shared pointer to
 * const, so copies of the bitmap share one set of pixels.
 */
#include "DisplayBitmap.h"

namespace ostrel {

namespace {

// Returns whether every pixel was opaque, in which case nothing changed.
bool premultiplyInPlace(std::vector<std::uint8_t>& rgba)
{
    bool opaque = true;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255)
            continue;
        opaque = false;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
    return opaque;
}

} // namespace

DisplayBitmap DisplayBitmap::fromStraightAlpha(RgbaImage image)
{
    DisplayBitmap bitmap;
    bitmap.isOpaque_ = premultiplyInPlace(image.pixels);
    bitmap.image_ = std::make_shared<const RgbaImage>(std::move(image));
    return bitmap;
}

} // namespace ostrel
