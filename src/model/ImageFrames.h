#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// How many pictures one file holds, counted from its contents: the frames of an animation (WebP, or
// PNG with an acTL chunk), the pages of a document (TIFF), or the top-level images of a HEIF file.
struct ImageFrames {
    enum class Kind { single, animation, animatedPng, pages, images };

    Kind kind = Kind::single;
    int count = 1;

    bool isSingle() const { return count <= 1; }
    // "Animated, 20 frames", "15 pages", "3 images in one file"; empty for a single picture.
    std::string description() const;

    friend bool operator==(const ImageFrames&, const ImageFrames&) = default;
};

// The skip reason for a file whose frames the output would not all keep, naming what would drop them:
// "Animated, 20 frames: JPG output keeps only the first."
std::string framesNotKeptReason(const ImageFrames& frames, std::string_view droppedBy);

} // namespace ostrel
