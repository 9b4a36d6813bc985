#pragma once

#include "ImageCodec.h"
#include "JpegContainer.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ostrel {

// The images of a JPEG file when it is an HDR photo with a gain map; none for any other file.
std::optional<jpeg::MultiPicture> hdrPictureOf(const std::filesystem::path& source);

// How the first image's pixels changed on their way into the result; the gain map follows.
struct PixelChange {
    std::uint32_t bakedOrientation = 1; // the EXIF orientation turned into the pixels
    PixelSize upright;                  // the first image's upright size as decoded
    std::optional<PixelSize> scaledTo;  // its size in the result, when scaled down
};

// A JPEG result of an HDR photo with the photo's gain map after it, turned and scaled as the first
// image was (encoded with `settings`, keeping its own HDR description), under a fresh index; none when
// the gain map cannot be re-encoded. With the gain map turned off, the result without it and without
// the XMP that announced it.
std::optional<std::vector<std::uint8_t>> withGainMap(std::span<const std::uint8_t> primary,
                                                     const jpeg::MultiPicture& source, const PixelChange& change,
                                                     const CompressionOptions& options, codec::EncodeSettings settings);

} // namespace ostrel
