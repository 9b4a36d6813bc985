#pragma once

// Small real images made with libvips, and ways to read results back.

#include "engine/RgbaImage.h"

#include <vips/vips8>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::test {

namespace fs = std::filesystem;

// 8-bit sRGB with smooth gradients and a little noise, like a photo; deterministic.
vips::VImage photoLike(int width, int height);
// Uniform noise: hardly compressible.
vips::VImage noise(int width, int height);
// Black with a white 8×8 block in the top-left corner of the stored pixels.
vips::VImage markedCorner(int width, int height);
vips::VImage withOrientation(const vips::VImage& image, int exifOrientation);
// The same with an EXIF block that says so, which a PNG keeps as its eXIf chunk.
vips::VImage withExifOrientation(const vips::VImage& image, int exifOrientation);
// Left half fully transparent, right half opaque red.
vips::VImage halfTransparentRed(int width, int height);
// The same pixels with an XMP packet that says tiff:Orientation="<value>".
vips::VImage withXmpOrientation(const vips::VImage& image, int value);

// Saves through the vips file name syntax, e.g. "photo.jpg" with options "[Q=90]".
void save(const vips::VImage& image, const fs::path& file, const std::string& options = "");
vips::VImage loadBytes(const std::vector<std::uint8_t>& bytes);

enum class Corner { topLeft, topRight, bottomLeft, bottomRight, none };
// The one corner whose 4×4 patch is bright.
Corner brightCorner(const vips::VImage& image);
Corner brightCorner(const RgbaImage& image);
const char* name(Corner corner);

// The value of the compression tag (259) of the first TIFF directory; -1 when absent.
int tiffCompression(const std::vector<std::uint8_t>& bytes);
// The XMP packet as text, empty when there is none.
std::string xmpText(const vips::VImage& image);

} // namespace ostrel::test
