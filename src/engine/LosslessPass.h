#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Lossless re-packing of finished PNG files: the same pixels in fewer bytes (JPEG: JpegRecode.h).
namespace ostrel::lossless {

// Which metadata a re-packed file carries over from its input.
enum class KeptMetadata { everything, colourProfileOnly, nothing };

// libdeflate's strongest level: about zopfli's size at a fraction of its time, but on large flat
// screenshots several times what pngquant spends on the whole file.
constexpr int strongestDeflateLevel = 12;

// The PNG with its image data deflated again (libdeflate at the level given), keeping the stream's own
// filter bytes, or taking the filtered rows of rowsFrom: another PNG of the same pixels with the same
// header. Chunks are copied unchanged except those the choice drops; the colour chunks (gAMA, cHRM,
// sRGB, sBIT), transparency and an animation's frames always stay, each frame deflated again as well.
// None when the input is not a well-formed PNG (or animation), or rowsFrom is not one with the same header.
std::optional<std::vector<std::uint8_t>> redeflatedPNG(std::span<const std::uint8_t> png, KeptMetadata kept,
                                                       std::span<const std::uint8_t> rowsFrom = {},
                                                       int level = strongestDeflateLevel);

// Whether the PNG's header says palette colours (the file is not otherwise checked).
bool isPalettePNG(std::span<const std::uint8_t> png);

// Up to `size` bytes of a file from `offset`; fewer at its end or on an error.
using ReadAt = std::function<std::vector<std::uint8_t>(std::uint64_t offset, std::size_t size)>;
// The number of frames an animated PNG's acTL chunk declares; 0 for a still PNG or another format.
// Only the chunk headers before the image data are read.
std::uint32_t pngAnimationFrameCount(const ReadAt& readAt);

} // namespace ostrel::lossless
