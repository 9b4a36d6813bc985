// Animated and multi-page sources: every frame is written where the output holds them all, and the
// file is skipped, saying why, where it would not.

#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <ostream>
#include <string_view>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;

// The sides share the ratio 3:2, so halving the width for the resized cases gives a whole height:
// 24 * 32 / 48 = 16 rows.
constexpr int frameWidth = 48;
constexpr int frameHeight = 32;
// One delay for each frame, all different, so that a dropped or swapped one shows. The same
// numbers go into the WebP metadata and, as thousandths of a second, into the APNG; animatedPng
// indexes them by frame, so there must be at least as many delays as frames.
const std::vector<int> frameDelays{100, 250, 400};
constexpr int loopCount = 3;

// Three frames told apart by the corner that holds their white mark.
std::vector<VImage> markedFrames()
{
    // The mark starts at the top left. A horizontal flip takes it to the top right and a vertical
    // one to the bottom left, so no two frames look alike.
    const VImage first = markedCorner(frameWidth, frameHeight);
    return {first, first.flip(VIPS_DIRECTION_HORIZONTAL), first.flip(VIPS_DIRECTION_VERTICAL)};
}

// Entry i is the corner expected in frame i of markedFrames; the two lists must keep the same
// order.
const std::vector<Corner> frameCorners{Corner::topLeft, Corner::topRight, Corner::bottomLeft};

VImage stacked(const std::vector<VImage>& frames)
{
    // With one image across, the join is a single column: three frames of 48x32 become one image
    // of 48x96. The copy gives an image whose metadata can be set without touching one that
    // libvips may share.
    VImage joined = VImage::arrayjoin(frames, VImage::option()->set("across", 1)).copy();
    // The page height is what turns a tall image into frames: 96 rows at 32 a page are three
    // pages. Without it a saver would write one tall picture.
    joined.set(VIPS_META_PAGE_HEIGHT, frames.front().height());
    joined.set("delay", frameDelays);
    joined.set("loop", loopCount);
    return joined.copy_memory();
}

// ---- A small APNG writer and reader: libvips reads an APNG's default image only.

struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Reads four bytes, most significant first, so 00 00 01 90 gives 400. Each byte is widened before
// its shift, since a byte promoted to a signed int would overflow when 0x80 or more is shifted by
// 24.
std::uint32_t bigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Writes the lowest bytes of the value, most significant first: 250 in two bytes is shifted by 8
// and then by 0, giving 00 FA. The shift is signed so that the loop can end below zero.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes = 4)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Every chunk; fails the test on a wrong CRC.
std::vector<PngChunk> chunksOf(const std::vector<std::uint8_t>& png)
{
    std::vector<PngChunk> chunks;
    // Starts behind the eight signature bytes. The 12 is what a chunk without data takes: four
    // bytes each for length, type and CRC.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian32(&png[at]);
        const std::uint8_t* typeAndData = &png[at + 4];
        // The CRC covers the type and the data but not the length field, hence length + 4 bytes
        // counted from the type. EXPECT lets the walk go on, so one run reports every bad chunk.
        EXPECT_EQ(crc32(0, typeAndData, length + 4), bigEndian32(typeAndData + 4 + length)) << "CRC of chunk " << chunks.size();
        chunks.push_back({std::string(reinterpret_cast<const char*>(typeAndData), 4),
                          std::vector<std::uint8_t>(typeAndData + 4, typeAndData + 4 + length)});
        at += 12 + std::size_t{length};
    }
    return chunks;
}

void appendChunk(std::vector<std::uint8_t>& png, std::string_view type, const std::vector<std::uint8_t>& data)
{
    // The length field counts the data alone, without type or CRC.
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, not a pointer, because the inserts below may move the vector's storage.
    // The CRC is then taken from here to the end.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, &png[typeAt], static_cast<uInt>(png.size() - typeAt))));
}

std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& zlib)
{
    // Room for 48 * 4 * 32 * 2 = 12288 bytes. Rows of 8-bit RGBA with their filter byte need (1 +
    // 192) * 32 = 6176, so a frame fits with space to spare.
    std::vector<std::uint8_t> raw(std::size_t{frameWidth} * 4 * frameHeight * 2);
    // Goes in as the buffer's capacity and comes back as the number of bytes written, to which the
    // buffer is then cut.
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, zlib.data(), zlib.size()), Z_OK);
    raw.resize(size);
    return raw;
}

std::vector<std::uint8_t> pngBytes(const VImage& frame)
{
    // libvips allocates the buffer and leaves it to the caller, so the bytes are copied out and
    // the original is released with g_free.
    void* data = nullptr;
    size_t size = 0;
    // Stored without compression, so that deflating again is sure to save bytes.
    frame.write_to_buffer(".png[compression=0,strip]", &data, &size);
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    g_free(data);
    return bytes;
}

// An APNG of the frames, the first being the default image; its IDAT and each fdAT hold one frame.
std::vector<std::uint8_t> animatedPng(const std::vector<VImage>& frames)
{
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::uint32_t sequence = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each frame is first encoded as a PNG of its own, whose chunks are then reused. Only the
        // first frame's IHDR is kept, so all frames must share its size and pixel layout.
        const auto still = chunksOf(pngBytes(frames[i]));
        if (i == 0) {
            appendChunk(png, "IHDR", still.front().data);
            // The animation control chunk, frame count and then loop count, has to stand before
            // the IDAT for the file to count as animated.
            std::vector<std::uint8_t> control;
            appendBigEndian(control, static_cast<std::uint32_t>(frames.size()));
            appendBigEndian(control, loopCount);
            appendChunk(png, "acTL", control);
        }
        std::vector<std::uint8_t> frameControl;
        // fcTL and fdAT chunks draw on one counter, while IDAT has no number. Three frames
        // therefore give fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4.
        for (std::uint32_t value : {sequence++, std::uint32_t(frameWidth), std::uint32_t(frameHeight), 0u, 0u})
            appendBigEndian(frameControl, value);
        // The delay is a fraction of a second in two 16-bit fields: 250 over 1000 is a quarter of
        // a second.
        appendBigEndian(frameControl, static_cast<std::uint32_t>(frameDelays[i]), 2);
        appendBigEndian(frameControl, 1000, 2);
        // The disposal and blend bytes: zero for both leaves the frame in place and lets the next
        // one overwrite it.
        frameControl.insert(frameControl.end(), {0, 0});
        appendChunk(png, "fcTL", frameControl);
        // An encoder may split one zlib stream over several IDAT chunks. Joining them lets a frame
        // fit in a single chunk here.
        std::vector<std::uint8_t> zlib;
        for (const PngChunk& chunk : still)
            if (chunk.type == "IDAT")
                zlib.insert(zlib.end(), chunk.data.begin(), chunk.data.end());
        if (i == 0) {
            appendChunk(png, "IDAT", zlib);
            continue;
        }
        std::vector<std::uint8_t> frameData;
        appendBigEndian(frameData, sequence++);
        frameData.insert(frameData.end(), zlib.begin(), zlib.end());
        appendChunk(png, "fdAT", frameData);
    }
    appendChunk(png, "IEND", {});
    return png;
}

// What must survive a lossless pass. Rows are held inflated because the pass is free to deflate
// them differently, which changes the chunk bytes but not the picture.
struct Animation {
    std::uint32_t declaredFrames = 0;
    std::vector<std::uint32_t> sequence;           // of fcTL and fdAT chunks, in file order
    std::vector<std::vector<std::uint8_t>> frames; // each frame's rows, inflated
    std::vector<std::uint8_t> firstFrameControl;   // without its sequence number
};

Animation animationOf(const std::vector<std::uint8_t>& png)
{
    Animation animation;
    std::vector<std::uint8_t> zlib;
    // Runs at each fcTL, which closes the frame before it, and once more after the last chunk, as
    // no fcTL follows the final frame. At the first fcTL no data has been gathered, so nothing is
    // added.
    const auto frameDone = [&] {
        if (!zlib.empty())
            animation.frames.push_back(inflated(zlib));
        zlib.clear();
    };
    for (const PngChunk& chunk : chunksOf(png)) {
        if (chunk.type == "acTL")
            animation.declaredFrames = bigEndian32(chunk.data.data());
        if (chunk.type == "fcTL" || chunk.type == "fdAT")
            animation.sequence.push_back(bigEndian32(chunk.data.data()));
        if (chunk.type == "fcTL") {
            frameDone();
            if (animation.firstFrameControl.empty())
                animation.firstFrameControl.assign(chunk.data.begin() + 4, chunk.data.end());
        }
        if (chunk.type == "IDAT")
            zlib.insert(zlib.end(), chunk.data.begin(), chunk.data.end());
        // The first four bytes are the sequence number and no part of the zlib stream.
        if (chunk.type == "fdAT")
            zlib.insert(zlib.end(), chunk.data.begin() + 4, chunk.data.end());
    }
    frameDone();
    return animation;
}

// ---- The table

enum class Source { animatedWebp, multiPageTiff, animatedPng, multiImageHeic };

const char* fileName(Source source)
{
    switch (source) {
    case Source::animatedWebp: return "anim.webp";
    case Source::multiPageTiff: return "pages.tif";
    case Source::animatedPng: return "anim.png";
    case Source::multiImageHeic: return "images.heic";
    }
    return "";
}

// One row of the table. An empty skipReason makes the tests expect success; any other text must
// match the engine's message word for word. The defaults let rows that neither resize nor turn the
// lossless pass off stop early.
struct FramesCase {
    const char* name;
    Source source;
    OutputFormatMode format;
    std::string skipReason; // empty: written with every frame
    int longEdge = 0;       // 0: not resized
    bool lossless = true;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const FramesCase& c, std::ostream* out)
{
    *out << c.name;
}

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
const FramesCase framesCases[] = {
    {"WebpToWebp_KeepsFramesTimingAndLoop", Source::animatedWebp, OutputFormatMode::webp, ""},
    {"WebpToJpeg_Skipped", Source::animatedWebp, OutputFormatMode::jpeg,
     "Animated, 3 frames: JPG output keeps only the first."},
    {"WebpToPng_Skipped", Source::animatedWebp, OutputFormatMode::png,
     "Animated, 3 frames: PNG output keeps only the first."},
    {"TiffKept_KeepsEveryPage", Source::multiPageTiff, OutputFormatMode::keepOriginal, ""},
    {"TiffKeptResized_ScalesEveryPage", Source::multiPageTiff, OutputFormatMode::keepOriginal, "", frameWidth / 2},
    {"TiffToJpeg_Skipped", Source::multiPageTiff, OutputFormatMode::jpeg, "3 pages: JPG output keeps only the first."},
    {"TiffToWebp_Skipped", Source::multiPageTiff, OutputFormatMode::webp, "3 pages: WEBP output keeps only the first."},
    {"TiffToAvif_Skipped", Source::multiPageTiff, OutputFormatMode::avif, "3 pages: AVIF output keeps only the first."},
    {"ApngKept_LosslessPassKeepsEveryFrame", Source::animatedPng, OutputFormatMode::keepOriginal, ""},
    {"ApngKeptWithoutLosslessPass_Skipped", Source::animatedPng, OutputFormatMode::keepOriginal,
     "Animated, 3 frames: the PNG quantizer keeps only the first.", 0, false},
    {"ApngResized_Skipped", Source::animatedPng, OutputFormatMode::keepOriginal,
     "Animated, 3 frames: PNG output keeps only the first.", frameWidth / 2},
    {"ApngToJpeg_Skipped", Source::animatedPng, OutputFormatMode::jpeg,
     "Animated, 3 frames: JPG output keeps only the first."},
    {"ApngToWebp_Skipped", Source::animatedPng, OutputFormatMode::webp,
     "Animated, 3 frames: WEBP output keeps only the first."},
    {"HeicKept_Skipped", Source::multiImageHeic, OutputFormatMode::keepOriginal,
     "3 images in one file: HEIC output keeps only the first."},
    {"HeicToJpeg_Skipped", Source::multiImageHeic, OutputFormatMode::jpeg,
     "3 images in one file: JPG output keeps only the first."},
};

// GoogleTest builds a new fixture for each test, so every row starts with its own scratch folder
// and engine. The codec is initialised once, before the first of them.
class FramesTest : public ::testing::TestWithParam<FramesCase> {
protected:
    static void SetUpTestSuite() { codec::initialize(); }

    fs::path makeSource(Source source)
    {
        const fs::path file = scratch / fileName(source);
        if (source == Source::animatedPng)
            writeBytes(file, animatedPng(markedFrames()));
        else
            // The HEIF saver writes each frame as a top-level image of its own.
            save(stacked(markedFrames()), file, source == Source::animatedWebp ? "[lossless]" : source == Source::multiImageHeic ? "[Q=95]" : "");
        return file;
    }

    // ASSERT returns from the function it stands in, which therefore has to return void. APNGs are
    // compared chunk by chunk and leave the width unused; other sources are loaded with libvips.
    static void expectEveryFrame(Source source, const fs::path& original, const fs::path& result, int width)
    {
        if (source == Source::animatedPng) {
            const Animation before = animationOf(readBytes(original));
            const Animation after = animationOf(readBytes(result));
            EXPECT_EQ(after.declaredFrames, 3u);
            // Three fcTL and two fdAT chunks make five numbers, which must run on without a gap.
            EXPECT_EQ(after.sequence, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
            EXPECT_EQ(after.firstFrameControl, before.firstFrameControl) << "size, offset and timing of frame 0";
            EXPECT_EQ(after.frames, before.frames) << "the rows of every frame";
            return;
        }
        // A value of -1 loads all pages as one tall image; by default libvips loads just the
        // first.
        const VImage frames = VImage::new_from_file(result.c_str(), VImage::option()->set("n", -1));
        const int height = width * frameHeight / frameWidth;
        ASSERT_EQ(frames.width(), width);
        ASSERT_EQ(frames.get_int(VIPS_META_N_PAGES), 3);
        ASSERT_EQ(frames.height(), 3 * height);
        // Frame i starts at row i * height: at the halved size the last one covers rows 32 to 47.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(brightCorner(frames.extract_area(0, i * height, width, height)), frameCorners[i]) << "frame " << i;
        if (source == Source::animatedWebp) {
            EXPECT_EQ(frames.get_array_int("delay"), frameDelays);
            EXPECT_EQ(frames.get_int("loop"), loopCount);
        }
    }

    static CompressionOptions optionsFor(const FramesCase& c)
    {
        CompressionOptions options;
        options.outputFormat = c.format;
        options.lossyQuality = 95;
        // Frames this small come out larger than their source; written all the same.
        options.skipIfLarger = false;
        options.losslessOptimisation = c.lossless;
        if (c.longEdge > 0) {
            options.resizeMode = ResizeMode::longEdge;
            options.resizeLongEdge = c.longEdge;
        }
        return options;
    }

    static bool canWrite(const FramesCase& c)
    {
        // The HEIC encoder is needed to make the source itself, whatever format the row asks for.
        if (c.source == Source::multiImageHeic && !codec::writableTypes().contains("image/heic"))
            return false;
        // A mode that names no target format leaves nothing further to look up.
        const auto target = c.format.targetImageFormat();
        return !target || codec::writableTypes().contains(std::string(*target->utTypeIdentifier()));
    }

    ScratchFolder scratch;
    // Declared before the engine, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
};

TEST_P(FramesTest, Compress_KeepsEveryFrameOrSkipsSayingWhy)
{
    const FramesCase& c = GetParam();
    // Has to come before makeSource, which could not save a HEIC source without its encoder.
    if (!canWrite(c))
        GTEST_SKIP() << "this machine's libvips cannot write " << c.format.id();
    const fs::path source = makeSource(c.source);

    const CompressionResult result = engine.compress(source, optionsFor(c));

    if (!c.skipReason.empty()) {
        EXPECT_EQ(result.kind, Kind::skipped) << result.text;
        EXPECT_EQ(result.skipKind, SkipKind::framesNotKept);
        EXPECT_EQ(result.text, c.skipReason);
        // The source must be the only file left, so a leftover partial or temporary output fails
        // the test too.
        EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{fileName(c.source)}) << "nothing written";
        return;
    }
    ASSERT_EQ(result.kind, Kind::success) << result.text;
    // The long edge is the width here, because the frames are wider than they are high.
    expectEveryFrame(c.source, source, result.destinationURL, c.longEdge > 0 ? c.longEdge : frameWidth);
}

TEST_P(FramesTest, Preview_ShowsTheFirstFrameOrTheSkipReason)
{
    const FramesCase& c = GetParam();
    if (!canWrite(c))
        GTEST_SKIP() << "this machine's libvips cannot write " << c.format.id();
    const fs::path source = makeSource(c.source);

    const std::optional<RgbaImage> original = engine.displayImage(source);
    ASSERT_TRUE(original);
    EXPECT_EQ(brightCorner(*original), Corner::topLeft);
    // Only one frame is shown, yet the image still reports how many the source holds.
    EXPECT_EQ(original->frames.count, 3);

    const PreviewOutcome preview = engine.generatePreview(source, optionsFor(c));
    // The preview shows the quantizer's result, which would hold one frame of an APNG.
    const std::string failure = c.skipReason.empty() && c.source == Source::animatedPng
                                    ? "Animated, 3 frames: the PNG quantizer keeps only the first."
                                    : c.skipReason;
    if (!failure.empty()) {
        EXPECT_EQ(preview.kind, PreviewOutcome::Kind::failure);
        EXPECT_EQ(preview.message, failure);
        return;
    }
    ASSERT_EQ(preview.kind, PreviewOutcome::Kind::success) << preview.message;
    // The height follows the width in proportion, 24 * 32 / 48 = 16 for the resized row.
    EXPECT_EQ(preview.result.compressedImage.height, c.longEdge > 0 ? c.longEdge * frameHeight / frameWidth : frameHeight);
    EXPECT_EQ(brightCorner(preview.result.compressedImage), Corner::topLeft);
}

// Runs both tests above for each row and names each run after the row instead of its index.
INSTANTIATE_TEST_SUITE_P(Sources, FramesTest, ::testing::ValuesIn(framesCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::test
