/*
 * Checks image compression end to end: small synthetic images are saved into a scratch folder, run
 * through the engine, and the written file or preview is read back and compared. A shared fixture
 * holds the folder, a pngquant wrapper, the engine and an options object that each test adjusts
 * before calling compress, generatePreview or displayImage. Many tests are tables of cases walked
 * in a loop, so files left by one case must be cleared or replaced before the next. Others swap
 * pngquant for a small shell script, or for a path that does not exist, to force failures,
 * fallbacks and cancellation at a known moment.
 */
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/JpegRecode.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>

#include <sys/resource.h>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;

// These texts are compared letter for letter with what the engine reports, so a change of wording
// there has to be made here too.
constexpr const char* couldNotRead = "Could not read image data.";
constexpr const char* destinationExists = "Destination file already exists.";
constexpr const char* overwriteDisabled = "Overwrite is disabled for matching destination.";

// GoogleTest builds a new fixture object for each test, so the folder and the options start fresh
// every time. Within one test they persist, and options set in one loop pass are still set in the
// next.
class ImageCompressionEngineTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not once per test; the tests below count on
    // the codecs being ready.
    static void SetUpTestSuite() { codec::initialize(); }

    // The extension of the name picks the encoder, and saveOptions is a libvips option suffix such
    // as "[Q=95]".
    fs::path make(const VImage& image, const std::string& name, const std::string& saveOptions = "")
    {
        const fs::path file = scratch / name;
        save(image, file, saveOptions);
        return file;
    }

    // Writes the bytes untouched, so a test can plant damaged files or files that are not images
    // at all.
    fs::path makeBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
    {
        writeBytes(scratch / name, bytes);
        return scratch / name;
    }

    // A stand-in for pngquant: a shell script with the given body.
    fs::path fakePngquant(const std::string& body)
    {
        // The name is fixed, so a second call in the same test replaces the earlier script, also
        // for an engine already built on it.
        const fs::path script = scratch / "fake-pngquant";
        // The stream is a temporary and is closed at the end of this statement. That matters
        // because Linux refuses to execute a file that is still open for writing.
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // Loads from bytes and not by file name, because libvips caches loads by name and several
    // tests write the same destination again and again.
    VImage written(const CompressionResult& result)
    {
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void. After a failure
        // the read below still runs.
        EXPECT_EQ(result.kind, Kind::success) << result.text;
        return loadBytes(readBytes(result.destinationURL));
    }

    // The order of these members matters: they are constructed from top to bottom, and the engine
    // takes the pngquant object declared above it.
    ScratchFolder scratch;
    // The real tool at its usual path. Tests that need it missing or misbehaving build a quantizer
    // and an engine of their own.
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
    // The defaults matter to many tests: the source format is kept, an existing destination is
    // overwritten, and a result that is not smaller is skipped when the format stays the same.
    CompressionOptions options;
};

// An image without the tag counts as orientation 1, which means upright, so a removed tag and a
// tag reset to 1 pass alike.
int orientationOf(const VImage& image)
{
    return image.get_typeof(VIPS_META_ORIENTATION) ? image.get_int(VIPS_META_ORIENTATION) : 1;
}

// One EXIF orientation with the corner where the mark is seen once it is applied. For orientation
// 6 the picture is turned 90 degrees clockwise, so the stored top left mark shows at the top
// right, and 40 × 24 becomes 24 × 40.
struct OrientationCase {
    int orientation;
    Corner upright;
    // True for orientations 5 to 8, which swap width and height.
    bool turnsSideways;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const OrientationCase& c, std::ostream* out)
{
    *out << "orientation " << c.orientation;
}

class OrientationTest : public ImageCompressionEngineTest, public ::testing::WithParamInterface<OrientationCase> {};

// The stored mark is always top left; each EXIF orientation says where it is seen.
INSTANTIATE_TEST_SUITE_P(ExifOrientations, OrientationTest,
                         ::testing::Values(OrientationCase{1, Corner::topLeft, false}, OrientationCase{2, Corner::topRight, false},
                                           OrientationCase{3, Corner::bottomRight, false}, OrientationCase{4, Corner::bottomLeft, false},
                                           OrientationCase{5, Corner::topLeft, true}, OrientationCase{6, Corner::topRight, true},
                                           OrientationCase{7, Corner::bottomRight, true}, OrientationCase{8, Corner::bottomLeft, true}),
                         [](const auto& info) { return "Orientation" + std::to_string(info.param.orientation); });

// The stored image is 40 × 24, so its width alone tells whether it was turned sideways, and the
// mark tells turns and mirrorings apart.
TEST_P(OrientationTest, DisplayImage_ShowsTheMarkUpright)
{
    const auto [orientation, upright, sideways] = GetParam();
    const fs::path source = make(withOrientation(markedCorner(40, 24), orientation), "photo.jpg", "[Q=95]");

    auto image = engine.displayImage(source);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, sideways ? 24 : 40);
    // Four bytes per pixel with no padding between rows: 40 × 24 × 4 = 3840, turned or not. The
    // cast keeps the product out of int.
    EXPECT_EQ(image->pixels.size(), std::size_t(image->width) * image->height * 4);
    EXPECT_EQ(brightCorner(*image), upright) << "found " << name(brightCorner(*image));
}

// Leaves stripMetadata at its default and so relies on that default being on. With metadata kept,
// a JPEG may hold on to its tag and its unturned pixels, as the next test shows.
TEST_P(OrientationTest, CompressStrippingMetadata_WritesUprightPixels)
{
    const auto [orientation, upright, sideways] = GetParam();
    const fs::path source = make(withOrientation(markedCorner(40, 24), orientation), "photo.jpg", "[Q=95]");
    options.lossyQuality = 95;
    // The format stays JPEG, so a result no smaller than this tiny source would otherwise be
    // skipped and there would be no output to look at.
    options.skipIfLarger = false;

    const VImage output = written(engine.compress(source, options));
    EXPECT_EQ(output.width(), sideways ? 24 : 40);
    EXPECT_EQ(brightCorner(output), upright) << "found " << name(brightCorner(output));
    EXPECT_EQ(orientationOf(output), 1);
}

// A JPEG that keeps its metadata stays as stored, 40 wide and tagged 6, and the viewer does the
// turning. In the other cases the pixels are turned to 24 wide and the tag must read 1, or a
// viewer would turn them a second time.
TEST_F(ImageCompressionEngineTest, Compress_Orientation6_TurnedOnlyWhereTheOutputCannotSayIt)
{
    // The orientation is written twice, in EXIF and in XMP, because a reader may follow either one
    // and the two must still agree afterwards.
    const fs::path source =
        make(withXmpOrientation(withOrientation(markedCorner(40, 24), 6), 6), "photo.jpg", "[Q=95]");
    // The turned column is the expected outcome, from which width, corner and tag all follow.
    const struct {
        const char* name;
        OutputFormatMode output;
        bool strip;
        bool turned;
    } cases[] = {
        {"jpeg, metadata kept", OutputFormatMode::jpeg, false, false},
        {"jpeg, metadata stripped", OutputFormatMode::jpeg, true, true},
        {"png, metadata kept", OutputFormatMode::png, false, true},
        {"heic, metadata kept", OutputFormatMode::heic, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.outputFormat = c.output;
        options.stripMetadata = c.strip;
        options.lossyQuality = 95;
        options.skipIfLarger = false;
        const VImage output = written(engine.compress(source, options));

        EXPECT_EQ(output.width(), c.turned ? 24 : 40);
        EXPECT_EQ(brightCorner(output), c.turned ? Corner::topRight : Corner::topLeft);
        EXPECT_EQ(orientationOf(output), c.turned ? 1 : 6);
        const std::string xmp = xmpText(output);
        // Stripping must remove the whole EXIF block. With metadata kept, XMP is checked where the
        // output has any, and it must name the same orientation as the EXIF tag.
        if (c.strip) {
            EXPECT_EQ(output.get_typeof(VIPS_META_EXIF_NAME), 0u);
        } else if (!xmp.empty()) {
            EXPECT_NE(xmp.find(c.turned ? R"(tiff:Orientation="1")" : R"(tiff:Orientation="6")"), std::string::npos) << xmp;
        }
    }
}

// A PNG can carry EXIF in an eXIf chunk. The source stays PNG here, and both the file and the
// preview must come out upright with metadata kept or stripped.
TEST_F(ImageCompressionEngineTest, CompressAndPreview_PngTurnedByItsExifChunk_ComeOutUpright)
{
    const fs::path source = make(withExifOrientation(markedCorner(40, 24), 6), "turned.png");
    // Proves that the saver really wrote the orientation, so that a failure further down points at
    // the engine and not at the fixture.
    ASSERT_EQ(orientationOf(VImage::new_from_file(source.c_str())), 6) << "the fixture has no eXIf orientation";
    for (const bool strip : {true, false}) {
        SCOPED_TRACE(strip ? "metadata stripped" : "metadata kept");
        options.stripMetadata = strip;
        options.skipIfLarger = false;
        const VImage output = written(engine.compress(source, options));
        EXPECT_EQ(output.width(), 24);
        EXPECT_EQ(brightCorner(output), Corner::topRight) << "found " << name(brightCorner(output));
        EXPECT_EQ(orientationOf(output), 1);

        const PreviewOutcome preview = engine.generatePreview(source, options);
        ASSERT_EQ(preview.kind, PreviewOutcome::Kind::success) << preview.message;
        EXPECT_EQ(preview.result.compressedImage.width, 24);
        EXPECT_EQ(brightCorner(preview.result.compressedImage), Corner::topRight);
    }
}

// JPEG has no alpha channel, so transparent pixels must be blended onto a background, and white is
// the expected one. HEIC and AVIF must carry the alpha through.
TEST_F(ImageCompressionEngineTest, Compress_TransparentSource_WhiteUnderJpegAlphaKeptInHeifFormats)
{
    const fs::path source = make(halfTransparentRed(32, 16), "logo.png");
    for (OutputFormatMode output : {OutputFormatMode::jpeg, OutputFormatMode::heic, OutputFormatMode::avif}) {
        SCOPED_TRACE(std::string(output.id()));
        options.outputFormat = output;
        options.lossyQuality = 95;
        const VImage image = written(engine.compress(source, options));

        // The samples cover columns 2 to 9 and 20 to 27, well clear of the border at column 16,
        // where lossy coding smears the two halves into each other.
        const VImage left = image.extract_area(2, 2, 8, 12);
        const VImage right = image.extract_area(20, 2, 8, 12);
        EXPECT_GT(right.extract_band(0).avg(), 200);
        if (output == OutputFormatMode::jpeg) {
            EXPECT_EQ(image.bands(), 3);
            EXPECT_GT(left.min(), 240) << "transparent area is not white";
        } else {
            // Alpha is coded lossily too, so the limits leave some room around 0 and 255 instead
            // of asking for exact values.
            ASSERT_TRUE(image.has_alpha());
            EXPECT_LT(left.extract_band(3).max(), 16);
            EXPECT_GT(right.extract_band(3).min(), 240);
        }
    }
}

// Neither WebP nor BMP is written back as itself when the original format is kept. An alpha
// channel decides the replacement: PNG if there is one, JPEG if not.
TEST_F(ImageCompressionEngineTest, Compress_WebpAndBmpUnderKeepOriginal_BecomePngWithAlphaElseJpeg)
{
    const VImage opaque = photoLike(24, 24);
    // A constant alpha of 128 is added as an extra band, so both images show the same colors and
    // differ in transparency alone.
    const VImage translucent = opaque.bandjoin_const({128});
    const struct {
        const char* source;
        VImage image;
        const char* output;
        const char* loader;
    } cases[] = {
        {"opaque.webp", opaque, "opaque-min.jpg", "jpegload"},
        {"alpha.webp", translucent, "alpha-min.png", "pngload"},
        {"opaque.bmp", opaque, "opaque-min.jpg", "jpegload"},
        {"alpha.bmp", translucent, "alpha-min.png", "pngload"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const fs::path source = scratch / c.source;
        // libvips has no BMP saver of its own, so this fixture is written through ImageMagick.
        if (source.extension() == ".bmp")
            c.image.magicksave(source.c_str(), VImage::option()->set("format", "bmp"));
        else
            save(c.image, source);
        // The BMP cases resolve to the same output names as the WebP cases before them, so they
        // also depend on overwriting being on by default.
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        EXPECT_EQ(result.destinationURL, scratch / c.output);
        // The loader is chosen by the content of the file, so this catches a file that has the
        // right extension but the wrong format inside.
        EXPECT_EQ(VImage::new_from_file(result.destinationURL.c_str()).get_string(VIPS_META_LOADER), std::string(c.loader));
    }
    EXPECT_TRUE(scratch.temporaryFileNames().empty());
}

// Encodes the same pixels directly at the quality that should arrive and compares whole files. The
// setting is clamped to 10 to 100 and divided by 100, so 0 and -5 give 0.10, 58 gives 0.58 and 150
// gives 1.0.
TEST_F(ImageCompressionEngineTest, Compress_LossyQuality_ReachesTheEncoderClampedToTenToHundred)
{
    const fs::path source = make(photoLike(64, 48), "photo.png");
    const struct {
        OutputFormatMode output;
        int lossyQuality;
        double reaching;
    } cases[] = {
        {OutputFormatMode::jpeg, 0, 0.10}, {OutputFormatMode::jpeg, 58, 0.58}, {OutputFormatMode::jpeg, 100, 1.0},
        {OutputFormatMode::jpeg, 150, 1.0}, {OutputFormatMode::heic, -5, 0.10}, {OutputFormatMode::heic, 58, 0.58},
    };
    const VImage decoded = VImage::new_from_file(source.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.output.id()) + " at " + std::to_string(c.lossyQuality));
        options.outputFormat = c.output;
        options.lossyQuality = c.lossyQuality;
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;

        const ImageFormat format = *c.output.targetImageFormat();
        // The fraction is not handed to the encoder as it is; this maps it to the Q value of the
        // given format.
        const int q = codec::encoderQuality(format, c.reaching);
        // JPEG is encoded as plain baseline and then recoded progressive (see recodedJPEG).
        VipsBlob* direct = format == ImageFormat::jpeg
                               ? decoded.jpegsave_buffer(VImage::option()->set("Q", q)->set("strip", true))
                               : decoded.heifsave_buffer(VImage::option()->set("Q", q)->set(
                                     "compression", VIPS_FOREIGN_HEIF_COMPRESSION_HEVC)->set("strip", true));
        size_t length = 0;
        // The pointer belongs to the blob, so the bytes are copied out before the unref below may
        // free them.
        const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(direct, &length));
        std::vector<std::uint8_t> expected(data, data + length);
        vips_area_unref(VIPS_AREA(direct));
        // If the recode fails, the expected bytes become empty, and the comparison then fails as
        // an ordinary test failure instead of throwing.
        if (format == ImageFormat::jpeg)
            expected = codec::recodedJPEG(expected, true).value_or(std::vector<std::uint8_t>());
        // Byte equality pins the other encoder settings along with the quality, so a change to any
        // of them in the engine has to be repeated in the direct encode above.
        EXPECT_EQ(readBytes(result.destinationURL), expected);
    }
}

// Smooth content shrinks under LZW, while random noise has no repeats to exploit and does not get
// smaller, which leads to the skip.
TEST_F(ImageCompressionEngineTest, Compress_TiffSource_WrittenAsLzwUnlessThatIsNotSmaller)
{
    const fs::path smooth = make(photoLike(64, 64), "smooth.tif");
    const fs::path grainy = make(noise(64, 64), "grainy.tif");

    const CompressionResult smoothResult = engine.compress(smooth, options);
    ASSERT_EQ(smoothResult.kind, Kind::success) << smoothResult.text;
    EXPECT_EQ(smoothResult.destinationURL, scratch / "smooth-min.tif");
    // 5 is the value of the TIFF Compression tag for LZW.
    EXPECT_EQ(tiffCompression(readBytes(smoothResult.destinationURL)), 5);

    EXPECT_EQ(engine.compress(grainy, options), CompressionResult::skipped(SkipKind::alreadyOptimal));
    // A skip must not leave the rejected result in the folder.
    EXPECT_FALSE(fs::exists(scratch / "grainy-min.tif"));
}

// The source is noise saved at Q=20, so encoding it again at quality 100 takes more bytes than it
// holds. As JPEG that is a skip, but a conversion to HEIC is kept even though it grew.
TEST_F(ImageCompressionEngineTest, Compress_ResultNotSmaller_SkippedOnlyWhenTheFormatStays)
{
    const fs::path source = make(noise(48, 48), "small.jpg", "[Q=20]");
    options.lossyQuality = 100;
    options.losslessOptimisation = false;

    options.outputFormat = OutputFormatMode::jpeg;
    EXPECT_EQ(engine.compress(source, options), CompressionResult::skipped(SkipKind::alreadyOptimal));

    options.outputFormat = OutputFormatMode::heic;
    const CompressionResult converted = engine.compress(source, options);
    ASSERT_EQ(converted.kind, Kind::success) << converted.text;
    EXPECT_GT(converted.compressedSize, fs::file_size(source));
}

// One row of the overwrite table: how to set up the files and options, and what must come out.
struct OverwriteCase {
    const char* name;
    // Puts plain text in place of the photo. Decoding it would end in a failure, so a skip proves
    // that the destination was checked before the source was decoded.
    bool corruptSource;
    bool destinationAlreadyThere;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the scratch
    // folder is passed in for that reason.
    void (*configure)(CompressionOptions&, const fs::path& folder);
    CompressionResult::Kind kind;
    // Compared for skipped cases; the successful ones leave it empty.
    const char* reason;
    // Relative to the scratch folder. Where it is "photo.jpg", the destination is the source
    // itself.
    const char* destination;
};

// Covers the cases where the output path is already taken, either by the source itself or by an
// earlier output. The first case sets a custom folder equal to the source folder and keeps the
// name and format, so the rule leads back to the source.
TEST_F(ImageCompressionEngineTest, Compress_OverwriteRules)
{
    const OverwriteCase cases[] = {
        {"rule resolves to the source, overwrite off: skipped before decoding", true, false,
         [](CompressionOptions& o, const fs::path& folder) {
             o.folderMode = DestinationFolderMode::customFolder;
             o.customFolderPath = folder.string();
             o.filenameMode = FilenameMode::original;
             o.outputFormat = OutputFormatMode::jpeg;
             o.overwriteDestination = false;
         },
         Kind::skipped, overwriteDisabled, "photo.jpg"},
        {"rule resolves to the source, overwrite on: source replaced", false, false,
         [](CompressionOptions& o, const fs::path& folder) {
             o.folderMode = DestinationFolderMode::customFolder;
             o.customFolderPath = folder.string();
             o.filenameMode = FilenameMode::original;
             o.outputFormat = OutputFormatMode::jpeg;
         },
         Kind::success, "", "photo.jpg"},
        {"overwrite mode replaces in place even with overwrite off", false, false,
         [](CompressionOptions& o, const fs::path&) {
             o.outputMode = OutputMode::overwrite;
             o.overwriteDestination = false;
         },
         Kind::success, "", "photo.jpg"},
        {"existing output, overwrite off: skipped before decoding", true, true,
         [](CompressionOptions& o, const fs::path&) { o.overwriteDestination = false; }, Kind::skipped,
         destinationExists, "photo-min.jpg"},
        {"existing output in a custom folder, overwrite off: skipped before decoding", true, true,
         [](CompressionOptions& o, const fs::path& folder) {
             o.folderMode = DestinationFolderMode::customFolder;
             o.customFolderPath = (folder / "out").string();
             o.overwriteDestination = false;
         },
         Kind::skipped, destinationExists, "out/photo-min.jpg"},
        {"existing output, overwrite on: replaced", false, true, [](CompressionOptions&, const fs::path&) {},
         Kind::success, "", "photo-min.jpg"},
    };
    // Saved at Q=98 so that a pass at default quality comes out smaller. Otherwise the cases that
    // expect success would be skipped as already optimal.
    const std::vector<std::uint8_t> photo = [&] {
        save(photoLike(64, 48), scratch / "model.jpg", "[Q=98]");
        return readBytes(scratch / "model.jpg");
    }();
    const std::vector<std::uint8_t> oldOutput{'o', 'l', 'd'};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state: an empty "out" folder, a fresh photo.jpg, since
        // some cases replace it, and no photo-min.jpg from the case before.
        fs::remove_all(scratch / "out");
        fs::create_directories(scratch / "out");
        const std::vector<std::uint8_t> sourceBytes =
            c.corruptSource ? std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'} : photo;
        const fs::path source = makeBytes(sourceBytes, "photo.jpg");
        const fs::path destination = scratch / c.destination;
        fs::remove(scratch / "photo-min.jpg");
        if (c.destinationAlreadyThere)
            writeBytes(destination, oldOutput);
        // A new options object per case, not the one in the fixture, so that settings of one case
        // do not reach the next.
        CompressionOptions o;
        c.configure(o, scratch.path());

        const CompressionResult result = engine.compress(source, o);
        EXPECT_EQ(result.kind, c.kind) << result.text;
        if (c.kind == Kind::skipped) {
            EXPECT_EQ(result.text, c.reason);
            // A skip must leave both the source and the old output exactly as they were.
            EXPECT_EQ(readBytes(source), sourceBytes);
            if (c.destinationAlreadyThere) {
                EXPECT_EQ(readBytes(destination), oldOutput);
            }
        } else {
            EXPECT_EQ(result.destinationURL, destination);
            // The old output was the three bytes "old", so a JPEG loader here proves that the file
            // was really replaced.
            EXPECT_EQ(VImage::new_from_file(destination.c_str()).get_string(VIPS_META_LOADER), std::string("jpegload"));
            EXPECT_EQ(static_cast<std::uintmax_t>(result.compressedSize), fs::file_size(destination));
        }
    }
}

// Calls the engine and the quantizer side by side with a pngquant path that does not exist. Equal
// results show that the quantizer's own answer is passed on, with no fallback to another encoder,
// for both ways of staying PNG.
TEST_F(ImageCompressionEngineTest, Compress_PngSourceStayingPng_GoesToPngquantUnchanged)
{
    const PngquantEngine missing({scratch / "no-pngquant"});
    const ImageCompressionEngine withoutPngquant(missing);
    const fs::path source = make(photoLike(32, 32), "photo.png");

    for (OutputFormatMode output : {OutputFormatMode::keepOriginal, OutputFormatMode::png}) {
        options.outputFormat = output;
        EXPECT_EQ(withoutPngquant.compress(source, options), missing.compress(source, options));
        EXPECT_EQ(withoutPngquant.generatePreview(source, options).message,
                  missing.quantizePNGData(source, options).text);
    }
    // The same engine still converts to JPEG, so a missing pngquant affects PNG output and nothing
    // else here.
    options.outputFormat = OutputFormatMode::jpeg;
    EXPECT_EQ(withoutPngquant.compress(source, options).kind, Kind::success);
}

// A JPEG turned into a PNG must also pass through pngquant. This needs the real tool, since the
// result has to be a palette image.
TEST_F(ImageCompressionEngineTest, Compress_ToPng_QuantizedByPngquantAndNoTemporaryFileLeft)
{
    const fs::path source = make(photoLike(64, 64), "photo.jpg", "[Q=95]");
    options.outputFormat = OutputFormatMode::png;

    const VImage output = written(engine.compress(source, options));
    // Compared by prefix because an image loaded from memory reports a longer loader name than one
    // loaded from a file.
    EXPECT_TRUE(std::string(output.get_string(VIPS_META_LOADER)).starts_with("pngload"));
    // libvips sets this field for palette PNGs only, and a type of 0 means that the field is
    // absent.
    ASSERT_NE(output.get_typeof("palette-bit-depth"), 0u) << "not a palette PNG";
    EXPECT_TRUE(scratch.temporaryFileNames().empty());
}

// When a source of another format is converted to PNG, pngquant is optional: if it is missing,
// fails or yields a larger file, the PNG straight from libvips is written instead.
TEST_F(ImageCompressionEngineTest, Compress_ToPngWhenQuantizerFailsOrLoses_WritesTheSystemPng)
{
    const fs::path source = make(photoLike(64, 64), "photo.jpg", "[Q=95]");
    // The expected fallback, made here from the same pixels. The bytes are copied before the blob
    // that owns them is released.
    const std::vector<std::uint8_t> systemPNG = [&] {
        VipsBlob* blob = VImage::new_from_file(source.c_str()).pngsave_buffer(VImage::option()->set("strip", true));
        size_t length = 0;
        const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(blob, &length));
        std::vector<std::uint8_t> bytes(data, data + length);
        vips_area_unref(VIPS_AREA(blob));
        return bytes;
    }();
    // Exit status 99 is how pngquant says that the minimum quality cannot be met. The last script
    // walks its arguments until it meets --output, takes the next one as the path and writes
    // 2,000,000 zero bytes there, far more than a 64 × 64 PNG takes.
    const struct {
        const char* name;
        std::string script; // empty: no pngquant at all
    } cases[] = {
        {"pngquant missing", ""},
        {"pngquant fails", "echo broken >&2; exit 3"},
        {"minimum quality out of reach", "exit 99"},
        {"quantized file larger than the system PNG",
         R"(while [ $# -gt 0 ]; do [ "$1" = --output ] && out=$2; shift; done; head -c 2000000 /dev/zero > "$out")"},
    };
    options.outputFormat = OutputFormatMode::png;
    // With lossless optimisation off, the fallback can be compared byte for byte with the plain
    // PNG made above.
    options.losslessOptimisation = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty script selects a path that does not exist; any other text becomes the body of
        // the fake tool.
        const PngquantEngine quantizer({c.script.empty() ? scratch / "no-pngquant" : fakePngquant(c.script)});
        const CompressionResult result = ImageCompressionEngine(quantizer).compress(source, options);
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        EXPECT_EQ(readBytes(result.destinationURL), systemPNG);
        EXPECT_TRUE(scratch.temporaryFileNames().empty());
    }
}

// The same exit status 99 makes compress fall back to a plain PNG, but a preview reports it, so
// the user learns that the chosen limit cannot be met. The 65% and 256 colors in the message come
// from the default options.
TEST_F(ImageCompressionEngineTest, Preview_MinimumQualityOutOfReach_ReportsThresholdWithQuantizerText)
{
    const fs::path source = make(photoLike(32, 32), "photo.jpg");
    options.outputFormat = OutputFormatMode::png;
    const PngquantEngine quantizer({fakePngquant("exit 99")});

    const PreviewOutcome outcome = ImageCompressionEngine(quantizer).generatePreview(source, options);
    EXPECT_EQ(outcome.kind, PreviewOutcome::Kind::qualityThresholdFailed);
    EXPECT_EQ(outcome.message, "Unable to satisfy minimum quality 65% with 256 colors.");
    EXPECT_TRUE(scratch.temporaryFileNames().empty());
}

// A preview does not skip a larger result as compress does: it succeeds and shows both sizes. The
// saving is held at zero, so growth from 1000 to 1500 bytes reads 0 and not -50.
TEST_F(ImageCompressionEngineTest, Preview_OutputLargerThanSource_ReportsZeroSavings)
{
    const fs::path source = make(noise(48, 32), "small.jpg", "[Q=20]");
    options.lossyQuality = 100;

    const PreviewOutcome outcome = engine.generatePreview(source, options);
    ASSERT_EQ(outcome.kind, PreviewOutcome::Kind::success) << outcome.message;
    const PreviewResult& preview = outcome.result;
    EXPECT_EQ(preview.originalSize, static_cast<std::int64_t>(fs::file_size(source)));
    EXPECT_GT(preview.compressedSize, preview.originalSize);
    EXPECT_EQ(preview.savingsPercent, 0.0);
    EXPECT_EQ(preview.resolvedFormat, ImageFormat::jpeg);
    EXPECT_EQ(preview.compressedImage.width, 48);
    EXPECT_EQ(preview.compressedImage.height, 32);
    // A preview must not write an output next to the source.
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"small.jpg"});
}

TEST_F(ImageCompressionEngineTest, Preview_ShowsTheCompressedImageAndItsSaving)
{
    const fs::path source = make(photoLike(64, 48), "photo.tif");
    options.outputFormat = OutputFormatMode::avif;

    const PreviewOutcome outcome = engine.generatePreview(source, options);
    ASSERT_EQ(outcome.kind, PreviewOutcome::Kind::success) << outcome.message;
    EXPECT_EQ(outcome.result.resolvedFormat, ImageFormat::avif);
    EXPECT_LT(outcome.result.compressedSize, outcome.result.originalSize);
    // The saving is a share of the original size: going from 12000 to 3000 bytes gives 75. The
    // leading 100.0 makes the whole expression floating point, so no integer division cuts it off.
    EXPECT_DOUBLE_EQ(outcome.result.savingsPercent,
                     100.0 * (outcome.result.originalSize - outcome.result.compressedSize) / outcome.result.originalSize);
    EXPECT_EQ(outcome.result.compressedImage.width, 64);
}

// Keeps the start of the file, header included, so the format is still recognised and the loss
// shows up later, while the data is read.
std::vector<std::uint8_t> truncatedHalf(std::vector<std::uint8_t> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The JPEG with its frame header (SOF0 or SOF2, from its marker on) edited in place.
std::vector<std::uint8_t> withFrameHeader(std::vector<std::uint8_t> jpeg, void (*edit)(std::uint8_t* header))
{
    // Starts after the two-byte start marker and stops early enough that all nine bytes handed to
    // edit exist: marker (0 and 1), length (2 and 3), sample precision (4), height (5 and 6) and
    // width (7 and 8). The first match is edited; without a match the bytes come back unchanged.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            edit(&jpeg[i]);
            break;
        }
    return jpeg;
}

std::vector<std::uint8_t> withHugeFrame(std::vector<std::uint8_t> jpeg)
{
    // Height and width both become 0xEAEA, which is 60138. That is over the limit of 16384 but
    // still under the 65500 that libjpeg itself accepts.
    return withFrameHeader(std::move(jpeg), [](std::uint8_t* header) { std::fill(header + 5, header + 9, 0xEA); });
}

// Says 12 bits per sample, which this libjpeg does not decode.
std::vector<std::uint8_t> withTwelveBitSamples(std::vector<std::uint8_t> jpeg)
{
    return withFrameHeader(std::move(jpeg), [](std::uint8_t* header) { header[4] = 12; });
}

// An uncompressed 16×16 YCbCr TIFF with 2×2 chroma subsampling, written by hand (no encoder here
// makes one).
std::vector<std::uint8_t> subsampledTiff()
{
    // The TIFF header: "II" for little-endian, the number 42, and the offset 8, where the
    // directory starts right after these eight bytes.
    std::vector<std::uint8_t> out{'I', 'I', 42, 0, 8, 0, 0, 0};
    // Both writers put the low byte first, to match the byte order announced in the header.
    const auto put16 = [&](std::uint32_t v) {
        out.push_back(v & 0xFF);
        out.push_back((v >> 8) & 0xFF);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // Each 2 × 2 block stores four brightness samples and one of each chroma, six bytes in all. 16
    // × 16 pixels make 64 blocks, hence 384 bytes.
    constexpr std::uint32_t side = 16, entries = 10, dataSize = side * side / 4 * 6;
    // The directory takes a two-byte count, ten entries of 12 bytes and a four-byte link, so the
    // bit depths start at 8 + 2 + 120 + 4 = 134. They take six bytes, which puts the pixel data at
    // 140. A new entry must be counted in entries, or the offsets no longer fit.
    constexpr std::uint32_t bitsAt = 8 + 2 + entries * 12 + 4, dataAt = bitsAt + 6;
    // TIFF wants the entries sorted by tag. Type 3 is a 16-bit value and type 4 a 32-bit one.
    // Values of up to four bytes sit in the entry itself, like the two packed into the last one;
    // the three bit depths need six, so their entry holds an offset.
    const struct {
        std::uint32_t tag, type, count, value;
    } directory[entries] = {{256, 3, 1, side},   {257, 3, 1, side},     {258, 3, 3, bitsAt}, {259, 3, 1, 1},
                            {262, 3, 1, 6},      {273, 4, 1, dataAt},   {277, 3, 1, 3},      {278, 3, 1, side},
                            {279, 4, 1, dataSize}, {530, 3, 2, 2 | 2 << 16}};
    put16(entries);
    for (const auto& entry : directory) {
        put16(entry.tag);
        put16(entry.type);
        put32(entry.count);
        put32(entry.value);
    }
    // A zero link says that no further directory follows.
    put32(0);
    // Lands exactly at bitsAt: eight bits for each of the three samples.
    for (int sample = 0; sample < 3; ++sample)
        put16(8);
    out.resize(out.size() + dataSize, 128);
    return out;
}

// The AVIF's image size ('ispe') says one column more than the decoder's limit.
std::vector<std::uint8_t> widerThanTheDecoderLimit(std::vector<std::uint8_t> avif)
{
    const std::string_view box = "ispe";
    const auto at = std::search(avif.begin(), avif.end(), box.begin(), box.end());
    const std::uint8_t width[] = {0, 0, 0x40, 0x01}; // 16385
    // The match points at the box type. Four bytes of type and four of version and flags come
    // before the width, which is stored high byte first, so 0x4001 reads as 16385.
    std::copy(std::begin(width), std::end(width), at + 8);
    return avif;
}

// A PNG whose first chunk (IHDR) no longer matches its CRC.
std::vector<std::uint8_t> withBrokenHeaderChecksum(std::vector<std::uint8_t> png)
{
    // Skips the 8-byte signature, 8 bytes of chunk length and type and the 13 bytes of IHDR data,
    // which leads to byte 29, the first of the CRC. Flipping all its bits is sure to change it.
    png[8 + 8 + 13] ^= 0xFF;
    return png;
}

// Each source must fail with its own message, the same from compress and from a preview. The
// source must stay untouched, with no output or temporary file beside it.
TEST_F(ImageCompressionEngineTest, Compress_BrokenSources_FailWithTheirReasonAndLeaveNothingBehind)
{
    save(noise(256, 128), scratch / "model.jpg");
    save(noise(16, 16), scratch / "model.avif");
    save(noise(64, 64), scratch / "model.png");
    const std::vector<std::uint8_t> model = readBytes(scratch / "model.jpg");
    const std::vector<std::uint8_t> avif = readBytes(scratch / "model.avif");
    const std::vector<std::uint8_t> png = readBytes(scratch / "model.png");
    // The models must go before the loop, because each case expects its own file to be the only
    // one in the folder.
    for (const char* file : {"model.jpg", "model.avif", "model.png"})
        fs::remove(scratch / file);
    constexpr const char* truncated = "The file is truncated.";
    constexpr const char* overLimit = "The image is over the decoder's limit of 16384 × 16384 pixels.";
    constexpr const char* checksum = "The file is damaged: a checksum does not match.";
    // Damage is tried with more than one output format where the choice changes the path through
    // the engine. A PNG that stays PNG goes to pngquant and one bound for JPEG is decoded first,
    // yet both must report the checksum.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        OutputFormatMode output;
        const char* error;
    } cases[] = {
        {"empty.jpg", {}, OutputFormatMode::keepOriginal, couldNotRead},
        {"notes.jpg", {'h', 'e', 'l', 'l', 'o'}, OutputFormatMode::keepOriginal, couldNotRead},
        {"truncated.jpg", truncatedHalf(model), OutputFormatMode::keepOriginal, truncated},
        {"truncated-to-png.jpg", truncatedHalf(model), OutputFormatMode::png, truncated},
        {"huge.jpg", withHugeFrame(model), OutputFormatMode::heic, overLimit},
        {"wide.avif", widerThanTheDecoderLimit(avif), OutputFormatMode::keepOriginal, overLimit},
        {"twelve-bit.jpg", withTwelveBitSamples(model), OutputFormatMode::keepOriginal,
         "JPEG images with more than 8 bits per sample are not supported."},
        {"subsampled.tif", subsampledTiff(), OutputFormatMode::keepOriginal,
         "TIFF images with subsampled color (YCbCr) are not supported."},
        {"header-crc.png", withBrokenHeaderChecksum(png), OutputFormatMode::keepOriginal, checksum},
        {"header-crc-to-jpeg.png", withBrokenHeaderChecksum(png), OutputFormatMode::jpeg, checksum},
        {"truncated.png", truncatedHalf(png), OutputFormatMode::keepOriginal, truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = makeBytes(c.bytes, c.name);
        options.outputFormat = c.output;
        const CompressionResult result = engine.compress(source, options);
        EXPECT_EQ(result.kind, Kind::failure);
        EXPECT_EQ(result.text, c.error);
        EXPECT_EQ(engine.generatePreview(source, options).message, c.error);
        EXPECT_EQ(readBytes(source), c.bytes);
        EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{c.name});
        EXPECT_TRUE(scratch.temporaryFileNames().empty());
        fs::remove(source);
    }
}

// The process's address space in bytes, as the kernel counts it against RLIMIT_AS.
rlim_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// In a child process of its own, whose address space is capped a little above what it holds once warmed
// up: the large photo's lossless recode needs 300 MB for its coefficients (10000 × 10000, 4:2:0, two
// bytes each), which the cap refuses.
TEST_F(ImageCompressionEngineTest, Compress_MemoryRunsOut_ThatFileFailsSayingSoAndTheNextCompresses)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the cap leaves";
#endif
    // This style starts the test program anew for the child instead of only forking. libvips
    // already has threads running, and a plain fork would copy just the calling one, along with
    // any locks the others hold.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Everything in here runs in the child, which reports through stderr and its exit status, not
    // through test assertions.
    const auto runCapped = [&] {
        const fs::path small = make(photoLike(64, 48), "small.jpg", "[Q=95]");
        // A flat gray image: huge once decoded, but quick to make and small on disk.
        const fs::path large = make(VImage::black(10000, 10000, VImage::option()->set("bands", 3)) + 128, "large.jpg");
        // Threads and their memory pools are made before the cap.
        engine.compress(small, options);
        fs::remove(scratch / "small-min.jpg");
        // Leaves 96 MiB above the current use, less than a third of what the recode asks for. Only
        // the soft limit is lowered.
        const rlimit cap{addressSpaceInUse() + (96u << 20), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &cap) != 0)
            std::_Exit(2);
        const CompressionResult failed = engine.compress(large, options);
        // The cap is still in force here, so this shows that the failed file gave back its memory
        // and left the engine usable.
        const CompressionResult next = engine.compress(small, options);
        std::cerr << failed.text << " / " << (next.kind == Kind::success ? std::string("next compressed") : next.text.english()) << std::endl;
        // _Exit runs no destructors, so the child has to remove its scratch folder itself.
        fs::remove_all(scratch.path());
        std::_Exit(0);
    };
    // Both parts must hold: exit status 0, and stderr matching this pattern, in which the dot
    // after "image" is escaped to be taken literally.
    EXPECT_EXIT(runCapped(), ::testing::ExitedWithCode(0),
                "Not enough memory to process this image\\. / next compressed");
}

// The bytes are PNG but the name says JPEG. Decoding goes by the content, while the format to keep
// comes from the name, so the output is a real JPEG called photo-min.jpg.
TEST_F(ImageCompressionEngineTest, Compress_FileWhoseExtensionLies_IsReadByItsContent)
{
    const fs::path source = make(photoLike(64, 64), "photo.png");
    fs::rename(source, scratch / "photo.jpg");

    const CompressionResult result = engine.compress(scratch / "photo.jpg", options);
    ASSERT_EQ(result.kind, Kind::success) << result.text;
    EXPECT_EQ(result.destinationURL, scratch / "photo-min.jpg");
    EXPECT_TRUE(std::string(written(result).get_string(VIPS_META_LOADER)).starts_with("jpegload"));
}

// ImageMagick reads BMP for us and nothing else: what only it would decode fails as unreadable, from
// a file and from bytes alike, while a BMP, also one named like a JPEG, compresses.
TEST_F(ImageCompressionEngineTest, Compress_FormatsOnlyImageMagickReads_FailWhileBmpCompresses)
{
    // Most of the files are named .jpg, so the extension gives no hint and the decision has to
    // come from the content.
    const struct {
        const char* format;
        const char* name;
        bool readable;
    } cases[] = {
        {"pcx", "pcx.jpg", false}, {"psd", "psd.jpg", false}, {"sgi", "sgi.jpg", false},
        {"xpm", "xpm.jpg", false}, {"bmp", "bmp.jpg", true},  {"bmp", "photo.bmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written under the format's own extension, so ImageMagick cannot take the name for the format.
        const fs::path written = scratch / (std::string("fixture.") + c.format);
        photoLike(16, 16).magicksave(written.c_str(), VImage::option()->set("format", c.format));
        const fs::path source = scratch / c.name;
        fs::rename(written, source);
        const std::vector<std::uint8_t> bytes = readBytes(source);

        // Both overloads are asked, since loading from a path and loading from memory could pick
        // different loaders.
        EXPECT_EQ(engine.displayImage(source).has_value(), c.readable);
        EXPECT_EQ(engine.displayImage(bytes).has_value(), c.readable);
        const CompressionResult result = engine.compress(source, options);
        if (c.readable) {
            EXPECT_EQ(result.kind, Kind::success) << result.text;
            // Removed so that the folder listing below can expect the source alone, as in the
            // failing cases.
            fs::remove(result.destinationURL);
        } else {
            EXPECT_EQ(result.kind, Kind::failure);
            EXPECT_EQ(result.text, couldNotRead);
            EXPECT_EQ(engine.generatePreview(source, options).message, couldNotRead);
        }
        EXPECT_EQ(readBytes(source), bytes);
        EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{c.name});
        EXPECT_TRUE(scratch.temporaryFileNames().empty());
        fs::remove(source);
    }
}

TEST_F(ImageCompressionEngineTest, Compress_DestinationFolder_CreatedWhenMissingFailureWhenImpossible)
{
    const fs::path source = make(photoLike(32, 32), "photo.jpg", "[Q=98]");
    // An ordinary file; a folder cannot be created beneath it, which makes the second destination
    // impossible even for root.
    writeBytes(scratch / "blocker", {'x'});
    options.folderMode = DestinationFolderMode::customFolder;

    options.customFolderPath = (scratch / "gone" / "deeper").string();
    const CompressionResult created = engine.compress(source, options);
    ASSERT_EQ(created.kind, Kind::success) << created.text;
    EXPECT_EQ(created.destinationURL, scratch / "gone" / "deeper" / "photo-min.jpg");

    options.customFolderPath = (scratch / "blocker" / "out").string();
    const CompressionResult impossible = engine.compress(source, options);
    EXPECT_EQ(impossible.kind, Kind::failure);
    EXPECT_FALSE(impossible.text.empty());
    // The folder "gone" made above still exists but is not in this list, which names files only. A
    // failed run must add nothing to it.
    EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"blocker", "photo.jpg"}));
}

// A stop that is already requested must win before any work starts, for compress as well as for a
// preview.
TEST_F(ImageCompressionEngineTest, StopRequestedBeforeStart_CancelsAndWritesNothing)
{
    const fs::path source = make(photoLike(32, 32), "photo.jpg");
    std::stop_source stop;
    stop.request_stop();

    EXPECT_EQ(engine.compress(source, options, stop.get_token()), CompressionResult::cancelled());
    EXPECT_EQ(engine.generatePreview(source, options, stop.get_token()).kind, PreviewOutcome::Kind::cancelled);
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"photo.jpg"});
}

// Cancels while the external tool is running. The fake pngquant creates a marker file and then
// sleeps, which gives the test a certain moment at which to request the stop.
TEST_F(ImageCompressionEngineTest, StopRequestedWhileQuantizing_CancelsAndLeavesNoFile)
{
    const fs::path source = make(photoLike(32, 32), "photo.jpg");
    const fs::path started = scratch / "tmp" / "started";
    // exec replaces the shell with sleep under the same process id, so ending that process ends
    // the sleep too and leaves no child behind. If cancelling did nothing, the run would last the
    // full 60 seconds.
    const PngquantEngine slowQuantizer({fakePngquant("touch '" + started.string() + "'; exec sleep 60")});
    const ImageCompressionEngine slowEngine(slowQuantizer);
    options.outputFormat = OutputFormatMode::png;

    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "batch");
        // A marker left from the earlier pass would end the wait below before the quantizer has
        // started.
        fs::remove(started);
        std::stop_source stop;
        auto run = std::async(std::launch::async, [&] {
            return preview ? slowEngine.generatePreview(source, options, stop.get_token()).kind == PreviewOutcome::Kind::cancelled
                           : slowEngine.compress(source, options, stop.get_token()) == CompressionResult::cancelled();
        });
        // Waits until the tool is really running; a stop sent earlier would only repeat the test
        // above.
        while (!fs::exists(started))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop.request_stop();
        EXPECT_TRUE(run.get());
        // The marker lies in the tmp folder, so it has to go before the check for leftover
        // temporary files.
        fs::remove(started);
        EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"fake-pngquant", "photo.jpg"}));
        EXPECT_TRUE(scratch.temporaryFileNames().empty()) << scratch.temporaryFileNames().front();
    }
}

// The engine is shared by several threads, and the order in which they run must not show in the
// output. The jobs mix formats, alpha and orientation to cover different encoders at the same
// time.
TEST_F(ImageCompressionEngineTest, Compress_OneWorkerOrSeveral_WriteIdenticalBytes)
{
    const struct {
        fs::path source;
        OutputFormatMode output;
    } jobs[] = {
        {make(photoLike(96, 64), "a.jpg", "[Q=95]"), OutputFormatMode::keepOriginal},
        {make(photoLike(64, 96), "b.png"), OutputFormatMode::jpeg},
        {make(withOrientation(photoLike(80, 48), 6), "c.jpg", "[Q=95]"), OutputFormatMode::heic},
        {make(photoLike(64, 64), "d.tif"), OutputFormatMode::keepOriginal},
        {make(halfTransparentRed(48, 48), "e.webp"), OutputFormatMode::keepOriginal},
        {make(photoLike(72, 40), "f.jpg", "[Q=95]"), OutputFormatMode::avif},
        {make(photoLike(40, 72), "g.jpg", "[Q=95]"), OutputFormatMode::png},
    };
    auto runInto = [&](const std::string& folder, bool parallel) {
        CompressionOptions o;
        o.folderMode = DestinationFolderMode::customFolder;
        o.customFolderPath = (scratch / folder).string();
        // Without this, a job whose format stays the same could be skipped and have no output to
        // compare.
        o.skipIfLarger = false;
        std::vector<std::future<CompressionResult>> results;
        for (const auto& job : jobs) {
            o.outputFormat = job.output;
            // A deferred task runs inside get, so the serial pass does one job after another on
            // this thread, while the parallel pass gives each job a thread. The options are
            // captured by value because the loop changes outputFormat for the next job.
            results.push_back(std::async(parallel ? std::launch::async : std::launch::deferred,
                                         [this, source = job.source, o] { return engine.compress(source, o); }));
        }
        std::vector<std::vector<std::uint8_t>> outputs;
        for (auto& result : results) {
            const CompressionResult done = result.get();
            EXPECT_EQ(done.kind, Kind::success) << done.text;
            outputs.push_back(readBytes(done.destinationURL));
        }
        return outputs;
    };
    const auto oneByOne = runInto("serial", false);
    const auto together = runInto("parallel", true);
    ASSERT_EQ(oneByOne.size(), together.size());
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        // Two empty files would also count as equal, so each output must have content before the
        // comparison means anything.
        EXPECT_FALSE(oneByOne[i].empty());
        EXPECT_EQ(oneByOne[i], together[i]) << jobs[i].source.filename();
    }
}

// Bytes that are no image, and no bytes at all, must both give an empty optional, not an
// exception.
TEST_F(ImageCompressionEngineTest, DisplayImage_BytesThatAreNotAnImage_GiveNothing)
{
    const std::vector<std::uint8_t> text{'n', 'o', 'p', 'e'};
    EXPECT_FALSE(engine.displayImage(std::span<const std::uint8_t>(text)).has_value());
    EXPECT_FALSE(engine.displayImage(std::span<const std::uint8_t>()).has_value());
}

// Combines two conversions: CMYK ink values must become screen colors, and orientation 8 must move
// the mark from the top left to the bottom left, turning 40 × 24 into 24 × 40.
TEST_F(ImageCompressionEngineTest, DisplayImage_CmykWithOrientation_IsUprightSRGB)
{
    // Uses the profiles built into libvips, so the test needs no profile file on the machine.
    VImage cmyk = markedCorner(40, 24).icc_transform("cmyk", VImage::option()->set("input_profile", "srgb"));
    const fs::path source = make(withOrientation(cmyk, 8), "print.jpg", "[Q=95]");
    const std::vector<std::uint8_t> bytes = readBytes(source);

    auto image = engine.displayImage(std::span<const std::uint8_t>(bytes));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 24);
    EXPECT_EQ(brightCorner(*image), Corner::bottomLeft);
}

} // namespace
} // namespace ostrel::test
