/*
 * Assembles JPEG files that hold several images, by hand around plain JPEGs encoded by libvips.
 * hdrPhoto tags and encodes a gain map and a primary image, then withIndexedImages splices an
 * index segment into the primary and appends the map. Lengths flow backwards through this: the
 * map's size goes into the primary's XMP, and the segment's size into the offsets it contains, so
 * each must be known before the bytes that mention it are written.
 */
#include "support/HdrPhotos.h"

#include "support/Images.h"

#include <string>

namespace ostrel::test {

using vips::VImage;

namespace {

VImage withXmp(const VImage& image, const std::string& xmp)
{
    // A VImage is a shared handle, so tagging without copy() would also change the caller's image.
    // The blob is copied too and may outlive xmp.
    VImage tagged = image.copy();
    vips_image_set_blob_copy(tagged.get_image(), VIPS_META_XMP_NAME, xmp.data(), xmp.size());
    return tagged;
}

// Appends the lowest width bytes, lowest first: 0xB001 with width 2 gives 01 B0. Width must not
// exceed 4, since a 32-bit value cannot be shifted by 32.
void appendLittleEndian(Bytes& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

const std::string gainMapXmp =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description rdf:about="" xmlns:hdrgm="http://ns.adobe.com/hdr-gain-map/1.0/" hdrgm:Version="1.0")"
    R"( hdrgm:GainMapMin="0" hdrgm:GainMapMax="2.5" hdrgm:Gamma="1" hdrgm:OffsetSDR="0.015625")"
    R"( hdrgm:OffsetHDR="0.015625" hdrgm:HDRCapacityMin="0" hdrgm:HDRCapacityMax="2.5")"
    R"( hdrgm:BaseRenditionIsHDR="False"/></rdf:RDF></x:xmpmeta>)";

// The length must be that of the encoded gain map exactly, because readers may find the map by it
// instead of by the index.
std::string primaryXmp(std::size_t gainMapLength)
{
    return R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
           R"(<rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmp:Rating="4")"
           R"( xmlns:hdrgm="http://ns.adobe.com/hdr-gain-map/1.0/" hdrgm:Version="1.0")"
           R"( xmlns:Container="http://ns.google.com/photos/1.0/container/")"
           R"( xmlns:Item="http://ns.google.com/photos/1.0/container/item/">)"
           R"(<Container:Directory><rdf:Seq>)"
           R"(<rdf:li rdf:parseType="Resource"><Container:Item Item:Semantic="Primary" Item:Mime="image/jpeg"/></rdf:li>)"
           R"(<rdf:li rdf:parseType="Resource"><Container:Item Item:Semantic="GainMap" Item:Mime="image/jpeg" Item:Length=")"
           + std::to_string(gainMapLength)
           + R"("/></rdf:li></rdf:Seq></Container:Directory></rdf:Description></rdf:RDF></x:xmpmeta>)";
}

// A grey gain map at a quarter of the photo's size, bright in its top-left corner as stored.
VImage gainMapPixels(int width, int height)
{
    return markedCorner(width, height).colourspace(VIPS_INTERPRETATION_B_W);
}

} // namespace

Bytes encoded(const VImage& image, const char* suffix)
{
    void* data = nullptr;
    size_t size = 0;
    image.write_to_buffer(suffix, &data, &size);
    Bytes bytes(static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    // libvips allocates the buffer with GLib and leaves it to the caller, hence the copy and
    // g_free.
    g_free(data);
    return bytes;
}

Bytes withIndexedImages(const Bytes& first, const std::vector<Stored>& images, std::uint32_t shiftOffsets)
{
    const auto count = static_cast<std::uint32_t>(images.size() + 1);
    Bytes tiff{'I', 'I', 42, 0};
    appendLittleEndian(tiff, 8, 4);
    appendLittleEndian(tiff, 2, 2);
    appendLittleEndian(tiff, 0xB001, 2), appendLittleEndian(tiff, 4, 2), appendLittleEndian(tiff, 1, 4);
    appendLittleEndian(tiff, count, 4);
    appendLittleEndian(tiff, 0xB002, 2), appendLittleEndian(tiff, 7, 2), appendLittleEndian(tiff, count * 16, 4);
    // The entry table starts right behind the directory: header 8, entry count 2, two entries of
    // 12 and the 4-byte end of the chain make 38.
    appendLittleEndian(tiff, 8 + 2 + 2 * 12 + 4, 4);
    appendLittleEndian(tiff, 0, 4);
    // Must be computed while tiff holds only those 38 bytes, as the table is added separately.
    // With one stored image count is 2, so the segment takes 4 + 4 + 38 + 32 = 78 bytes.
    const std::size_t segmentSize = 4 + 4 + tiff.size() + count * 16;
    const std::size_t firstSize = first.size() + segmentSize;
    // Offsets count from the TIFF header, which follows the start marker (2), segment marker and
    // length (4) and "MPF\0" (4). If first has 1000 bytes and the segment 78, the next image
    // begins at 1078 and is stored as 1068.
    const std::size_t tiffStart = 2 + 4 + 4;
    appendLittleEndian(tiff, 0x030000, 4), appendLittleEndian(tiff, static_cast<std::uint32_t>(firstSize), 4);
    appendLittleEndian(tiff, 0, 4), appendLittleEndian(tiff, 0, 4);
    std::size_t position = firstSize;
    for (const Stored& image : images) {
        appendLittleEndian(tiff, image.attribute, 4);
        appendLittleEndian(tiff, static_cast<std::uint32_t>(image.jpeg.size()), 4);
        // The shift is left out of position, so every offset is wrong by the same amount instead
        // of a growing one.
        appendLittleEndian(tiff, static_cast<std::uint32_t>(position - tiffStart + shiftOffsets), 4);
        appendLittleEndian(tiff, 0, 4);
        position += image.jpeg.size();
    }
    Bytes file{0xFF, 0xD8, 0xFF, 0xE2};
    // JPEG lengths are big-endian even though the index is not, and count themselves but not the
    // marker: 78 gives 00 4C.
    file.push_back(static_cast<std::uint8_t>((segmentSize - 2) >> 8));
    file.push_back(static_cast<std::uint8_t>(segmentSize - 2));
    file.insert(file.end(), {'M', 'P', 'F', 0});
    file.insert(file.end(), tiff.begin(), tiff.end());
    // Skips first's own start marker, already written above; first must therefore be a complete
    // JPEG.
    file.insert(file.end(), first.begin() + 2, first.end());
    for (const Stored& image : images)
        file.insert(file.end(), image.jpeg.begin(), image.jpeg.end());
    return file;
}

Bytes hdrPhoto(int width, int height, int orientation)
{
    // Encoded first because the primary's XMP needs its size. Only the primary gets the
    // orientation; the map stays as stored.
    const Bytes gainMap = encoded(withXmp(gainMapPixels(width / 4, height / 4), gainMapXmp), ".jpg[Q=90]");
    const Bytes primary =
        encoded(withOrientation(withXmp(photoLike(width, height), primaryXmp(gainMap.size())), orientation), ".jpg[Q=92]");
    return withIndexedImages(primary, {{0, gainMap}});
}


} // namespace ostrel::test
