/*
 * Checks what happens to the images stored behind a JPEG's primary image, above all an HDR photo's
 * gain map, when the engine compresses the file. The compress tests build a JPEG in memory, write
 * it to the scratch folder, run the engine and parse the written file with the jpeg reader.
 * exiftool serves as a second reader, so a mistake shared by the engine's writer and reader can
 * still be noticed. One test expects the gain map to vanish together with everything that
 * announces it.
 */
#include "support/Files.h"
#include "support/HdrPhotos.h"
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

std::string exiftool(const std::vector<std::string>& arguments)
{
    // Only standard output is collected. If the process could not be run, the sentence returned in
    // its place matches none of the expected values, so the caller's comparison fails.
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

    // Declared first, so it is built before the engine and destroyed after it: TMPDIR points into
    // the folder for the engine's whole life.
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
    // The same file with 4096 as third argument has to read as broken, not as none, so that a
    // damaged index can be told from a JPEG that never had one.
    EXPECT_EQ(jpeg::readMultiPicture(withIndexedImages(primary, {{0x010001, thumbnail}}, 4096)).index,
              jpeg::MultiPicture::Index::broken);
    EXPECT_EQ(jpeg::readMultiPicture(primary).index, jpeg::MultiPicture::Index::none);
}

struct HdrCase {
    const char* name;
    int orientation;
    std::function<void(CompressionOptions&)> configure;
    // Sizes and corner expected in the result, after scaling and turning. With EXIF 6 the 40 × 30
    // gain map becomes 30 × 40 and its bright corner moves from top left to top right, in step
    // with the primary.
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
        // The primary is not counted among the images, so the gain map is the single entry.
        EXPECT_EQ(picture.images.size(), 1u);
        EXPECT_EQ(sizeOf(written), c.primary);
        // An independent reader finds the gain map through the index and the XMP that announces it.
        const std::string destination = result.destinationURL.string();
        // Compared inside EXPECT_TRUE so that a mismatch does not print two JPEGs into the log.
        EXPECT_TRUE(exiftool({"-b", "-MPImage2", destination})
                    == std::string(picture.gainMap()->bytes.begin(), picture.gainMap()->bytes.end()));
        EXPECT_EQ(sizeOf(picture.gainMap()->bytes), c.gainMap);
        EXPECT_EQ(brightCorner(loadBytes(picture.gainMap()->bytes)), c.gainMapBrightCorner);
        EXPECT_EQ(exiftool({"-s3", "-XMP-hdrgm:Version", destination}), "1.0\n");
        // The length announced in the XMP has to be that of the gain map as written. A length
        // carried over from the source would be wrong once encoding the gain map again changes its
        // size.
        EXPECT_EQ(exiftool({"-s3", "-XMP-Container:DirectoryItemLength", destination}),
                  std::to_string(picture.gainMap()->bytes.size()) + "\n");
        // value_or turns missing XMP into an empty string, in which find fails, so a lost packet
        // fails the check as well.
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
    // The note is for a loss the user did not ask for: the chosen format left the gain map out.
    // With keepGainMap off, the same HEIC output has to come without a note.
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
        // The checks below read JPEG data, so the HEIC and PNG results stop here.
        if (result.destinationURL.extension() != ".jpg")
            continue;
        // A plain JPEG that still carries the user's other XMP but announces no gain map.
        EXPECT_EQ(jpeg::readMultiPicture(written).index, jpeg::MultiPicture::Index::none);
        const std::string xmp = jpeg::xmpOf(written).value_or("");
        EXPECT_EQ(xmp.find("hdrgm:"), std::string::npos) << xmp;
        EXPECT_EQ(xmp.find("Container:Directory"), std::string::npos) << xmp;
        // Also catches a result with no XMP at all, which would pass the two checks above as an
        // empty string.
        EXPECT_NE(xmp.find("xmp:Rating=\"4\""), std::string::npos) << xmp;
        const Bytes endOfImage{0xFF, 0xD9};
        // search returns the first end-of-image marker. A gain map left behind the primary would
        // put the primary's own marker earlier than the last two bytes.
        EXPECT_TRUE(std::search(written.begin(), written.end(), endOfImage.begin(), endOfImage.end()) == written.end() - 2)
            << "nothing after the image's end";
    }
}

TEST_F(JpegContainerTest, Compress_LosslessPassWithMetadata_CarriesIndexedImagesOrLeavesTheFile)
{
    // Quality 100 makes the lossy result larger, so the lossless pass decides.
    const Bytes primary = encoded(photoLike(200, 150), ".jpg[Q=70,optimize_coding=false]");
    const Bytes preview = encoded(photoLike(50, 38), ".jpg[Q=70]");
    CompressionOptions options;
    options.stripMetadata = false;
    options.lossyQuality = 100;

    const CompressionResult carried =
        engine.compress(write(withIndexedImages(primary, {{0x010001, preview}}), "camera.jpg"), options);
    ASSERT_EQ(carried.kind, Kind::success) << carried.text;
    EXPECT_EQ(carried.lossless, LosslessPass::madeTheSaving);
    const jpeg::MultiPicture picture = jpeg::readMultiPicture(readBytes(carried.destinationURL));
    ASSERT_EQ(picture.index, jpeg::MultiPicture::Index::valid);
    ASSERT_EQ(picture.images.size(), 1u);
    EXPECT_EQ(picture.images[0].bytes, preview);
    EXPECT_EQ(picture.images[0].attribute, 0x010001u);
    // A large thumbnail by its index entry, which this reader names so.
    EXPECT_TRUE(exiftool({"-b", "-PreviewImage", carried.destinationURL.string()})
                == std::string(preview.begin(), preview.end()));

    // The third argument is now 1 << 20, or 1048576, far more than the file's size. The lossless
    // pass gives up on the file and the lossy result at quality 100 is larger, so the outcome is a
    // skip.
    const CompressionResult broken =
        engine.compress(write(withIndexedImages(primary, {{0x010001, preview}}, 1 << 20), "broken.jpg"), options);
    EXPECT_EQ(broken.kind, Kind::skipped) << "an index pointing past the end leaves the file to the lossy path";
}

} // namespace
} // namespace ostrel::test
