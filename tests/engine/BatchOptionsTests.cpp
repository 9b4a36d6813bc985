/*
 * Runs the compression engine on generated images and checks what ends up on disk: the size and
 * orientation of the result, when a result is skipped, and what becomes of an overwritten
 * original. A test writes a source image into a scratch folder, builds its options with the small
 * helper functions, calls the engine and reads the written file back. The resize tests and the
 * Trash tests share one fixture; the latter extend it with a home folder of their own, which has
 * to be in place before the engine runs.
 */
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/AvailableOutputFormats.h"
#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;

// GoogleTest builds a new fixture object for each test, so the scratch folder and the engine are
// not shared between tests.
class BatchOptionsTest : public ::testing::Test {
protected:
    // Runs once before the first test of a suite. TrashTest inherits it and is a suite of its own,
    // so codec::initialize has to bear a second call in the same process.
    static void SetUpTestSuite() { codec::initialize(); }

    fs::path make(const VImage& image, const std::string& name)
    {
        const fs::path file = scratch / name;
        save(image, file);
        return file;
    }

    ScratchFolder scratch;
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    // Built from pngquant, so it must stay declared after it: members are initialised in the order
    // of declaration.
    ImageCompressionEngine engine{pngquant};
};

// Limits the longer side and lets the other follow: 400x300 with 200 is halved to 200x150.
// Portrait images are limited by their height instead.
CompressionOptions longEdge(int pixels)
{
    CompressionOptions options;
    options.resizeMode = ResizeMode::longEdge;
    options.resizeLongEdge = pixels;
    return options;
}

// An empty side sets no limit. With both given, the smaller scale wins: 400x300 in a box of 400x60
// allows 1 and 0.2, so the result is 80x60.
CompressionOptions box(std::optional<int> width, std::optional<int> height)
{
    CompressionOptions options;
    options.resizeMode = ResizeMode::fitInside;
    options.resizeMaxWidth = width;
    options.resizeMaxHeight = height;
    return options;
}

// The percentage applies to each side, not to the area: 50 turns 400x300 into 200x150, a quarter
// of the pixels.
CompressionOptions percent(int value)
{
    CompressionOptions options;
    options.resizeMode = ResizeMode::percent;
    options.resizePercent = value;
    return options;
}

// Takes the options by value and returns them changed, so it can wrap one of the builders above in
// a single expression.
CompressionOptions converting(CompressionOptions options, OutputFormatMode format)
{
    options.outputFormat = format;
    return options;
}

CompressionOptions keepingMetadata(CompressionOptions options)
{
    options.stripMetadata = false;
    return options;
}

// Which formats can be written depends on the machine, so tests for optional formats ask here
// first.
bool canWrite(OutputFormatMode format)
{
    const auto& available = availableOutputFormatModes();
    return std::find(available.begin(), available.end(), format) != available.end();
}

bool isPalettePNG(const VImage& image)
{
    // get_typeof gives 0 for a field the image does not have; libvips sets this one when it loads
    // a palette image.
    return image.get_typeof("palette-bit-depth") != 0;
}

TEST_F(BatchOptionsTest, Resize_WrittenFilesHaveTheUprightScaledDownSize)
{
    struct Case {
        const char* name;
        VImage image;
        const char* file;
        CompressionOptions options;
        PixelSize expected;
        Corner expectedBrightCorner = Corner::none; // for the rotated case: where the stored top-left lands
    };
    // Expected sizes are those of the upright picture. Orientation 6 asks for a quarter turn
    // clockwise: 400x300 stored is 300x400 upright, the long edge of 200 halves it to 150x200, and
    // the stored top-left corner lands at the top right.
    const Case cases[] = {
        {"landscape JPEG, long edge", photoLike(400, 300), "landscape.jpg", longEdge(200), {200, 150}},
        {"portrait JPEG, width only", photoLike(300, 400), "portrait.jpg", box(150, std::nullopt), {150, 200}},
        {"landscape, box where the height binds", photoLike(400, 300), "boxed.jpg", box(400, 60), {80, 60}},
        {"EXIF-rotated, stripped", withOrientation(markedCorner(400, 300), 6), "rotated.jpg", longEdge(200),
         {150, 200}, Corner::topRight},
        {"EXIF-rotated, metadata kept", withOrientation(markedCorner(400, 300), 6), "rotated-kept.jpg",
         keepingMetadata(longEdge(200)), {150, 200}, Corner::topRight},
        {"smaller than the limit", photoLike(120, 90), "small.jpg", longEdge(2048), {120, 90}},
        {"PNG through pngquant", photoLike(400, 300), "graphic.png", percent(50), {200, 150}},
        {"WebP to PNG or JPEG", photoLike(400, 300), "web.webp", percent(25), {100, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompressionOptions options = c.options;
        // A result that outgrows its source must still be written here, or there would be no file
        // to measure. The row that is below its limit loses no pixels and could well end that way.
        options.skipIfLarger = false;
        const CompressionResult result = engine.compress(make(c.image, c.file), options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        const VImage written = loadBytes(readBytes(result.destinationURL));
        // A file without the tag counts as orientation 1, upright. The presence check comes first
        // because get_int throws when the field is absent.
        const int orientation = written.get_typeof(VIPS_META_ORIENTATION) ? written.get_int(VIPS_META_ORIENTATION) : 1;
        EXPECT_EQ(orientation, 1) << "pixels are upright, so no viewer may turn them again";
        EXPECT_EQ((PixelSize{written.width(), written.height()}), c.expected);
        // Turning swaps the sides without scaling, so the swapped source size does not count as
        // shrunk either. For 120x90 under a limit of 2048 the size is unchanged and resizedTo must
        // be empty.
        const bool shrunk = c.expected != PixelSize{c.image.width(), c.image.height()}
                            && c.expected != PixelSize{c.image.height(), c.image.width()};
        EXPECT_EQ(result.resizedTo, shrunk ? std::optional(c.expected) : std::nullopt);
        if (c.expectedBrightCorner != Corner::none)
            EXPECT_EQ(brightCorner(written), c.expectedBrightCorner) << name(brightCorner(written));
        if (std::string(c.file).ends_with(".png"))
            EXPECT_TRUE(isPalettePNG(written)) << "the scaled PNG went through pngquant";
    }
}

TEST_F(BatchOptionsTest, Resize_HeicAndAvifOutputsAreScaledToo)
{
    for (OutputFormatMode format : {OutputFormatMode::heic, OutputFormatMode::avif}) {
        SCOPED_TRACE(std::string(format.id()));
        // A format this machine cannot write is passed over, so the test can succeed without
        // having checked either one.
        if (!canWrite(format))
            continue;
        const fs::path source = make(withOrientation(photoLike(320, 240), 8), "photo.jpg");
        const CompressionResult result = engine.compress(source, converting(box(100, 100), format));
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        const VImage written = loadBytes(readBytes(result.destinationURL));
        // Orientation 8 makes the stored 320x240 an upright 240x320. Its height binds in the
        // 100x100 box: 100/320 is 0.3125, which gives 75x100. Fitting without regard to the turn
        // would give 100x75.
        EXPECT_EQ((PixelSize{written.width(), written.height()}), (PixelSize{75, 100}));
        fs::remove(result.destinationURL);
    }
}

TEST_F(BatchOptionsTest, Resize_SameFormatResultIsSkippedOnlyByBytes)
{
    // Noise at the highest quality: fewer pixels, yet more bytes than the small original.
    const fs::path source = scratch / "noise.jpg";
    save(noise(400, 300), source, "[Q=30]");
    // 90 percent per side leaves 360x270, about 81 percent of the pixels, but quality 100 spends
    // far more bytes on each than the original's 30. skipIfLarger keeps its default, and the
    // smaller dimensions must not save the result from being skipped.
    CompressionOptions options = percent(90);
    options.setPreset(CompressionPreset::custom);
    options.lossyQuality = 100;

    const CompressionResult result = engine.compress(source, options);

    EXPECT_EQ(result.kind, Kind::skipped);
    EXPECT_EQ(result.text, "Already optimal (compressed was larger)");
}

TEST_F(BatchOptionsTest, Preview_ShowsTheScaledResult)
{
    const PreviewOutcome outcome = engine.generatePreview(make(photoLike(400, 300), "photo.png"), longEdge(100));

    ASSERT_EQ(outcome.kind, PreviewOutcome::Kind::success) << outcome.message;
    EXPECT_EQ(outcome.result.compressedImage.width, 100);
    EXPECT_EQ(outcome.result.compressedImage.height, 75);
}

// The Trash lives under a home of the test's own: GIO uses the home trash for files on the home's
// device, else the volume's own trash.
class TrashTest : public BatchOptionsTest {
protected:
    // Only the home folder is created, not the Trash, so a test can take the existence of the
    // Trash as a sign that something was moved there.
    void SetUp() override
    {
        fs::create_directories(home());
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_DATA_HOME", (home() / "data").c_str(), 1);
    }

    fs::path home() const { return scratch.path() / "home"; }
    fs::path trash() const { return home() / "data" / "Trash"; }

    CompressionOptions overwritingToTrash() const
    {
        CompressionOptions options;
        options.outputMode = OutputMode::overwrite;
        options.trashOriginals = true;
        // If a larger result were skipped, the original would stay in place and nothing would
        // reach the Trash.
        options.skipIfLarger = false;
        return options;
    }
};

TEST_F(TrashTest, OverwrittenOriginal_IsInTheTrashWithItsInfo)
{
    const fs::path source = scratch / "photo.jpg";
    save(photoLike(200, 150), source, "[Q=98]");
    // Read before compressing, because the source path holds the new file afterwards.
    const std::vector<std::uint8_t> original = readBytes(source);

    const CompressionResult result = engine.compress(source, overwritingToTrash());

    ASSERT_EQ(result.kind, Kind::success) << result.text;
    EXPECT_EQ(readBytes(trash() / "files" / "photo.jpg"), original);
    std::ifstream info(trash() / "info" / "photo.jpg.trashinfo");
    std::string firstLine;
    std::getline(info, firstLine);
    EXPECT_EQ(firstLine, "[Trash Info]");
    EXPECT_NE(readBytes(source), original);
    // One file must remain in the scratch folder, so no temporary copy was left beside the photo.
    // The home folder lies there too but is not expected in this list.
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"photo.jpg"});
}

TEST_F(TrashTest, FailedMove_FailsTheFileAndKeepsTheOriginal)
{
    const fs::path source = scratch / "photo.jpg";
    save(photoLike(200, 150), source, "[Q=98]");
    const std::vector<std::uint8_t> original = readBytes(source);
    // A read-only Trash; its "files" is no folder either, which stops root too.
    fs::create_directories(trash() / "info");
    std::ofstream(trash() / "files") << "not a folder";
    fs::permissions(trash(), fs::perms::owner_read | fs::perms::owner_exec);

    const CompressionResult result = engine.compress(source, overwritingToTrash());
    // Write permission is restored before the first check, so that the scratch folder can be
    // removed even when an expectation fails.
    fs::permissions(trash(), fs::perms::owner_all);

    EXPECT_EQ(result.kind, Kind::failure);
    // Only the start of the message is fixed; the reason after it may vary.
    EXPECT_TRUE(result.text.english().starts_with("Could not move the original to the Trash: ")) << result.text;
    EXPECT_EQ(readBytes(source), original);
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"photo.jpg"}) << "no staged copy is left";
}

TEST_F(TrashTest, WithoutTheSwitch_NothingGoesToTheTrash)
{
    const fs::path source = make(photoLike(200, 150), "photo.jpg");
    CompressionOptions options = overwritingToTrash();
    options.trashOriginals = false;

    ASSERT_EQ(engine.compress(source, options).kind, Kind::success);

    EXPECT_FALSE(fs::exists(trash()));
}

} // namespace
} // namespace ostrel::test
