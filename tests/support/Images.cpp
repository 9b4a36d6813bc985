/*
 * Makes small images with libvips and reads back what a conversion did to them. The noise seeds
 * are fixed, so repeated runs get the same pixels, and the tagging helpers work on a copy and
 * leave the pixels alone. markedCorner and brightCorner belong together: one puts a white block in
 * a known corner, the other reports where it ended up, which reveals a rotation or flip. The
 * remaining readers fetch the TIFF compression tag and the XMP packet.
 */
#include "support/Images.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ostrel::test {

using vips::VImage;

VImage photoLike(int width, int height)
{
    const VImage xy = VImage::xyz(width, height);
    const VImage x = xy[0];
    const VImage y = xy[1];
    // The factor must be a double: at width 400 it is 0.5, while integer division would give 0 and
    // a flat channel. Red and green run from 20 to just under 220, which leaves room for the
    // grain.
    const VImage red = x * (200.0 / width) + 20;
    const VImage green = y * (200.0 / height) + 20;
    const VImage blue = ((x + y) * (0.05)).sin() * 60 + 120;
    // gaussnoise centres on 128 by default, so subtracting 128 leaves grain around zero that does
    // not brighten the picture. Its single band is added to all three channels.
    const VImage grain = VImage::gaussnoise(width, height, VImage::option()->set("sigma", 6.0)->set("seed", 7)) - 128;
    return (red.bandjoin(green).bandjoin(blue) + grain)
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

VImage noise(int width, int height)
{
    // Each channel needs its own seed; equal seeds would give grey noise, which compresses better.
    // With sigma 80 around 128, values more than 1.6 sigma away are clipped by the cast.
    auto channel = [&](int seed) {
        return VImage::gaussnoise(width, height, VImage::option()->set("sigma", 80.0)->set("seed", seed));
    };
    return channel(1)
        .bandjoin(channel(2))
        .bandjoin(channel(3))
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

VImage markedCorner(int width, int height)
{
    // draw_rect paints in place, so the lazily computed black image must first become private,
    // writable memory.
    VImage image = VImage::black(width, height, VImage::option()->set("bands", 3))
                       .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
                       .copy_memory();
    // Twice the 4×4 patch that brightCorner samples: halving the image still leaves a block that
    // fills the patch.
    image.draw_rect({255, 255, 255}, 0, 0, 8, 8, VImage::option()->set("fill", true));
    return image;
}

VImage withOrientation(const VImage& image, int exifOrientation)
{
    VImage tagged = image.copy();
    tagged.set(VIPS_META_ORIENTATION, exifOrientation);
    return tagged;
}

VImage withExifOrientation(const VImage& image, int exifOrientation)
{
    // Big-endian TIFF header, one directory with one entry: Orientation (0x0112), SHORT, 1 value.
    const auto value = static_cast<std::uint8_t>(exifOrientation);
    // The SHORT sits at the front of its four-byte value field, so orientation 6 is 00 06 00 00.
    // The last four zeros say that no further directory follows.
    const std::uint8_t exif[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, value, 0, 0, 0, 0, 0, 0};
    VImage tagged = withOrientation(image, exifOrientation);
    vips_image_set_blob_copy(tagged.get_image(), VIPS_META_EXIF_NAME, exif, sizeof exif);
    return tagged;
}

VImage halfTransparentRed(int width, int height)
{
    const VImage red = VImage::black(width, height)
                           .new_from_image({255, 0, 0})
                           .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    const VImage x = VImage::xyz(width, height)[0];
    // For odd widths the middle column is opaque: width 5 gives columns 2 to 4. Transparent pixels
    // keep their red colour underneath.
    const VImage alpha = (x >= width / 2).ifthenelse(255, 0).cast(VIPS_FORMAT_UCHAR);
    return red.cast(VIPS_FORMAT_UCHAR).bandjoin(alpha);
}

VImage withXmpOrientation(const VImage& image, int value)
{
    const std::string xmp =
        R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
        R"(<rdf:Description rdf:about="" xmlns:tiff="http://ns.adobe.com/tiff/1.0/" tiff:Orientation=")"
        + std::to_string(value) + R"("/></rdf:RDF></x:xmpmeta>)";
    // Only the XMP packet is added; the orientation field that libvips keeps is not touched, so
    // the two can disagree.
    VImage tagged = image.copy();
    vips_image_set_blob_copy(tagged.get_image(), VIPS_META_XMP_NAME, xmp.data(), xmp.size());
    return tagged;
}

void save(const VImage& image, const fs::path& file, const std::string& options)
{
    image.write_to_file((file.string() + options).c_str());
}

VImage loadBytes(const std::vector<std::uint8_t>& bytes)
{
    // The image reads from the buffer (metadata included) for as long as it lives, so it owns a copy.
    void* copy = g_memdup2(bytes.data(), bytes.size());
    VImage image = VImage::new_from_buffer(copy, bytes.size(), "");
    // libvips decodes lazily, so pixels may be read long after this function returns. "postclose"
    // comes once the image is closed, when nothing reads the copy any more.
    g_signal_connect(image.get_image(), "postclose", G_CALLBACK(+[](VipsImage*, gpointer data) { g_free(data); }),
                     copy);
    return image;
}

namespace {
bool isBright(const VImage& image, int left, int top)
{
    // Averaging a patch tolerates lossy compression, and the first band alone serves grey, RGB and
    // RGBA images. The image must measure at least 4 pixels each way.
    return image.extract_area(left, top, 4, 4).extract_band(0).avg() > 128;
}
} // namespace

Corner brightCorner(const VImage& image)
{
    const int right = image.width() - 4;
    const int bottom = image.height() - 4;
    const std::pair<Corner, std::pair<int, int>> corners[] = {{Corner::topLeft, {0, 0}},
                                                              {Corner::topRight, {right, 0}},
                                                              {Corner::bottomLeft, {0, bottom}},
                                                              {Corner::bottomRight, {right, bottom}}};
    Corner found = Corner::none;
    for (const auto& [corner, at] : corners) {
        if (!isBright(image, at.first, at.second))
            continue;
        // A second bright corner makes the answer ambiguous, so an all-white image gives none. So
        // does an image only 4 pixels wide, whose left and right patches coincide.
        if (found != Corner::none)
            return Corner::none;
        found = corner;
    }
    return found;
}

Corner brightCorner(const RgbaImage& image)
{
    // Wraps the pixels without copying them, which is fine because wrapped does not outlive this
    // call. Rows must be tightly packed, 4 bytes a pixel.
    const VImage wrapped = VImage::new_from_memory(const_cast<std::uint8_t*>(image.pixels.data()), image.pixels.size(),
                                                   image.width, image.height, 4, VIPS_FORMAT_UCHAR);
    return brightCorner(wrapped);
}

const char* name(Corner corner)
{
    switch (corner) {
    case Corner::topLeft:
        return "top left";
    case Corner::topRight:
        return "top right";
    case Corner::bottomLeft:
        return "bottom left";
    case Corner::bottomRight:
        return "bottom right";
    case Corner::none:
        break;
    }
    return "none";
}

int tiffCompression(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 8)
        return -1;
    const bool littleEndian = bytes[0] == 'I';
    auto read = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            // Collects the lowest byte first in either order. Big-endian 01 03 is read from its
            // end: 03, then 01 shifted by 8, giving 259. at() throws when an offset points past
            // the data.
            const std::uint32_t byte = bytes.at(at + (littleEndian ? i : size - 1 - i));
            value |= byte << (8 * i);
        }
        return value;
    };
    const std::uint32_t directory = read(4, 4);
    const std::uint32_t entries = read(directory, 2);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow a 2-byte count: with the directory at 8, entry 1 starts at
        // 22. Its value lies 8 bytes in, after tag, type and count.
        const std::size_t entry = directory + 2 + 12 * i;
        if (read(entry, 2) == 259)
            return static_cast<int>(read(entry + 8, 2));
    }
    return -1;
}

std::string xmpText(const VImage& image)
{
    // get_blob throws when the field is absent, so its presence is checked first.
    if (image.get_typeof(VIPS_META_XMP_NAME) == 0)
        return {};
    size_t length = 0;
    const auto* data = static_cast<const char*>(image.get_blob(VIPS_META_XMP_NAME, &length));
    return std::string(data, length);
}

} // namespace ostrel::test
