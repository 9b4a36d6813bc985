#pragma once

#include "model/ImageFrames.h"

#include <cstdint>
#include <vector>

namespace ostrel {

// A displayable image: upright, 8-bit RGBA, sRGB, rows packed (stride = width * 4).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // What the file shown holds; the pixels are its first frame or page.
    ImageFrames frames{};
};

} // namespace ostrel
