#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/JpegContainer.h"
#include "engine/PngquantEngine.h"
#include "engine/ProcessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;
using Bytes = std::vector<std::uint8_t>;

Bytes encoded(const VImage& image, const char* suffix)
{
    void* data = nullptr;
    size_t size = 0;
    image.write_to_buffer(suffix, &data, &size);
    Bytes bytes(static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    g_free(data);
    return bytes;
}

VImage withXmp(const VImage& image, const std::string& xmp)
{
    VImage tagged = image.copy();
    vips_image_set_blob_copy(tagged.get_image(), VIPS_META_XMP_NAME, xmp.data(), xmp.size());
    return tagged;
}

void appendLittleEndian(Bytes& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

struct Stored {
    std::uint32_t attribute;
    Bytes jpeg;
};

// `first` with a little-endian multi-picture index right after its start marker and the images after
// its end, as cameras write them.
Bytes withIndexedImages(const Bytes& first, const std::vector<Stored>& images, std::uint32_t shiftOffsets = 0)
{
    const auto count = static_cast<std::uint32_t>(images.size() + 1);
    Bytes tiff{'I', 'I', 42, 0};
    appendLittleEndian(tiff, 8, 4);
    appendLittleEndian(tiff, 2, 2);
    appendLittleEndian(tiff, 0xB001, 2), appendLittleEndian(tiff, 4, 2), appendLittleEndian(tiff, 1, 4);
    appendLittleEndian(tiff, count, 4);
    appendLittleEndian(tiff, 0xB002, 2), appendLittleEndian(tiff, 7, 2), appendLittleEndian(tiff, count * 16, 4);
    appendLittleEndian(tiff, 8 + 2 + 2 * 12 + 4, 4);
    appendLittleEndian(tiff, 0, 4);
    const std::size_t segmentSize = 4 + 4 + tiff.size() + count * 16;
    const std::size_t firstSize = first.size() + segmentSize;
    const std::size_t tiffStart = 2 + 4 + 4;
    appendLittleEndian(tiff, 0x030000, 4), appendLittleEndian(tiff, static_cast<std::uint32_t>(firstSize), 4);
    appendLittleEndian(tiff, 0, 4), appendLittleEndian(tiff, 0, 4);
    std::size_t position = firstSize;
    for (const Stored& image : images) {
        appendLittleEndian(tiff, image.attribute, 4);
        appendLittleEndian(tiff, static_cast<std::uint32_t>(image.jpeg.size()), 4);
        appendLittleEndian(tiff, static_cast<std::uint32_t>(position - tiffStart + shiftOffsets), 4);
        appendLittleEndian(tiff, 0, 4);
        position += image.jpeg.size();
    }
    Bytes file{0xFF, 0xD8, 0xFF, 0xE2};
    file.push_back(static_cast<std::uint8_t>((segmentSize - 2) >> 8));
    file.push_back(static_cast<std::uint8_t>(segmentSize - 2));
    file.insert(file.end(), {'M', 'P', 'F', 0});
    file.insert(file.end(), tiff.begin(), tiff.end());
    file.insert(file.end(), first.begin() + 2, first.end());
    for (const Stored& image : images)
        file.insert(file.end(), image.jpeg.begin(), image.jpeg.end());
    return file;
}

const std::string gainMapXmp =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description rdf:about="" xmlns:hdrgm="http://ns.adobe.com/hdr-gain-map/1.0/" hdrgm:Version="1.0")"
    R"( hdrgm:GainMapMin="0" hdrgm:GainMapMax="2.5" hdrgm:Gamma="1" hdrgm:OffsetSDR="0.015625")"
    R"( hdrgm:OffsetHDR="0.015625" hdrgm:HDRCapacityMin="0" hdrgm:HDRCapacityMax="2.5")"
    R"( hdrgm:BaseRenditionIsHDR="False"/></rdf:RDF></x:xmpmeta>)";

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

// An HDR photo as phones write it, made from two JPEGs.
Bytes hdrPhoto(int width, int height, int orientation = 1)
{
    const Bytes gainMap = encoded(withXmp(gainMapPixels(width / 4, height / 4), gainMapXmp), ".jpg[Q=90]");
    const Bytes primary =
        encoded(withOrientation(withXmp(photoLike(width, height), primaryXmp(gainMap.size())), orientation), ".jpg[Q=92]");
    return withIndexedImages(primary, {{0, gainMap}});
}

std::string exiftool(const std::vector<std::string>& arguments)
{
    const ProcessRunResult run = runProcess("/usr/bin/exiftool", arguments, {}, {}, CollectedStream::standardOutput);
    const auto* output = std::get_if<ProcessOutput>(&run);
    return output ? std::string(output->collected.begin(), output->collected.end()) : "exiftool did not run";
}

PixelSize sizeOf(const Bytes& jpeg)
{
    const VImage image = loadBytes(jpeg);
    return {image.width(), image.height()};
}

class JpegContainerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { codec::initialize(); }

    fs::path write(const Bytes& bytes, const std::string& name)
    {
        writeBytes(scratch / name, bytes);
        return scratch / name;
    }

    ScratchFolder scratch;
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
};

TEST_F(JpegContainerTest, ReadMultiPicture_IndexPointingOutsideTheFile_IsBroken)
{
    const Bytes primary = encoded(photoLike(64, 48), ".jpg");
    const Bytes thumbnail = encoded(photoLike(16, 12), ".jpg");
    EXPECT_EQ(jpeg::readMultiPicture(withIndexedImages(primary, {{0x010001, thumbnail}})).index,
              jpeg::MultiPicture::Index::valid);
    EXPECT_EQ(jpeg::readMultiPicture(withIndexedImages(primary, {{0x010001, thumbnail}}, 4096)).index,
              jpeg::MultiPicture::Index::broken);
    EXPECT_EQ(jpeg::readMultiPicture(primary).index, jpeg::MultiPicture::Index::none);
}

struct HdrCase {
    const char* name;
    int orientation;
    std::function<void(CompressionOptions&)> configure;
    PixelSize primary;
    PixelSize gainMap;
    Corner gainMapBrightCorner;
};

void PrintTo(const HdrCase& c, std::ostream* out) { *out << c.name; }

// The photo is 160 × 120, its gain map 40 × 30.
const HdrCase hdrCases[] = {
    {"metadata stripped", 1, [](CompressionOptions&) {}, {160, 120}, {40, 30}, Corner::topLeft},
    {"metadata kept", 1, [](CompressionOptions& o) { o.stripMetadata = false; }, {160, 120}, {40, 30}, Corner::topLeft},
    {"scaled to half", 1,
     [](CompressionOptions& o) {
         o.resizeMode = ResizeMode::percent;
         o.resizePercent = 50;
     },
     {80, 60}, {20, 15}, Corner::topLeft},
    {"turned upright (EXIF 6) while stripping", 6, [](CompressionOptions&) {}, {120, 160}, {30, 40}, Corner::topRight},
    {"lossless pass", 1, [](CompressionOptions& o) { o.lossyQuality = 100; }, {160, 120}, {40, 30}, Corner::topLeft},
};

TEST_F(JpegContainerTest, Compress_HdrPhoto_ResultKeepsADecodableIndexedGainMap)
{
    for (const HdrCase& c : hdrCases) {
        SCOPED_TRACE(c.name);
        const fs::path source = write(hdrPhoto(160, 120, c.orientation), "hdr.jpg");
        CompressionOptions options;
        c.configure(options);
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        EXPECT_EQ(result.note, "");

        const Bytes written = readBytes(result.destinationURL);
        const jpeg::MultiPicture picture = jpeg::readMultiPicture(written);
        ASSERT_NE(picture.gainMap(), nullptr);
        EXPECT_EQ(picture.images.size(), 1u);
        EXPECT_EQ(sizeOf(written), c.primary);
        // An independent reader finds the gain map through the index and the XMP that announces it.
        const std::string destination = result.destinationURL.string();
        EXPECT_TRUE(exiftool({"-b", "-MPImage2", destination})
                    == std::string(picture.gainMap()->bytes.begin(), picture.gainMap()->bytes.end()));
        EXPECT_EQ(sizeOf(picture.gainMap()->bytes), c.gainMap);
        EXPECT_EQ(brightCorner(loadBytes(picture.gainMap()->bytes)), c.gainMapBrightCorner);
        EXPECT_EQ(exiftool({"-s3", "-XMP-hdrgm:Version", destination}), "1.0\n");
        EXPECT_EQ(exiftool({"-s3", "-XMP-Container:DirectoryItemLength", destination}),
                  std::to_string(picture.gainMap()->bytes.size()) + "\n");
        EXPECT_NE(jpeg::xmpOf(picture.gainMap()->bytes).value_or("").find("hdrgm:GainMapMax=\"2.5\""),
                  std::string::npos);
    }
}

struct DroppedCase {
    const char* name;
    std::function<void(CompressionOptions&)> configure;
    const char* note;
};

void PrintTo(const DroppedCase& c, std::ostream* out) { *out << c.name; }

TEST_F(JpegContainerTest, Compress_HdrPhotoWithoutItsGainMap_NoteOnlyWhenTheFormatLeftItOut)
{
    const DroppedCase cases[] = {
        {"HEIC", [](CompressionOptions& o) { o.outputFormat = OutputFormatMode::heic; }, "HDR layer left out"},
        {"PNG", [](CompressionOptions& o) { o.outputFormat = OutputFormatMode::png; }, "HDR layer left out"},
        {"HEIC, gain map turned off",
         [](CompressionOptions& o) {
             o.outputFormat = OutputFormatMode::heic;
             o.keepGainMap = false;
         },
         ""},
        {"JPEG, gain map turned off, metadata kept",
         [](CompressionOptions& o) {
             o.keepGainMap = false;
             o.stripMetadata = false;
         },
         ""},
        {"JPEG lossless pass, gain map turned off, metadata kept",
         [](CompressionOptions& o) {
             o.keepGainMap = false;
             o.stripMetadata = false;
             o.lossyQuality = 100;
         },
         ""},
    };
    const fs::path source = write(hdrPhoto(160, 120), "hdr.jpg");
    for (const DroppedCase& c : cases) {
        SCOPED_TRACE(c.name);
        CompressionOptions options;
        c.configure(options);
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        EXPECT_EQ(result.note, c.note);
        const Bytes written = readBytes(result.destinationURL);
        EXPECT_EQ(loadBytes(written).width(), 160);
        if (result.destinationURL.extension() != ".jpg")
            continue;
        // A plain JPEG that still carries the user's other XMP but announces no gain map.
        EXPECT_EQ(jpeg::readMultiPicture(written).index, jpeg::MultiPicture::Index::none);
        const std::string xmp = jpeg::xmpOf(written).value_or("");
        EXPECT_EQ(xmp.find("hdrgm:"), std::string::npos) << xmp;
        EXPECT_EQ(xmp.find("Container:Directory"), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("xmp:Rating=\"4\""), std::string::npos) << xmp;
        const Bytes endOfImage{0xFF, 0xD9};
        EXPECT_TRUE(std::search(written.begin(), written.end(), endOfImage.begin(), endOfImage.end()) == written.end() - 2)
            << "nothing after the image's end";
    }
}

TEST_F(JpegContainerTest, Compress_LosslessPassWithMetadata_CarriesIndexedImagesOrLeavesTheFile)
{
    // Quality 100 makes the lossy result larger, so the lossless pass decides.
    const Bytes primary = encoded(photoLike(200, 150), ".jpg[Q=70,optimize_coding=false]");
    const Bytes preview = encoded(photoLike(50, 38), ".jpg[Q=70]");
    struct Case {
        const char* name;
        Bytes source;
        Kind expected;
    };
    const Case cases[] = {
        {"valid index", withIndexedImages(primary, {{0x010001, preview}}), Kind::success},
        {"index pointing past the end", withIndexedImages(primary, {{0x010001, preview}}, 1 << 20), Kind::skipped},
    };
    CompressionOptions options;
    options.stripMetadata = false;
    options.lossyQuality = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = write(c.source, "camera.jpg");
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, c.expected) << result.text;
        if (result.kind != Kind::success)
            continue;
        EXPECT_EQ(result.lossless, LosslessPass::madeTheSaving);
        const Bytes written = readBytes(result.destinationURL);
        const jpeg::MultiPicture picture = jpeg::readMultiPicture(written);
        ASSERT_EQ(picture.index, jpeg::MultiPicture::Index::valid);
        ASSERT_EQ(picture.images.size(), 1u);
        EXPECT_EQ(picture.images[0].bytes, preview);
        EXPECT_EQ(picture.images[0].attribute, 0x010001u);
        // A large thumbnail by its index entry, which this reader names so.
        EXPECT_TRUE(exiftool({"-b", "-PreviewImage", result.destinationURL.string()})
                    == std::string(preview.begin(), preview.end()));
    }
}

} // namespace
} // namespace ostrel::test
