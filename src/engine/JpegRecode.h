#pragma once

#include "LosslessPass.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrel::codec {

// The same JPEG with optimised Huffman tables, and progressive scans when asked, by a lossless recode
// of its DCT coefficients: the pixels are exactly those of the input. Encoders that optimise or scan
// progressively hold every coefficient while they still receive pixels; encoding a plain baseline
// JPEG as the pixels stream by and recoding it afterwards never holds the decoded frame and the
// coefficients at once. The JFIF density carries over, and of the other markers (EXIF, XMP, ICC,
// IPTC, comments) those the choice keeps, never a multi-picture index (see JpegContainer.h). Nothing
// when the input is not a JPEG that libjpeg reads completely without a warning (a truncated or
// damaged stream). Throws std::bad_alloc when libjpeg cannot get the memory it needs.
std::optional<std::vector<std::uint8_t>> recodedJPEG(std::span<const std::uint8_t> jpeg, bool progressive,
                                                     lossless::KeptMetadata kept = lossless::KeptMetadata::everything);

} // namespace ostrel::codec
