#pragma once

#include "engine/EngineResults.h"

#include <cstdint>

namespace ostrel::test {

// An opaque grey image for stand-in results.
RgbaImage solidImage(int width, int height);
// A successful preview of an 8×6 image; the saving is computed from the sizes unless given.
PreviewOutcome successOutcome(std::int64_t originalSize, std::int64_t compressedSize, ImageFormat format,
                              double savingsPercent = -1);

} // namespace ostrel::test
