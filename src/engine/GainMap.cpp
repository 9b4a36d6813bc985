/*
 * Carries the gain map of an HDR JPEG over to a newly encoded version of the photo. hdrPictureOf
 * splits the original into its images, and withGainMap later joins the new primary image with the
 * old map. The map is re-encoded only if the primary was turned or scaled, so that both keep
 * covering the same picture area.
 */
#include "engine/GainMap.h"

#include "engine/FileOps.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

int scaled(int length, int to, int from)
{
    // The map is usually smaller than the photo, so only the ratio is applied: a map 1000 wide,
    // for a photo going from 4000 to 1500, becomes 375. Working in double avoids integer overflow,
    // and a result rounding to 0 is raised to 1.
    return std::max(1, static_cast<int>(std::lround(double(length) * to / from)));
}

std::optional<std::vector<std::uint8_t>> reencodedGainMap(std::span<const std::uint8_t> gainMap,
                                                          const PixelChange& change, codec::EncodeSettings settings)
{
    const auto source = codec::ImageSource::open(gainMap);
    std::optional<codec::Bitmap> bitmap = source ? source->decodeFirstImage() : std::nullopt;
    // Turning precedes scaling because change.upright is measured after turning. At orientation 6
    // a 1000 × 750 map becomes 750 × 1000, and only then do its sides match the upright ones.
    if (bitmap && change.bakedOrientation != 1)
        bitmap = bitmap->applyingOrientation(change.bakedOrientation);
    if (bitmap && change.scaledTo)
        bitmap = bitmap->resizedTo(scaled(bitmap->width(), change.scaledTo->width, change.upright.width),
                                   scaled(bitmap->height(), change.scaledTo->height, change.upright.height));
    // Catches a failed open, decode, turn or resize alike.
    if (!bitmap)
        return std::nullopt;
    // Its HDR description is put back from the original; nothing else of its metadata applies.
    settings.keepMetadata = false;
    settings.keepColorProfile = false;
    settings.convertToSRGB = false;
    codec::EncodeResult encoded = codec::encode(std::move(*bitmap), settings);
    if (encoded.error)
        return std::nullopt;
    return jpeg::withDescriptionOf(encoded.bytes, gainMap);
}

} // namespace

std::optional<jpeg::MultiPicture> hdrPictureOf(const std::filesystem::path& source)
{
    // Checked first, so files of other formats are not read whole.
    if (ImageFormat::from(source) != ImageFormat::jpeg)
        return std::nullopt;
    const ReadResult file = readFile(source);
    jpeg::MultiPicture picture = jpeg::readMultiPicture(file.bytes);
    // A failed read leaves the bytes empty, so parsing before this check is harmless.
    if (file.error || !picture.gainMap())
        return std::nullopt;
    return picture;
}

std::optional<std::vector<std::uint8_t>> withGainMap(std::span<const std::uint8_t> primary,
                                                     const jpeg::MultiPicture& source, const PixelChange& change,
                                                     const CompressionOptions& options, codec::EncodeSettings settings)
{
    if (!options.keepGainMap)
        return jpeg::assembled(primary, source.primaryAttribute, {}, true);
    // A copy, as the source stays unchanged. It must have a gain map, which hdrPictureOf ensures
    // for the pictures it returns.
    jpeg::StoredImage gainMap = *source.gainMap();
    // With unchanged geometry the map's original bytes pass through, without a second lossy
    // encoding.
    if (change.bakedOrientation != 1 || change.scaledTo) {
        auto reencoded = reencodedGainMap(gainMap.bytes, change, settings);
        if (!reencoded)
            return std::nullopt;
        gainMap.bytes = std::move(*reencoded);
    }
    return jpeg::assembled(primary, source.primaryAttribute, std::span(&gainMap, 1), true);
}

} // namespace ostrel
