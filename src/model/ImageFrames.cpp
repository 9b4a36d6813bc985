#include "ImageFrames.h"

namespace ostrel {

std::string ImageFrames::description() const
{
    if (isSingle())
        return {};
    const std::string n = std::to_string(count);
    switch (kind) {
    case Kind::animation:
    case Kind::animatedPng: return "Animated, " + n + " frames";
    case Kind::pages: return n + " pages";
    case Kind::images: return n + " images in one file";
    case Kind::single: break;
    }
    return {};
}

std::string framesNotKeptReason(const ImageFrames& frames, std::string_view droppedBy)
{
    return frames.description() + ": " + std::string(droppedBy) + " keeps only the first.";
}

} // namespace ostrel
