#include "engine/LosslessStep.h"

#include "engine/BatchOutput.h"
#include "engine/FileOps.h"
#include "engine/ImageCodec.h"

#include <optional>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view failedAfterSkip = " The lossless pass failed; the original was kept.";

std::optional<std::vector<std::uint8_t>> repacked(ImageFormat format, std::span<const std::uint8_t> bytes,
                                                  lossless::KeptMetadata kept)
{
    if (format == ImageFormat::png)
        return lossless::redeflatedPNG(bytes, kept);
    return lossless::optimizedJPEG(bytes, kept);
}

// Stripping would drop the EXIF orientation, and the coefficients cannot in general be turned without
// loss: such a file is left to the lossy path.
bool keepsOrientation(ImageFormat format, std::span<const std::uint8_t> bytes, lossless::KeptMetadata kept)
{
    if (format != ImageFormat::jpeg || kept == lossless::KeptMetadata::everything)
        return true;
    const auto source = codec::ImageSource::open(bytes);
    return source && source->properties().orientation == 1;
}

} // namespace

lossless::KeptMetadata keptMetadata(const CompressionOptions& options)
{
    if (!options.stripMetadata)
        return lossless::KeptMetadata::everything;
    return options.keepColorProfile ? lossless::KeptMetadata::colourProfileOnly : lossless::KeptMetadata::nothing;
}

LosslessBytes repackedLossyPNG(std::vector<std::uint8_t> png, const CompressionOptions& options)
{
    if (!options.losslessOptimisation)
        return {std::move(png)};
    auto smaller = lossless::redeflatedPNG(png, keptMetadata(options));
    if (!smaller)
        return {std::move(png), LosslessPass::failed};
    if (smaller->size() >= png.size())
        return {std::move(png)};
    return {std::move(*smaller), LosslessPass::reduced};
}

CompressionResult losslessInsteadOfSkip(CompressionResult skip, const fs::path& sourceURL, const fs::path& destination,
                                        const CompressionOptions& options, DestinationClaims* claims)
{
    const ImageFormat format = ImageFormat::from(sourceURL);
    if (!options.losslessOptimisation || (format != ImageFormat::png && format != ImageFormat::jpeg))
        return skip;
    const ReadResult source = readFile(sourceURL);
    const auto kept = keptMetadata(options);
    if (source.error || !keepsOrientation(format, source.bytes, kept))
        return skip;
    const auto smaller = repacked(format, source.bytes, kept);
    if (!smaller) {
        skip.text += failedAfterSkip;
        skip.lossless = LosslessPass::failed;
        return skip;
    }
    if (smaller->size() >= source.bytes.size())
        return skip;
    return commitBatchOutput(destination, sourceURL, options, *smaller, claims, LosslessPass::madeTheSaving);
}

} // namespace ostrel
