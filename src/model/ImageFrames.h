#pragma once

#include "Reason.h"

#include <string>

namespace ostrel {

// How many pictures one file holds, counted from its contents: the frames of an animation (WebP, or
// PNG with an acTL chunk), the pages of a document (TIFF), or the top-level images of a HEIF file.
struct ImageFrames {
    enum class Kind { single, animation, animatedPng, pages, images };

    Kind kind = Kind::single;
    int count = 1;

    bool isSingle() const { return count <= 1; }

    friend bool operator==(const ImageFrames&, const ImageFrames&) = default;
};

// What would keep only the first of several frames.
struct FramesDroppedBy {
    enum class Kind { output, pngQuantizer };

    Kind kind;
    std::string outputFormat; // for output: its badge, e.g. "JPG"
};

// The skip reason for a file whose frames the output would not all keep, naming what would drop them:
// "Animated, 20 frames: JPG output keeps only the first."
Reason framesNotKeptReason(const ImageFrames& frames, const FramesDroppedBy& droppedBy);

} // namespace ostrel
