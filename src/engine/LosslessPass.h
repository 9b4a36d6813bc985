#pragma once

#include <cstdint>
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
// sRGB, sBIT) and transparency always stay. None when the input is not a well-formed PNG, or rowsFrom
// is not one with the same header.
std::optional<std::vector<std::uint8_t>> redeflatedPNG(std::span<const std::uint8_t> png, KeptMetadata kept,
                                                       std::span<const std::uint8_t> rowsFrom = {},
                                                       int level = strongestDeflateLevel);

// Whether the PNG's header says palette colours (the file is not otherwise checked).
bool isPalettePNG(std::span<const std::uint8_t> png);

} // namespace ostrel::lossless
