#pragma once

// JPEG files holding several images, made in the tests from plain JPEGs written by libvips.

#include <vips/vips8>

#include <cstdint>
#include <vector>

namespace ostrel::test {

using Bytes = std::vector<std::uint8_t>;

// The image written to memory through the vips suffix syntax, e.g. ".jpg[Q=90]".
Bytes encoded(const vips::VImage& image, const char* suffix);

struct Stored {
    std::uint32_t attribute;
    Bytes jpeg;
};

// `first` with a little-endian multi-picture index right after its start marker and the images after
// its end, as cameras write them; shiftOffsets moves every stored image's offset (a broken index).
Bytes withIndexedImages(const Bytes& first, const std::vector<Stored>& images, std::uint32_t shiftOffsets = 0);

// An HDR photo as phones write it, made from two JPEGs: a photo-like primary image whose XMP carries
// `xmp:Rating="4"`, the `hdrgm` version and a container directory, and after it a grey gain map at a
// quarter of its size (bright in its stored top-left corner) with its own `hdrgm` XMP, both indexed.
Bytes hdrPhoto(int width, int height, int orientation = 1);

} // namespace ostrel::test
