/*
 * Checks what the compression engine writes for WebP, JPEG XL, AVIF and HEIC targets, and when it
 * declines to write. Small pictures are built in memory, saved into a scratch folder and passed
 * through the engine with a chosen target. The tests then judge the kind of result, its path and
 * the picture read back through libvips. The codec set-up runs once, before the first test of the
 * suite.
 */
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;

// The chunk names of a WebP file: image data is "VP8 " when lossy, "VP8L" when lossless.
std::string webpChunks(const std::vector<std::uint8_t>& bytes)
{
    std::string chunks;
    // The first 12 bytes are the RIFF tag, the file size and the WEBP tag. Asking for 8 more bytes
    // keeps the name and length reads inside the buffer, so input shorter than 20 bytes gives an
    // empty string.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        chunks += std::string(reinterpret_cast<const char*>(&bytes[at]), 4) + " ";
        // The length is little-endian. The top byte is widened before its shift, because a value
        // of 128 or more moved up 24 bits does not fit an int.
        const std::size_t length = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | std::size_t{bytes[at + 7]} << 24;
        // RIFF pads a payload of odd length with one byte that the length leaves out: a length of
        // 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    return chunks;
}

// Flat blocks of a few colours, like a diagram or an icon.
VImage flatBlocks(int width, int height)
{
    // The addition changes the number format, so the cast returns to 8 bits. draw_rect paints in
    // place, hence copy_memory, which gives the canvas pixels of its own.
    VImage canvas = (VImage::black(width, height, VImage::option()->set("bands", 3)) + 240).cast(VIPS_FORMAT_UCHAR).copy_memory();
    // At 300 × 200 this red block is 100 × 66 pixels from (10, 10), and the blue one is as large,
    // from (150, 100).
    canvas.draw_rect({200, 30, 30}, 10, 10, width / 3, height / 3, VImage::option()->set("fill", true));
    canvas.draw_rect({30, 30, 200}, width / 2, height / 2, width / 3, height / 3, VImage::option()->set("fill", true));
    return canvas.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// Googletest builds a new fixture for each test, so options start from their defaults every time.
// Within a test they carry over from case to case. The quantizer is declared before the engine
// because the engine is constructed from it.
class OutputFormatTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { codec::initialize(); }

    fs::path make(const VImage& image, const std::string& name, const std::string& saveOptions = "")
    {
        save(image, scratch / name, saveOptions);
        return scratch / name;
    }

    ScratchFolder scratch;
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
    CompressionOptions options;
};

// The corner check catches a picture that was flipped or turned on the way, which the width alone
// would miss.
TEST_F(OutputFormatTest, Compress_WebpAndJxlTargets_WrittenUnderTheirEndingsWithTheSamePicture)
{
    const fs::path source = make(markedCorner(96, 64), "photo.png");
    const struct {
        OutputFormatMode mode;
        const char* fileName;
    } cases[] = {{OutputFormatMode::webp, "photo-min.webp"}, {OutputFormatMode::jxl, "photo-min.jxl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        options.outputFormat = c.mode;
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        EXPECT_EQ(result.destinationURL.filename(), c.fileName);
        const VImage written = VImage::new_from_file(result.destinationURL.c_str());
        EXPECT_EQ(written.width(), 96);
        EXPECT_EQ(brightCorner(written), Corner::topLeft);
    }
}

TEST_F(OutputFormatTest, Compress_TransparentSourceToWebpOrJxl_KeepsAlpha)
{
    const fs::path source = make(halfTransparentRed(40, 20), "layer.png");
    for (OutputFormatMode mode : {OutputFormatMode::webp, OutputFormatMode::jxl}) {
        SCOPED_TRACE(std::string(mode.id()));
        options.outputFormat = mode;
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        const VImage written = VImage::new_from_file(result.destinationURL.c_str());
        ASSERT_TRUE(written.has_alpha());
        // Band 3 is alpha. The crop takes columns 0 to 9 of 40, well away from the edge at column
        // 20, and the margin of 10 out of 255 leaves room for lossy coding.
        EXPECT_LT(written[3].crop(0, 0, 10, 20).max(), 10.0) << "left half should stay transparent";
    }
}

// The same pixels go in twice and only the kind of PNG differs: the palette file has to come out
// lossless, the truecolour one lossy.
TEST_F(OutputFormatTest, Compress_PaletteSourceToWebp_LosslessWhenSmaller)
{
    options.outputFormat = OutputFormatMode::webp;
    const struct {
        const char* name;
        const char* saveOptions;
        const char* imageChunk;
    } cases[] = {
        {"palette PNG of flat colours", "[palette]", "VP8L"},
        {"truecolour PNG of the same picture", "", "VP8 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = make(flatBlocks(300, 200), "blocks.png", c.saveOptions);
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        // The trailing space in "VP8 " matters: without it the search would also match "VP8L" and
        // "VP8X".
        EXPECT_NE(webpChunks(readBytes(result.destinationURL)).find(c.imageChunk), std::string::npos);
    }
}

TEST_F(OutputFormatTest, Compress_WebpSourceToWebp_SkippedWhenNotSmaller)
{
    // A source saved at quality 20 and encoded again at 100 grows, which is what provokes the
    // skip.
    const fs::path source = make(photoLike(200, 150), "small.webp", "[Q=20]");
    options.outputFormat = OutputFormatMode::webp;
    options.lossyQuality = 100;
    const CompressionResult result = engine.compress(source, options);
    EXPECT_EQ(result.kind, Kind::skipped);
    EXPECT_EQ(result.text, "Already optimal (compressed was larger)");
}

TEST_F(OutputFormatTest, Compress_WebpUnderKeepOriginal_StaysWebpWhereThisMachineWritesIt)
{
    const struct {
        const char* name;
        bool machineWritesWebP;
        const char* sourceOptions;
        int lossyQuality;
        Kind kind;
        const char* output;
    } cases[] = {
        {"smaller as WebP", true, "[Q=95]", 50, Kind::success, "photo-min.webp"},
        {"not smaller as WebP", true, "[Q=20]", 100, Kind::skipped, nullptr},
        {"WebP not writable", false, "[Q=95]", 50, Kind::success, "photo-min.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = make(photoLike(200, 150), "photo.webp", c.sourceOptions);
        options.machineWritesWebP = c.machineWritesWebP;
        options.lossyQuality = c.lossyQuality;
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, c.kind) << result.text;
        if (c.kind == Kind::skipped) {
            EXPECT_EQ(result.text, "Already optimal (compressed was larger)");
            EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"photo.webp"});
        } else {
            EXPECT_EQ(result.destinationURL, scratch / c.output);
            EXPECT_EQ(VImage::new_from_file(result.destinationURL.c_str()).width(), 200);
            // The skipped case expects the source to be alone in the folder, so the output of the
            // case before it has to go.
            fs::remove(result.destinationURL);
        }
    }
}

TEST_F(OutputFormatTest, JxlFile_IsNeverOpenedAsASource)
{
    // JPEG XL is written, and read back only from our own bytes: a file of it stays out, whatever its name.
    const fs::path jxl = make(photoLike(32, 32), "disguised.jpg.jxl");
    // Under a .jpg ending the file can be refused only for its content. The same bytes handed over
    // in memory must still open.
    fs::copy_file(jxl, scratch / "disguised.jpg");
    EXPECT_FALSE(codec::ImageSource::open(scratch / "disguised.jpg").has_value());
    EXPECT_TRUE(codec::ImageSource::open(readBytes(jxl)).has_value());
}

TEST_F(OutputFormatTest, Compress_EveryEncoderSpeed_WritesADecodableFile)
{
    const fs::path source = make(photoLike(64, 48), "photo.png");
    for (OutputFormatMode mode : {OutputFormatMode::avif, OutputFormatMode::jxl, OutputFormatMode::heic})
        for (EncoderSpeed speed : EncoderSpeed::allCases()) {
            // Names the format and speed in a failure message, since both loops share one set of
            // assertions.
            SCOPED_TRACE(std::string(mode.id()) + " " + std::string(speed.id()));
            options.outputFormat = mode;
            options.encoderSpeed = speed;
            const CompressionResult result = engine.compress(source, options);
            ASSERT_EQ(result.kind, Kind::success) << result.text;
            EXPECT_EQ(VImage::new_from_file(result.destinationURL.c_str()).width(), 64);
        }
}

TEST_F(OutputFormatTest, Preview_JxlTarget_Renders)
{
    const fs::path source = make(markedCorner(48, 32), "photo.png");
    options.outputFormat = OutputFormatMode::jxl;
    const PreviewOutcome preview = engine.generatePreview(source, options);
    ASSERT_EQ(preview.kind, PreviewOutcome::Kind::success) << preview.message;
    EXPECT_EQ(preview.result.resolvedFormat, ImageFormat::jxl);
    EXPECT_EQ(brightCorner(preview.result.compressedImage), Corner::topLeft);
}

} // namespace
} // namespace ostrel::test
