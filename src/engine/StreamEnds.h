#pragma once

#include "engine/LosslessPass.h"

// Whether a JPEG or PNG file holds its whole image, told from its structure alone (segment and chunk
// lengths, markers) without decoding. The decoders say so as well, but libvips 8.14 can lose a
// decoder's error when several of its threads read one file, and a truncated file would then pass for
// a whole one with a grey bottom.
namespace ostrel::streams {

// The first image's end-of-image marker comes before the file ends.
bool jpegReachesItsEnd(const lossless::ReadAt& readAt);

// Every chunk fits in the file, up to and including IEND.
bool pngReachesItsEnd(const lossless::ReadAt& readAt);

} // namespace ostrel::streams
