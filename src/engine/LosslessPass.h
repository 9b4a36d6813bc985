#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Lossless re-packing of finished PNG and JPEG files: the same pixels in fewer bytes.
namespace ostrel::lossless {

// Which metadata a re-packed file carries over from its input.
enum class KeptMetadata { everything, colourProfileOnly, nothing };

// The PNG with its image data deflated again (libdeflate, strongest level), keeping the stream's own
// filter bytes. Chunks are copied unchanged except those the choice drops; the colour chunks (gAMA,
// cHRM, sRGB, sBIT) and transparency always stay. None when the input is not a well-formed PNG.
std::optional<std::vector<std::uint8_t>> redeflatedPNG(std::span<const std::uint8_t> png, KeptMetadata kept);

// The JPEG with optimised Huffman tables in progressive scans, its DCT coefficients copied unchanged
// (libjpeg-turbo's transcoding API). None when the input is not a JPEG that decodes completely.
std::optional<std::vector<std::uint8_t>> optimizedJPEG(std::span<const std::uint8_t> jpeg, KeptMetadata kept);

} // namespace ostrel::lossless
