#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrel::codec {

// The same JPEG with optimised Huffman tables, and progressive scans when asked, by a lossless recode
// of its DCT coefficients: the pixels are exactly those of the input. Encoders that optimise or scan
// progressively hold every coefficient while they still receive pixels; encoding a plain baseline
// JPEG as the pixels stream by and recoding it afterwards never holds the decoded frame and the
// coefficients at once. Markers (EXIF, XMP, ICC, IPTC, comments) and the JFIF density carry over.
// Nothing when the input is not a JPEG that libjpeg reads.
std::optional<std::vector<std::uint8_t>> recodedJPEG(std::span<const std::uint8_t> jpeg, bool progressive);

} // namespace ostrel::codec
