#include "engine/LosslessStep.h"

#include "engine/BatchOutput.h"
#include "engine/FileOps.h"
#include "engine/ImageCodec.h"
#include "engine/JpegContainer.h"
#include "engine/JpegRecode.h"

#include <optional>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view failedAfterSkip = " The lossless pass failed; the original was kept.";

// A truecolour PNG's own filters are often a poor choice (or none at all); libpng's per-row choice is
// tried as well and the smaller kept. Palette rows are left as the quantizer filtered them.
std::optional<std::vector<std::uint8_t>> redeflatedSourcePNG(std::span<const std::uint8_t> png,
                                                             lossless::KeptMetadata kept)
{
    auto ownFilters = lossless::redeflatedPNG(png, kept);
    if (!ownFilters || lossless::isPalettePNG(png))
        return ownFilters;
    const auto refiltered = codec::adaptivelyFilteredPNG(png);
    auto adaptive = refiltered ? lossless::redeflatedPNG(png, kept, *refiltered) : std::nullopt;
    if (adaptive && adaptive->size() < ownFilters->size())
        return adaptive;
    return ownFilters;
}

// Stripping would drop the EXIF orientation, and the coefficients cannot in general be turned without
// loss; dropping a profile other than sRGB would shift the colours the lossy path converts; an index
// kept with the metadata must point at the images it names. Such a file is left to the lossy path.
bool suitsLosslessPass(ImageFormat format, std::span<const std::uint8_t> bytes, lossless::KeptMetadata kept)
{
    if (format != ImageFormat::jpeg)
        return true;
    if (kept == lossless::KeptMetadata::everything)
        return jpeg::readMultiPicture(bytes).index != jpeg::MultiPicture::Index::broken;
    const auto source = codec::ImageSource::open(bytes);
    return source && source->properties().orientation == 1
           && (kept == lossless::KeptMetadata::colourProfileOnly || !source->properties().needsColourProfile);
}

// The images stored after the first go along with the metadata; an HDR photo's gain map is picture
// and goes along by its own choice.
std::optional<std::vector<std::uint8_t>> recodedWithStoredImages(std::span<const std::uint8_t> bytes,
                                                                 const CompressionOptions& options)
{
    const auto kept = keptMetadata(options);
    auto recoded = codec::recodedJPEG(bytes, options.progressiveJPEG, kept);
    if (!recoded)
        return std::nullopt;
    const jpeg::MultiPicture picture = jpeg::readMultiPicture(bytes);
    std::vector<jpeg::StoredImage> carried;
    for (const jpeg::StoredImage& image : picture.images)
        if (&image == picture.gainMap() ? options.keepGainMap : kept == lossless::KeptMetadata::everything)
            carried.push_back(image);
    return jpeg::assembled(*recoded, picture.primaryAttribute, carried, picture.gainMap() != nullptr);
}

} // namespace

std::optional<std::vector<std::uint8_t>> repackedWithoutLoss(ImageFormat format, std::span<const std::uint8_t> bytes,
                                                             const CompressionOptions& options)
{
    if (format == ImageFormat::png)
        return redeflatedSourcePNG(bytes, keptMetadata(options));
    return recodedWithStoredImages(bytes, options);
}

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
                                        const CompressionOptions& options, DestinationClaims* claims,
                                        const std::optional<FileTimes>& sourceDates)
{
    const ImageFormat format = ImageFormat::from(sourceURL);
    if (!options.losslessOptimisation || (format != ImageFormat::png && format != ImageFormat::jpeg))
        return skip;
    const ReadResult source = readFile(sourceURL);
    if (source.error || !suitsLosslessPass(format, source.bytes, keptMetadata(options)))
        return skip;
    const auto smaller = repackedWithoutLoss(format, source.bytes, options);
    if (!smaller) {
        skip.text += failedAfterSkip;
        skip.lossless = LosslessPass::failed;
        return skip;
    }
    if (smaller->size() >= source.bytes.size())
        return skip;
    return withLosslessPass(commitBatchOutput(destination, sourceURL, options, *smaller, claims, sourceDates),
                            LosslessPass::madeTheSaving);
}

CompressionResult withLosslessPass(CompressionResult written, LosslessPass pass)
{
    if (written.kind == CompressionResult::Kind::success)
        written.lossless = pass;
    return written;
}

} // namespace ostrel
