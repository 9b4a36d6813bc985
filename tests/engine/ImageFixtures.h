#pragma once

// Small real images made with libvips for the engine tests, and ways to read results back.

#include "engine/RgbaImage.h"

#include <vips/vips8>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::test {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it afterwards. It is also the process's
// TMPDIR meanwhile, so the engine's temporary files land where the test can see them.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // Files directly in the folder (not in the temporary-files folder), by name.
    std::vector<std::string> fileNames() const;
    // Files the engine left in the temporary folder.
    std::vector<std::string> temporaryFileNames() const;

private:
    fs::path path_;
    std::string previousTmpdir_;
    bool hadTmpdir_ = false;
};

// 8-bit sRGB with smooth gradients and a little noise, like a photo; deterministic.
vips::VImage photoLike(int width, int height);
// Uniform noise: hardly compressible.
vips::VImage noise(int width, int height);
// Black with a white 8×8 block in the top-left corner of the stored pixels.
vips::VImage markedCorner(int width, int height);
vips::VImage withOrientation(const vips::VImage& image, int exifOrientation);
// Left half fully transparent, right half opaque red.
vips::VImage halfTransparentRed(int width, int height);
// The same pixels with an XMP packet that says tiff:Orientation="<value>".
vips::VImage withXmpOrientation(const vips::VImage& image, int value);

// Saves through the vips file name syntax, e.g. "photo.jpg" with options "[Q=90]".
void save(const vips::VImage& image, const fs::path& file, const std::string& options = "");
std::vector<std::uint8_t> readBytes(const fs::path& file);
void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes);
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
