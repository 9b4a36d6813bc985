#pragma once

#include "EngineResults.h"
#include "FileOps.h"
#include "LosslessPass.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ostrel {

class DestinationClaims;

// What a re-packed file keeps, by the metadata options.
lossless::KeptMetadata keptMetadata(const CompressionOptions& options);

// A finished PNG or JPEG file re-packed without loss, with the metadata the options keep, a JPEG with
// their scan choice and the images stored after its first that they keep, a PNG with the effort their
// encoder speed sets (not necessarily smaller). None when the pass fails.
std::optional<std::vector<std::uint8_t>> repackedWithoutLoss(ImageFormat format, std::span<const std::uint8_t> bytes,
                                                             const CompressionOptions& options);

struct LosslessBytes {
    std::vector<std::uint8_t> bytes;
    LosslessPass pass = LosslessPass::notRun;
};

// Whether the options have repackedLossyPNG deflate a lossy result again: the pass is on and the
// encoder speed is not Faster.
bool repacksQuantizedPNG(const CompressionOptions& options);

// A PNG written by the lossy path (pngquant's or the codec's), re-packed when the option is on, the
// encoder speed is not Faster and that is smaller. When the pass fails the bytes stay as they were.
LosslessBytes repackedLossyPNG(std::vector<std::uint8_t> png, const CompressionOptions& options);

// For a file the lossy path skips: the source re-packed without loss and written when that is
// smaller than the source. Otherwise the skip stands, saying so when the pass failed.
CompressionResult losslessInsteadOfSkip(CompressionResult skip, const std::filesystem::path& sourceURL,
                                        const std::filesystem::path& destination, const CompressionOptions& options,
                                        DestinationClaims* claims, const std::optional<FileTimes>& sourceDates);

// A written result marked with what the lossless pass did for its bytes.
CompressionResult withLosslessPass(CompressionResult written, LosslessPass pass);

} // namespace ostrel
