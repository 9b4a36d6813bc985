#pragma once

#include "Translatable.h"

#include <algorithm>
#include <span>

namespace ostrel {

// What a whole-number parameter may take and how the controls offer it.
struct ParameterRange {
    int minimum;
    int maximum;
    // The slider's step.
    int step = 1;
    // The values offered as buttons beside the slider; none for most.
    std::span<const int> quickPicks = {};
    // The parameter's name as the settings show it; the Qt side translates it in context "Parameter".
    const char* label = "";

    constexpr int clamped(int value) const { return std::clamp(value, minimum, maximum); }
    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
};

// The one table of the compression parameters: the sidebar's and the preview's sliders, fields and
// quick picks (through the QML singleton Parameters), the command line, the options' messages and
// the engines' clamps all take them from here.
namespace parameterRanges {

inline constexpr int lossyQualityPicks[] = {55, 70, 78, 85, 92};
inline constexpr int colorPicks[] = {16, 32, 64, 128, 256};

// Quality of the lossy encoders (JPEG, HEIC, AVIF) in percent. Below 10 the encoders' output is
// unusable, so the engine encodes anything lower at 10: no control offers what would not happen.
inline constexpr ParameterRange lossyQuality{.minimum = 10, .maximum = 100, .quickPicks = lossyQualityPicks,
                                             .label = OSTREL_TRANSLATE_NOOP("Parameter", "Compression Quality")};
// Largest palette of a quantized PNG.
inline constexpr ParameterRange colors{.minimum = 2, .maximum = 256, .quickPicks = colorPicks,
                                       .label = OSTREL_TRANSLATE_NOOP("Parameter", "Palette Colors")};
// The quantizer's speed, from the minimum (best) to the maximum (fastest).
inline constexpr ParameterRange speed{.minimum = 1, .maximum = 10,
                                      .label = OSTREL_TRANSLATE_NOOP("Parameter", "PNG Compression Speed")};
// The bounds of the PNG quality range in percent; a minimum of 0 accepts any result.
inline constexpr ParameterRange minQuality{.minimum = 0, .maximum = 100,
                                           .label = OSTREL_TRANSLATE_NOOP("Parameter", "Min Quality")};
inline constexpr ParameterRange maxQuality{.minimum = 0, .maximum = 100,
                                           .label = OSTREL_TRANSLATE_NOOP("Parameter", "Max Quality")};
// The preview's one PNG quality, the top of the range it tries; the bottom is derived from it and
// never falls below this range's minimum.
inline constexpr ParameterRange previewPngQuality{.minimum = 10, .maximum = 100,
                                                  .label = OSTREL_TRANSLATE_NOOP("Parameter", "Maximum Quality")};
// The resize limits in pixels: the long edge, the largest width and height.
inline constexpr ParameterRange resizeLongEdge{.minimum = 1, .maximum = 65535,
                                               .label = OSTREL_TRANSLATE_NOOP("Parameter", "Long edge")};
inline constexpr ParameterRange resizeMaxWidth{.minimum = 1, .maximum = 65535,
                                               .label = OSTREL_TRANSLATE_NOOP("Parameter", "Width")};
inline constexpr ParameterRange resizeMaxHeight{.minimum = 1, .maximum = 65535,
                                                .label = OSTREL_TRANSLATE_NOOP("Parameter", "Height")};
// A resize by scale, in percent; results are never enlarged.
inline constexpr ParameterRange resizePercent{.minimum = 1, .maximum = 100,
                                              .label = OSTREL_TRANSLATE_NOOP("Parameter", "Scale")};

} // namespace parameterRanges

} // namespace ostrel
