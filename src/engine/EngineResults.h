#pragma once

#include "RgbaImage.h"
#include "model/CompressionItem.h"
#include "model/CompressionOptions.h"
#include "model/ImageFormat.h"
#include "model/SkipKind.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The outcome of compressing one batch item.
struct CompressionResult {
    enum class Kind { success, skipped, failure, cancelled };

    Kind kind = Kind::cancelled;
    std::int64_t compressedSize = 0;          // success
    std::filesystem::path destinationURL;     // success
    Reason text;                              // skipped: the reason; failure: the error
    std::optional<PixelSize> resizedTo;       // success, when the image was scaled down
    std::optional<SkipKind> skipKind;         // skipped
    LosslessPass lossless = LosslessPass::notRun; // success: what the lossless pass did for these bytes
    Reason note;                              // success: what the result leaves out, for its row

    static CompressionResult success(std::int64_t compressedSize, std::filesystem::path destinationURL)
    {
        return {Kind::success, compressedSize, std::move(destinationURL), {}, {}, {}, {}, {}};
    }
    static CompressionResult skipped(SkipKind reason) { return skipped(reason, skipReason(reason)); }
    static CompressionResult skipped(SkipKind reason, Reason text)
    {
        return {Kind::skipped, 0, {}, std::move(text), {}, reason, {}, {}};
    }
    static CompressionResult failure(Reason error) { return {Kind::failure, 0, {}, std::move(error), {}, {}, {}, {}}; }
    static CompressionResult cancelled() { return {}; }

    friend bool operator==(const CompressionResult&, const CompressionResult&) = default;
};

struct PreviewResult {
    RgbaImage compressedImage;
    std::int64_t originalSize = 0;
    std::int64_t compressedSize = 0;
    double savingsPercent = 0;
    ImageFormat resolvedFormat;
};

// The outcome of compressing one image in memory for the preview.
struct PreviewOutcome {
    enum class Kind { success, qualityThresholdFailed, failure, cancelled };

    Kind kind = Kind::cancelled;
    PreviewResult result;   // success
    Reason message;         // qualityThresholdFailed, failure

    static PreviewOutcome success(PreviewResult result) { return {Kind::success, std::move(result), {}}; }
    static PreviewOutcome qualityThresholdFailed(Reason message)
    {
        return {Kind::qualityThresholdFailed, {}, std::move(message)};
    }
    static PreviewOutcome failure(Reason message) { return {Kind::failure, {}, std::move(message)}; }
    static PreviewOutcome cancelled() { return {}; }
};

// Savings in percent of a result against its source, never below 0.
double savingsPercent(std::int64_t originalSize, std::int64_t compressedSize);

} // namespace ostrel
