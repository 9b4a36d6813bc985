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

constexpr ReasonText failedAfterSkip{"losslessPassFailed",
                                     OSTREL_TRANSLATE_NOOP("Reason", "The lossless pass failed; the original was kept.")};

// What the PNG pass spends at each encoder speed. Level 12 costs about as much CPU as pngquant spends on
// the whole file and gains a few percent over level 10, which costs a fifth of that
// (bench/png_batch_bench.py). Faster is Balanced: with pngquant deflating quickly for the pass, level 10
// after it takes less time than pngquant's own best deflate, so leaving its results alone would be
// both slower and larger.
struct PngPassEffort {
    bool onQuantized;
    int level;
    bool bothFilteringsInFull;
};

PngPassEffort pngPassEffort(EncoderSpeed speed)
{
    switch (speed) {
    case EncoderSpeed::faster:
    case EncoderSpeed::balanced: return {true, 10, false};
    case EncoderSpeed::smaller: break;
    }
    return {true, lossless::strongestDeflateLevel, true};
}

// Quick enough to choose between two filterings before the one that counts.
constexpr int filterProbeLevel = 6;

// A truecolour PNG's own filters are often a poor choice (or none at all); libpng's per-row choice is
// tried as well and the smaller kept, either both in full or the better of a quick try of each. Palette
// rows are left as the quantizer filtered them.
std::optional<std::vector<std::uint8_t>> redeflatedSourcePNG(std::span<const std::uint8_t> png,
                                                             lossless::KeptMetadata kept, PngPassEffort effort)
{
    if (lossless::isPalettePNG(png))
        return lossless::redeflatedPNG(png, kept, {}, effort.level);
    const int tryLevel = effort.bothFilteringsInFull ? effort.level : filterProbeLevel;
    auto ownFilters = lossless::redeflatedPNG(png, kept, {}, tryLevel);
    if (!ownFilters)
        return ownFilters;
    const auto refiltered = codec::adaptivelyFilteredPNG(png);
    auto adaptive = refiltered ? lossless::redeflatedPNG(png, kept, *refiltered, tryLevel) : std::nullopt;
    const bool adaptiveWins = adaptive && adaptive->size() < ownFilters->size();
    if (effort.bothFilteringsInFull)
        return adaptiveWins ? adaptive : ownFilters;
    return lossless::redeflatedPNG(png, kept, adaptiveWins ? std::span(*refiltered) : std::span<const std::uint8_t>(),
                                   effort.level);
}

// Stripping would drop the EXIF orientation (a JPEG's, or a PNG's eXIf chunk), and neither JPEG
// coefficients nor deflated rows can be turned in a re-pack; dropping a profile other than sRGB would
// shift the colours the lossy path converts; an index kept with the metadata must point at the images
// it names. Such a file is left to the lossy path.
bool suitsLosslessPass(ImageFormat format, std::span<const std::uint8_t> bytes, lossless::KeptMetadata kept)
{
    if (kept == lossless::KeptMetadata::everything)
        return format != ImageFormat::jpeg || jpeg::readMultiPicture(bytes).index != jpeg::MultiPicture::Index::broken;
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
        return redeflatedSourcePNG(bytes, keptMetadata(options), pngPassEffort(options.encoderSpeed));
    return recodedWithStoredImages(bytes, options);
}

lossless::KeptMetadata keptMetadata(const CompressionOptions& options)
{
    if (!options.stripMetadata)
        return lossless::KeptMetadata::everything;
    return options.keepColorProfile ? lossless::KeptMetadata::colourProfileOnly : lossless::KeptMetadata::nothing;
}

bool repacksQuantizedPNG(const CompressionOptions& options)
{
    return options.losslessOptimisation && pngPassEffort(options.encoderSpeed).onQuantized;
}

LosslessBytes repackedLossyPNG(std::vector<std::uint8_t> png, const CompressionOptions& options)
{
    if (!repacksQuantizedPNG(options))
        return {std::move(png)};
    auto smaller = lossless::redeflatedPNG(png, keptMetadata(options), {}, pngPassEffort(options.encoderSpeed).level);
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
        skip.text.then = failedAfterSkip;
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
    // A skip or failure has no written bytes for the mark to describe, so it passes through
    // unchanged.
    if (written.kind == CompressionResult::Kind::success)
        written.lossless = pass;
    return written;
}

} // namespace ostrel
