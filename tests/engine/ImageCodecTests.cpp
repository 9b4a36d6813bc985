/*
 * Checks the codec layer by writing small images to a scratch folder, decoding them through
 * ImageSource and encoding the resulting Bitmap, then reading the bytes back with libvips. What is
 * compared is therefore the written file: its pixels, colour profile, metadata and compression.
 * Other tests feed it damaged, foreign or oversized input and expect a refusal, in some cases with
 * a given reason. The suite initialises the codec once before its first test, and a bitmap gets
 * decoded anew for each encode that reads its pixels. One test stands apart and watches the
 * libvips thread count, which is shared by the whole process.
 */
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/FailureReasons.h"
#include "engine/ImageCodec.h"
#include "engine/JpegRecode.h"
#include "engine/ProcessRunner.h"

#include <gtest/gtest.h>
#include <vips/vips.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace ostrel::test {
namespace {

using vips::VImage;

// Gives an empty string for an image without a profile, since asking libvips for a missing field
// throws. The length is passed on because a profile may contain zero bytes, and the copy outlives
// the image that owns the blob.
std::string iccProfileBytes(const VImage& image)
{
    if (!image.get_typeof(VIPS_META_ICC_NAME))
        return {};
    size_t length = 0;
    const auto* data = static_cast<const char*>(image.get_blob(VIPS_META_ICC_NAME, &length));
    return std::string(data, length);
}

class ImageCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { codec::initialize(); }

    // The source is local and gone on return, so the tests also rely on a bitmap staying usable
    // without the ImageSource it came from.
    codec::Bitmap decodedFile(const fs::path& file)
    {
        auto source = codec::ImageSource::open(file);
        EXPECT_TRUE(source.has_value()) << file;
        auto bitmap = source->decodeFirstImage();
        EXPECT_TRUE(bitmap.has_value()) << file;
        return *bitmap;
    }

    // A decoded bitmap streams its pixels once, so every encode decodes the file afresh.
    VImage encodedAndLoaded(const fs::path& file, const codec::EncodeSettings& settings)
    {
        codec::EncodeResult result = codec::encode(decodedFile(file), settings);
        EXPECT_FALSE(result.error.has_value());
        return loadBytes(result.bytes);
    }

    ScratchFolder scratch;
};

VImage solidRed(int size)
{
    // The image starts from a one-band black one, so its three bands would not be tagged as sRGB.
    // The copy sets that tag and leaves the pixels alone; the colour conversions in the cases
    // below start from it.
    return VImage::black(size, size).new_from_image({255, 0, 0}).cast(VIPS_FORMAT_UCHAR).copy(
        VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// The image comes from a function, not a stored value, so it is built inside the loop, where the
// trace already names the case. The lambdas capture nothing and so convert to a plain function
// pointer.
struct ColourCase {
    const char* name;
    VImage (*make)();
    const char* file;
    bool grey;
};

TEST_F(ImageCodecTest, Render_CmykAndGreySources_BecomeSRGBWithTheirColours)
{
    const ColourCase cases[] = {
        {"CMYK with profile", [] { return solidRed(16).icc_transform("cmyk", VImage::option()->set("input_profile", "srgb")); },
         "cmyk-profiled.jpg", false},
        {"CMYK without profile",
         [] {
             VImage cmyk = solidRed(16).icc_transform("cmyk", VImage::option()->set("input_profile", "srgb")).copy();
             // The pixels stay CMYK but lose the profile that says how their inks look, so the
             // codec has to convert them without its help.
             cmyk.remove(VIPS_META_ICC_NAME);
             return cmyk;
         },
         "cmyk-bare.jpg", false},
        {"grey", [] { return solidRed(16).colourspace(VIPS_INTERPRETATION_B_W); }, "grey.jpg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save(c.make(), scratch / c.file, "[Q=95]");
        const codec::Bitmap decoded = decodedFile(scratch / c.file);
        // Guards the test itself: a source that already decoded as RGB would prove nothing about
        // the conversion.
        ASSERT_NE(decoded.colorModel(), codec::ColorModel::rgb);

        auto rendered = decoded.rendered8Bit(true);
        ASSERT_TRUE(rendered.has_value());
        EXPECT_EQ(rendered->colorModel(), codec::ColorModel::rgb);
        auto rgba = rendered->toRgbaImage();
        ASSERT_TRUE(rgba.has_value());
        // The pixel at row 8, column 8 of a 16-pixel-wide RGBA image: (8 * 16 + 8) * 4 = byte 544.
        const std::uint8_t* pixel = &rgba->pixels[(8 * 16 + 8) * 4];
        // Grey needs three equal channels, whatever their level. Red is given wide bounds, as the
        // trip through CMYK and JPEG does not bring back exactly 255, 0, 0.
        if (c.grey) {
            EXPECT_EQ(pixel[0], pixel[1]);
            EXPECT_EQ(pixel[1], pixel[2]);
        } else {
            EXPECT_GT(pixel[0], 200);
            EXPECT_LT(pixel[1], 70);
            EXPECT_LT(pixel[2], 70);
        }
        EXPECT_EQ(pixel[3], 255);
    }
}

TEST_F(ImageCodecTest, HasAlpha_FollowsTheChannelLayoutNotThePixels)
{
    const VImage rgb = photoLike(16, 16);
    // The opaque case is the telling one: its alpha is 255 throughout, yet it must count as having
    // alpha, because the channel exists.
    const struct {
        const char* name;
        VImage image;
        bool hasAlpha;
    } cases[] = {
        {"rgb", rgb, false},
        {"rgba", halfTransparentRed(16, 16), true},
        {"rgba fully opaque", rgb.bandjoin_const({255}), true},
        {"grey", rgb.colourspace(VIPS_INTERPRETATION_B_W), false},
        {"grey with alpha", rgb.colourspace(VIPS_INTERPRETATION_B_W).bandjoin_const({128}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = scratch / (std::string(c.name) + ".png");
        save(c.image, file);
        EXPECT_EQ(decodedFile(file).hasAlpha(), c.hasAlpha);
    }
}

TEST_F(ImageCodecTest, Encode_TiffLZW_WritesCompressionLZW)
{
    save(photoLike(32, 32), scratch / "photo.png");
    for (bool lzw : {true, false}) {
        codec::EncodeResult result = codec::encode(decodedFile(scratch / "photo.png"), {.format = ImageFormat::tiff, .tiffLZW = lzw});
        ASSERT_FALSE(result.error.has_value());
        // In TIFF's compression tag 5 means LZW and 1 means uncompressed.
        EXPECT_EQ(tiffCompression(result.bytes), lzw ? 5 : 1) << "lzw " << lzw;
    }
}

TEST_F(ImageCodecTest, Encode_ProgressiveJPEG_ReadsBackAsInterlaced)
{
    save(photoLike(32, 32), scratch / "photo.png");
    for (bool progressive : {true, false}) {
        const VImage written = encodedAndLoaded(scratch / "photo.png", {.format = ImageFormat::jpeg, .progressiveJPEG = progressive});
        // The type is asked first because get_int throws on a missing field, and a baseline file
        // need not carry this one.
        const bool interlaced = written.get_typeof("interlaced") != 0 && written.get_int("interlaced") == 1;
        EXPECT_EQ(interlaced, progressive) << "progressive " << progressive;
    }
}

// Takes over the caller's reference: the bytes are copied before the blob is released, and the
// blob must not be used afterwards.
std::vector<std::uint8_t> blobBytes(VipsBlob* blob)
{
    size_t length = 0;
    const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(blob, &length));
    std::vector<std::uint8_t> bytes(data, data + length);
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

TEST_F(ImageCodecTest, RecodedJPEG_HasTheDirectEncodersPixelsAndKeepsTheMarkers)
{
    // Importing as sRGB and exporting to Adobe RGB converts the pixels and attaches the profile.
    // With the XMP packet, the source then carries two kinds of marker that the recode must keep.
    const VImage tagged =
        withXmpOrientation(photoLike(200, 120), 1).icc_import(VImage::option()->set("input_profile", "srgb"))
            .icc_export(VImage::option()->set("output_profile", "/usr/share/color/icc/colord/AdobeRGB1998.icc"));
    for (bool progressive : {true, false}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        // The reference is encoded from the pixels with the wanted layout, while the plain file is
        // a baseline one of the same quality. Equal quality means equal quantised coefficients, so
        // rearranging the plain file must decode to exactly the reference's pixels.
        const auto direct = blobBytes(tagged.jpegsave_buffer(
            VImage::option()->set("Q", 78)->set("interlace", progressive)->set("optimize_coding", true)));
        const auto plain = blobBytes(tagged.jpegsave_buffer(VImage::option()->set("Q", 78)));

        const std::optional<std::vector<std::uint8_t>> recoded = codec::recodedJPEG(plain, progressive);

        ASSERT_TRUE(recoded);
        const VImage fromRecode = loadBytes(*recoded);
        EXPECT_EQ((fromRecode - loadBytes(direct)).abs().max(), 0.0) << "a lossless recode";
        EXPECT_EQ(fromRecode.get_typeof("interlaced") != 0, progressive);
        EXPECT_LE(recoded->size(), plain.size()) << "optimised tables";
        EXPECT_NE(fromRecode.get_typeof(VIPS_META_ICC_NAME), 0u);
        EXPECT_NE(xmpText(fromRecode).find(R"(tiff:Orientation="1")"), std::string::npos);
    }
    // A start-of-image marker with no picture behind it must give no result instead of a broken
    // file.
    EXPECT_FALSE(codec::recodedJPEG(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0x00}, true));
}

TEST_F(ImageCodecTest, Encode_MetadataKeptOrStripped)
{
    VImage tagged = withXmpOrientation(photoLike(32, 32), 1).copy();
    tagged.set("exif-ifd0-Artist", "Someone");
    // Naming a profile in the save options attaches it to the file, so the source holds EXIF, XMP
    // and ICC data together.
    save(tagged, scratch / "tagged.jpg", "[Q=90,profile=/usr/share/color/icc/colord/AdobeRGB1998.icc]");

    for (ImageFormat format : {ImageFormat::jpeg, ImageFormat::tiff, ImageFormat::heic}) {
        SCOPED_TRACE(std::string(format.id()));
        const VImage kept = encodedAndLoaded(scratch / "tagged.jpg", {.format = format, .keepMetadata = true});
        EXPECT_NE(kept.get_typeof(VIPS_META_XMP_NAME), 0u);
        EXPECT_NE(kept.get_typeof(VIPS_META_ICC_NAME), 0u);
        if (format == ImageFormat::jpeg) {
            EXPECT_NE(kept.get_typeof("exif-ifd0-Artist"), 0u);
        }

        // With neither metadata nor profile kept, all three blocks must be gone, not merely the
        // fields set above.
        const VImage stripped = encodedAndLoaded(scratch / "tagged.jpg", {.format = format, .keepMetadata = false});
        EXPECT_EQ(stripped.get_typeof(VIPS_META_EXIF_NAME), 0u);
        EXPECT_EQ(stripped.get_typeof(VIPS_META_XMP_NAME), 0u);
        EXPECT_EQ(stripped.get_typeof(VIPS_META_ICC_NAME), 0u);

        const VImage profileOnly = encodedAndLoaded(scratch / "tagged.jpg",
                                                    {.format = format, .keepMetadata = false, .keepColorProfile = true});
        // libvips writes a structural EXIF block of its own when it keeps anything; the source's go.
        EXPECT_EQ(profileOnly.get_typeof("exif-ifd0-Artist"), 0u);
        EXPECT_EQ(profileOnly.get_typeof(VIPS_META_XMP_NAME), 0u);
        EXPECT_NE(profileOnly.get_typeof(VIPS_META_ICC_NAME), 0u);
    }
}

TEST_F(ImageCodecTest, Encode_ProfiledImage_BecomesSRGBWhenSharedOrStripped)
{
    // Pure green in Adobe RGB lies outside sRGB: read without its profile it would look different.
    const VImage green = VImage::black(16, 16).new_from_image({0, 200, 0}).cast(VIPS_FORMAT_UCHAR);
    // This only tags the file: the stored numbers stay 0, 200, 0 but now mean Adobe RGB green.
    save(green, scratch / "adobe.tif", "[profile=/usr/share/color/icc/colord/AdobeRGB1998.icc]");
    // The expected result of a conversion, made by libvips itself from the embedded profile. The
    // cases compare the codec's output with either this or the untouched green.
    const VImage asSRGB = VImage::new_from_file((scratch / "adobe.tif").c_str())
                              .icc_transform("srgb", VImage::option()
                                                         ->set("embedded", true)
                                                         ->set("intent", VIPS_INTENT_PERCEPTUAL)
                                                         ->set("depth", 8));
    // Pixels are converted when the caller asks for it, and also when the profile is dropped,
    // since bare numbers would be read as sRGB. That is why the stripped case converts although
    // convertToSRGB is false.
    const struct {
        const char* name;
        bool keepMetadata;
        bool keepColorProfile;
        bool convertToSRGB;
        bool convertsPixels;
        bool hasProfile;
    } cases[] = {
        {"kept as is", true, false, false, false, true},
        {"shared", true, false, true, true, true},
        {"stripped", false, false, false, true, false},
        {"stripped but the profile kept", false, true, false, false, true},
        {"stripped but the profile kept, shared", false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VImage written = encodedAndLoaded(scratch / "adobe.tif", {.format = ImageFormat::png,
                                                                        .keepMetadata = c.keepMetadata,
                                                                        .convertToSRGB = c.convertToSRGB,
                                                                        .keepColorProfile = c.keepColorProfile});
        const VImage expected = c.convertsPixels ? asSRGB : green;
        // PNG adds no loss of its own, so the limit leaves room only for rounding: a difference of
        // 1 in a channel passes, 2 fails.
        EXPECT_LT((written - expected).abs().max(), 2.0);
        EXPECT_EQ(written.get_typeof(VIPS_META_ICC_NAME) != 0, c.hasProfile);
        // Pixels converted to sRGB carry the sRGB profile, pixels left alone the one they came with.
        if (c.hasProfile) {
            // Two yes-or-no answers are compared. For the case kept as is, the profile equals the
            // source's and no conversion is expected, so both are true; for the shared case both
            // are false.
            EXPECT_EQ(iccProfileBytes(written) == iccProfileBytes(VImage::new_from_file((scratch / "adobe.tif").c_str())),
                      !c.convertsPixels);
        }
    }
}

TEST_F(ImageCodecTest, Open_DataThatIsNotAnImageWeRead_GivesNothing)
{
    // A well-formed picture that libvips can be built to load, so it has to be refused for its
    // format and not as damaged data.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>";
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"svg", std::vector<std::uint8_t>(svg.begin(), svg.end())},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(codec::ImageSource::open(c.bytes).has_value());
        // The same bytes are tried from memory and from disk. The .jpg name on every file shows
        // that the content decides and not the extension.
        writeBytes(scratch / "file.jpg", c.bytes);
        EXPECT_FALSE(codec::ImageSource::open(scratch / "file.jpg").has_value());
    }
    EXPECT_FALSE(codec::ImageSource::open(scratch / "missing.jpg").has_value());
    // A folder is a path that exists but holds no image data; it gives nothing, just like the
    // missing file above.
    EXPECT_FALSE(codec::ImageSource::open(scratch.path()).has_value());
}

// Linux lists this process's counters as pairs of name and number, which the loop reads two at a
// time. The rchar entry counts the bytes handed over by read calls, even when they come from the
// page cache, so a file written a moment ago still counts.
std::uint64_t bytesReadByThisProcess()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// Telling that no loader of ours reads a file takes its first bytes, not the whole file in memory.
TEST_F(ImageCodecTest, Open_FileNoLoaderReads_RefusedAfterReadingItsFirstBytes)
{
    const std::size_t size = 32 * 1024 * 1024;
    writeBytes(scratch / "notes.jpg", std::vector<std::uint8_t>(size, 'x'));

    // Taken after the file is written, so that only the attempt to open it is measured.
    const std::uint64_t before = bytesReadByThisProcess();
    EXPECT_FALSE(codec::ImageSource::open(scratch / "notes.jpg").has_value());
    // The limit is 32 MiB / 64 = 512 KiB. The counter belongs to the whole process and includes
    // reading the counters themselves, so the bound is loose, yet far below the file's size.
    EXPECT_LT(bytesReadByThisProcess() - before, size / 64);
}

// Rewrites the frame size in a JPEG's start-of-frame header; JPEG has no checksum to fix.
std::vector<std::uint8_t> withFrameSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height)
{
    // Starts behind the two-byte start-of-image marker and looks for FF C0 (baseline) or FF C2
    // (progressive). From there come two marker bytes, two of length and one of precision, so the
    // height is at +5 and the width at +7, high byte first: 60000 is EA 60. The bound keeps i + 8
    // inside the vector.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = height >> 8;
            jpeg[i + 6] = height & 0xFF;
            jpeg[i + 7] = width >> 8;
            jpeg[i + 8] = width & 0xFF;
            return jpeg;
        }
    }
    // Throwing fails the test at once; returning the file unchanged would test an ordinary image.
    throw std::runtime_error("no frame header");
}

TEST_F(ImageCodecTest, Decode_HeaderClaimingHugeDimensions_IsRefusedBeforeReadingPixels)
{
    save(photoLike(64, 64), scratch / "small.jpg");
    // The header now claims 60000 * 60000 = 3.6 billion pixels, while the data behind it still
    // covers 64x64.
    writeBytes(scratch / "huge.jpg", withFrameSize(readBytes(scratch / "small.jpg"), 60000, 60000));

    auto source = codec::ImageSource::open(scratch / "huge.jpg");
    // Opening has to succeed: the limit is applied on decoding, and the source is then asked for
    // the reason.
    ASSERT_TRUE(source.has_value());
    EXPECT_FALSE(source->decodeFirstImage().has_value());
    const auto failure = source->firstImageFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, ostrel::failure::overPixelLimit);
}

// Told from the file's structure as it opens, not left to the decoder, whose error libvips 8.14 can
// lose when several of its threads read the file.
TEST_F(ImageCodecTest, Open_TruncatedJpegOrPng_FailsWithItsReasonBeforeAnyPixelIsRead)
{
    for (const char* name : {"full.jpg", "full.png"}) {
        SCOPED_TRACE(name);
        // Noise hardly compresses, so the file is mostly pixel data and cutting it in half leaves
        // its headers whole.
        save(noise(256, 256), scratch / name);
        std::vector<std::uint8_t> bytes = readBytes(scratch / name);
        bytes.resize(bytes.size() / 2);
        // Saved without an extension, so the format has to be told from the content.
        writeBytes(scratch / "truncated", bytes);

        const auto opened = codec::ImageSource::openFile(scratch / "truncated");
        // openFile returns either a source or a failure; the pointer is null if the file was
        // opened after all.
        const auto* failure = std::get_if<codec::ReadFailure>(&opened);
        ASSERT_NE(failure, nullptr);
        ASSERT_TRUE(failure->reason.has_value());
        EXPECT_EQ(failure->reason->english, "The file is truncated.");
        EXPECT_FALSE(codec::ImageSource::open(bytes).has_value());
    }
}

TEST_F(ImageCodecTest, ImageCount_MultiPageTiff_CountsPagesAndDecodesTheFirst)
{
    const VImage first = markedCorner(24, 16);
    // The second page needs the same three bands and sRGB tag as the first to be joined with it,
    // but it has no mark.
    const VImage second = VImage::black(24, 16, VImage::option()->set("bands", 3)).copy(
        VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    VImage pages = first.join(second, VIPS_DIRECTION_VERTICAL).copy();
    // The joined image is 24x32; a page height of 16 makes the saver write it as two pages.
    pages.set(VIPS_META_PAGE_HEIGHT, 16);
    save(pages, scratch / "pages.tif");

    auto source = codec::ImageSource::open(scratch / "pages.tif");
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->imageCount(), 2);
    auto bitmap = source->decodeFirstImage();
    ASSERT_TRUE(bitmap.has_value());
    // A height of 32 would mean that both pages were decoded as one picture.
    EXPECT_EQ(bitmap->height(), 16);
    auto rgba = bitmap->toRgbaImage();
    ASSERT_TRUE(rgba.has_value());
    EXPECT_EQ(brightCorner(*rgba), Corner::topLeft);
}

TEST(FileInProcessTest, VipsThreads_SharedAmongTheFilesInProcess)
{
    // With the variable set, the count is the user's and does not follow the number of files, so
    // there is nothing to compare.
    if (std::getenv("VIPS_CONCURRENCY"))
        GTEST_SKIP() << "the user's thread count wins";
    const int cpus = availableProcessorCount();
    // Held in an optional so that its life can start and end at chosen points, independent of the
    // inner scope.
    std::optional<codec::FileInProcess> first;
    first.emplace();
    EXPECT_EQ(vips_concurrency_get(), cpus);
    {
        const codec::FileInProcess second;
        const codec::FileInProcess third;
        // Three files are in process, so each gets a third of the processors, rounded down but at
        // least one: 8 give 2, and 2 give 1 where the division alone gives 0.
        EXPECT_EQ(vips_concurrency_get(), std::max(1, cpus / 3));
    }
    // Leaving the scope has destroyed the other two, which must restore the full count without any
    // further call.
    EXPECT_EQ(vips_concurrency_get(), cpus) << "the file left alone gets every CPU again";
    first.reset();
}

TEST_F(ImageCodecTest, WritableTypes_OnThisMachine_IncludeEveryFormatWeEncode)
{
    // Nothing is skipped here: a machine whose libvips lacks one of these encoders fails the test.
    // BMP must be absent, in line with the next test.
    const auto& types = codec::writableTypes();
    for (const char* type : {"image/png", "image/jpeg", "image/tiff", "image/heic", "image/avif", "image/webp", "image/jxl"})
        EXPECT_TRUE(types.contains(type)) << type;
    EXPECT_FALSE(types.contains("image/bmp"));
}

TEST_F(ImageCodecTest, Encode_FormatWithoutEncoder_ReportsNoEncoder)
{
    save(photoLike(16, 16), scratch / "photo.png");
    // A refusal has no use for the pixels, so one bitmap serves both formats instead of a new
    // decode for each.
    const codec::Bitmap bitmap = decodedFile(scratch / "photo.png");
    for (ImageFormat format : {ImageFormat::bmp, ImageFormat::unsupported})
        EXPECT_EQ(codec::encode(bitmap, {.format = format}).error, codec::EncodeError::noEncoder) << format.id();
}

} // namespace
} // namespace ostrel::test
