/*
 * Builds the reason for a file whose frames would be dropped: the sentence is chosen by what drops
 * them and by the kind of frames, while the count and the output's badge travel beside it and are
 * put in when the text is written out.
 */
#include "ImageFrames.h"

namespace ostrel {

namespace {

// Each sentence whole, so a language can order the count, the frames and what drops them its own way.
ReasonText framesNotKeptByOutput(ImageFrames::Kind kind)
{
    switch (kind) {
    case ImageFrames::Kind::pages:
        return {"framesNotKept", OSTREL_TRANSLATE_N_NOOP("Reason", "%n pages: %1 output keeps only the first.")};
    case ImageFrames::Kind::images:
        return {"framesNotKept",
                OSTREL_TRANSLATE_N_NOOP("Reason", "%n images in one file: %1 output keeps only the first.")};
    case ImageFrames::Kind::animation:
    case ImageFrames::Kind::animatedPng:
    case ImageFrames::Kind::single: break;
    }
    // Both animation kinds share this sentence; single falls through to it as well, having no
    // wording of its own.
    return {"framesNotKept", OSTREL_TRANSLATE_N_NOOP("Reason", "Animated, %n frames: %1 output keeps only the first.")};
}

ReasonText framesNotKeptByQuantizer(ImageFrames::Kind kind)
{
    switch (kind) {
    case ImageFrames::Kind::pages:
        return {"framesNotKept", OSTREL_TRANSLATE_N_NOOP("Reason", "%n pages: the PNG quantizer keeps only the first.")};
    case ImageFrames::Kind::images:
        return {"framesNotKept",
                OSTREL_TRANSLATE_N_NOOP("Reason", "%n images in one file: the PNG quantizer keeps only the first.")};
    case ImageFrames::Kind::animation:
    case ImageFrames::Kind::animatedPng:
    case ImageFrames::Kind::single: break;
    }
    return {"framesNotKept",
            OSTREL_TRANSLATE_N_NOOP("Reason", "Animated, %n frames: the PNG quantizer keeps only the first.")};
}

} // namespace

Reason framesNotKeptReason(const ImageFrames& frames, const FramesDroppedBy& droppedBy)
{
    // The quantizer sentences hold no %1, so the argument list stays empty and outputFormat is not
    // used.
    if (droppedBy.kind == FramesDroppedBy::Kind::pngQuantizer)
        return {framesNotKeptByQuantizer(frames.kind), {}, frames.count};
    // The badge fills %1 and the count %n: pages, "JPG" and 3 read "3 pages: JPG output keeps only
    // the first."
    return {framesNotKeptByOutput(frames.kind), {droppedBy.outputFormat}, frames.count};
}

} // namespace ostrel
