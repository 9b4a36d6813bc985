#pragma once

#include <algorithm>

namespace ostrel {

// The closed range a whole-number parameter may take.
struct ParameterRange {
    int minimum;
    int maximum;

    constexpr int clamped(int value) const { return std::clamp(value, minimum, maximum); }
    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
};

// The one table of the compression parameters' ranges: the sidebar's and the preview's sliders, the
// command line and the engines' clamps all take them from here.
namespace parameterRanges {

// Quality of the lossy encoders (JPEG, HEIC, AVIF) in percent. Below 10 the encoders' output is
// unusable, so the engine encodes anything lower at 10: no control offers what would not happen.
inline constexpr ParameterRange lossyQuality{10, 100};
// Largest palette of a quantized PNG.
inline constexpr ParameterRange colors{2, 256};
// The quantizer's speed, 1 (best) to 10 (fastest).
inline constexpr ParameterRange speed{1, 10};
// Either bound of the PNG quality range in percent; a minimum of 0 accepts any result.
inline constexpr ParameterRange pngQuality{0, 100};
// The preview's one PNG quality, the top of the range it tries; the bottom is derived from it and
// never falls below this range's minimum.
inline constexpr ParameterRange previewPngQuality{10, 100};
// A resize limit in pixels (long edge, largest width or height).
inline constexpr ParameterRange resizeDimension{1, 65535};
// A resize by scale, in percent; results are never enlarged.
inline constexpr ParameterRange resizePercent{1, 100};

} // namespace parameterRanges

} // namespace ostrel
