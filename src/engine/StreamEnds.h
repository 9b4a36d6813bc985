#pragma once

#include "engine/LosslessPass.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Whether a JPEG or PNG file holds its whole image, told from its structure alone (segment and chunk
// lengths, markers) without decoding. The decoders say so as well, but libvips 8.14 can lose a
// decoder's error when several of its threads read one file, and a truncated file would then pass for
// a whole one with a grey bottom.
namespace ostrel::streams {

// The first image's end-of-image marker comes before the file ends.
bool jpegReachesItsEnd(const lossless::ReadAt& readAt);

// Every chunk fits in the file, up to and including IEND.
bool pngReachesItsEnd(const lossless::ReadAt& readAt);

// A PNG chunk's header as a walk over the file meets it.
struct PngChunkHead {
    std::string_view type;
    std::uint64_t dataOffset;
    std::uint64_t length;
};

// Visits the chunk headers of a PNG in file order, reading only them, until `visit` returns false or
// no further header lies in the file; none for a file without PNG's signature.
void forEachPngChunkHead(const lossless::ReadAt& readAt, const std::function<bool(const PngChunkHead&)>& visit);

} // namespace ostrel::streams
