/*
 * Checks that lossless repacking makes files smaller without changing a decoded sample. The first
 * tests call the PNG and JPEG repackers directly on bytes in memory; the later ones go through the
 * engine, where the pass either replaces a lossy skip or shrinks pngquant's result further.
 * Several engine tests compress one source with losslessOptimisation off, to learn what the lossy
 * path does alone, and then with it on. expectSamePixels is the common yardstick, applied against
 * the source after a skip and against the quantized file after pngquant.
 */
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/JpegRecode.h"
#include "engine/LosslessPass.h"
#include "engine/LosslessStep.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace ostrel::test {
namespace {

using vips::VImage;
using lossless::KeptMetadata;
using Kind = CompressionResult::Kind;

// The suffix picks the format and carries the save options. libvips allocates the buffer with
// GLib, so it is copied into the vector and released with g_free.
std::vector<std::uint8_t> encoded(const VImage& image, const char* suffix)
{
    void* data = nullptr;
    size_t size = 0;
    image.write_to_buffer(suffix, &data, &size);
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    g_free(data);
    return bytes;
}

// Every decoded sample of both files, compared exactly (bands, depth and values).
void expectSamePixels(const std::vector<std::uint8_t>& original, const std::vector<std::uint8_t>& repacked)
{
    // A failed ASSERT leaves only this helper; the calling test carries on.
    const VImage a = loadBytes(original);
    const VImage b = loadBytes(repacked);
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    ASSERT_EQ(a.bands(), b.bands());
    ASSERT_EQ(a.format(), b.format());
    size_t sizeA = 0, sizeB = 0;
    void* pixelsA = a.write_to_memory(&sizeA);
    void* pixelsB = b.write_to_memory(&sizeB);
    const bool same = sizeA == sizeB && std::memcmp(pixelsA, pixelsB, sizeA) == 0;
    g_free(pixelsA);
    g_free(pixelsB);
    EXPECT_TRUE(same) << "the decoded pixels differ";
}

std::set<std::string> pngChunkTypes(const std::vector<std::uint8_t>& png)
{
    std::set<std::string> types;
    // Starts after the 8-byte signature. A chunk is length, type, data and CRC, 12 bytes plus the
    // data: IHDR with 13 data bytes takes the walk from 8 to 33. The condition keeps the 8 bytes
    // of length and type inside the file.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::size_t length = std::size_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        types.emplace(reinterpret_cast<const char*>(&png[at + 4]), 4);
        at += 12 + length;
    }
    return types;
}

bool hasJpegMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker)
{
    // Looks at byte pairs, not at segments. In coded scan data 0xFF is followed by 0x00 or a
    // restart marker, so a start of frame cannot be mistaken there. Adding 1 to i instead of
    // subtracting it from size() keeps an empty vector from wrapping round.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return true;
    return false;
}

VImage withProfileAndExif(const VImage& image)
{
    // The transform attaches the sRGB profile. Metadata should only be set on an image that
    // nothing else shares, hence the copy; libvips turns the exif- field into an EXIF block when
    // saving.
    VImage tagged = image.icc_transform("srgb", VImage::option()->set("depth", 8)).copy();
    tagged.set("exif-ifd0-ImageDescription", "lossless test");
    return tagged;
}

std::uint32_t crc32Of(const std::uint8_t* data, std::size_t length)
{
    // CRC-32 as PNG uses it, low bit first. 0 - (crc & 1) is a mask of all ones when the bit
    // shifted out is 1 and of zeros otherwise, so the polynomial is applied without a branch. No
    // data gives ~0xFFFFFFFF, which is 0.
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The PNG with a tEXt chunk right after its header.
std::vector<std::uint8_t> withTextChunk(std::vector<std::uint8_t> png)
{
    static constexpr char text[] = "tEXtComment\0kept only with all metadata";
    // The explicit length keeps the zero byte between keyword and text, where a plain string would
    // end; the - 1 drops the closing one.
    const std::string body(text, sizeof text - 1);
    // The length field counts the data without the 4 type letters: the body has 39 bytes, so it
    // says 35. One byte holds it as long as the data stays below 256 bytes.
    std::vector<std::uint8_t> chunk{0, 0, 0, static_cast<std::uint8_t>(body.size() - 4)};
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The CRC covers type and data but not the length, so it starts at byte 4, and it is stored
    // high byte first.
    const std::uint32_t crc = crc32Of(&chunk[4], body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(static_cast<std::uint8_t>(crc >> shift));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end()); // signature 8 + IHDR 25
    return png;
}

class LosslessPassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { codec::initialize(); }
};

struct PngCase {
    const char* name;
    // A function, not an image: the table is built before SetUpTestSuite has run, and the picture
    // is made only inside the test.
    VImage (*make)();
    const char* saveOptions;
};

void PrintTo(const PngCase& c, std::ostream* out) { *out << c.name; }

const PngCase pngCases[] = {
    {"RGB, fast deflate", [] { return photoLike(160, 120); }, ".png[compression=1]"},
    {"RGBA", [] { return halfTransparentRed(97, 61); }, ".png[compression=1]"},
    {"grey 16-bit", [] { return (photoLike(80, 50).colourspace(VIPS_INTERPRETATION_GREY16)); }, ".png[compression=2]"},
    {"palette", [] { return photoLike(120, 90); }, ".png[palette,bitdepth=4,compression=1]"},
    {"interlaced, odd size", [] { return photoLike(37, 23); }, ".png[interlace,compression=1]"},
    {"already strong deflate", [] { return photoLike(64, 64); }, ".png[compression=9]"},
};

TEST_F(LosslessPassTest, RedeflatedPNG_EveryPixelKindStaysIdentical)
{
    for (const PngCase& c : pngCases) {
        SCOPED_TRACE(c.name);
        const auto original = encoded(c.make(), c.saveOptions);
        const auto repacked = lossless::redeflatedPNG(original, KeptMetadata::everything);
        // No size is checked here, so the strongly deflated case passes even when nothing is
        // saved.
        ASSERT_TRUE(repacked);
        expectSamePixels(original, *repacked);
    }
}

TEST_F(LosslessPassTest, RedeflatedPNG_RowsOfAnotherFiltering_SameImageAndOnlyWithTheSameHeader)
{
    const auto unfiltered = encoded(photoLike(160, 120), ".png[filter=none,compression=1]");
    const auto adaptive = codec::adaptivelyFilteredPNG(unfiltered);
    ASSERT_TRUE(adaptive);

    const auto ownRows = lossless::redeflatedPNG(unfiltered, KeptMetadata::everything);
    // The third argument supplies the rows of another PNG of the same image. Filtered rows of a
    // smooth photo deflate better than raw ones, so this result has to be smaller.
    const auto adaptiveRows = lossless::redeflatedPNG(unfiltered, KeptMetadata::everything, *adaptive);
    ASSERT_TRUE(ownRows && adaptiveRows);
    EXPECT_LT(adaptiveRows->size(), ownRows->size());
    expectSamePixels(unfiltered, *adaptiveRows);

    // Palette rows hold indexes, not RGB samples; under the source's header they would decode to
    // another image, so the repacker has to refuse them.
    const auto palette = encoded(photoLike(160, 120), ".png[palette]");
    EXPECT_FALSE(lossless::redeflatedPNG(unfiltered, KeptMetadata::everything, palette)) << "another header";
}

TEST_F(LosslessPassTest, RedeflatedPNG_ChunksFollowTheMetadataChoice)
{
    const auto original = withTextChunk(encoded(withProfileAndExif(photoLike(40, 30)), ".png"));
    // Without these two checks the absences expected below would also hold for a source that never
    // had the chunks.
    ASSERT_TRUE(pngChunkTypes(original).contains("iCCP"));
    ASSERT_TRUE(pngChunkTypes(original).contains("tEXt"));
    // exif is compared with the tEXt chunk in this test: it stands for the metadata that only
    // KeptMetadata::everything keeps.
    struct Case { KeptMetadata kept; bool profile; bool exif; };
    for (const Case c : {Case{KeptMetadata::everything, true, true}, Case{KeptMetadata::colourProfileOnly, true, false},
                         Case{KeptMetadata::nothing, false, false}}) {
        const auto repacked = lossless::redeflatedPNG(original, c.kept);
        ASSERT_TRUE(repacked);
        const auto types = pngChunkTypes(*repacked);
        EXPECT_EQ(types.contains("iCCP"), c.profile);
        EXPECT_EQ(types.contains("tEXt"), c.exif);
        EXPECT_TRUE(types.contains("IHDR") && types.contains("IDAT") && types.contains("IEND"));
    }
}

TEST_F(LosslessPassTest, RedeflatedPNG_DamagedStreamsAreRefused)
{
    const auto good = encoded(photoLike(50, 40), ".png");
    auto badCrc = good;
    // The chunk after IHDR starts at byte 33 with 4 length bytes, so byte 40 is the last letter of
    // its type. The CRC covers the type and no longer matches.
    badCrc[40] ^= 0x55; // inside the first chunk after IHDR
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    auto garbage = good;
    std::fill(garbage.begin() + 8, garbage.end(), 0);
    for (const auto& bytes : {badCrc, truncated, garbage})
        EXPECT_FALSE(lossless::redeflatedPNG(bytes, KeptMetadata::everything));
}

TEST_F(LosslessPassTest, RecodedJPEG_MarkersFollowTheMetadataChoice)
{
    const auto original = encoded(withProfileAndExif(photoLike(64, 48)), ".jpg[Q=80]");
    struct Case { KeptMetadata kept; bool profile; bool exif; };
    for (const Case c : {Case{KeptMetadata::everything, true, true}, Case{KeptMetadata::colourProfileOnly, true, false},
                         Case{KeptMetadata::nothing, false, false}}) {
        const auto repacked = codec::recodedJPEG(original, true, c.kept);
        ASSERT_TRUE(repacked);
        const VImage image = loadBytes(*repacked);
        EXPECT_EQ(image.get_typeof(VIPS_META_ICC_NAME) != 0, c.profile);
        EXPECT_EQ(image.get_typeof(VIPS_META_EXIF_NAME) != 0, c.exif);
        expectSamePixels(original, *repacked);
    }
}

TEST_F(LosslessPassTest, RecodedJPEG_DamagedStreamsAreRefused)
{
    const auto good = encoded(photoLike(120, 90), ".jpg");
    // libjpeg by itself only warns when data ends early and fills in the rest, so a truncated
    // photo could pass for a whole one unless the recoder refuses it.
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3));
    const std::vector<std::uint8_t> notJpeg{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'};
    EXPECT_FALSE(codec::recodedJPEG(truncated, true, KeptMetadata::nothing));
    EXPECT_FALSE(codec::recodedJPEG(notJpeg, true, KeptMetadata::nothing));
}

// The engine: a file the lossy path has nothing smaller for is written by the lossless pass.
class LosslessEngineTest : public LosslessPassTest {
protected:
    fs::path makeBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
    {
        writeBytes(scratch / name, bytes);
        return scratch / name;
    }

    ScratchFolder scratch;
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
    // GoogleTest builds a new fixture for each test, not for each case in a loop, so what one case
    // sets lasts into the next unless it is reset.
    CompressionOptions options;
};

struct SkipCase {
    const char* name;
    const char* fileName;
    std::vector<std::uint8_t> (*make)();
    void (*configure)(CompressionOptions&);
    const char* skipReason;
};

void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

const SkipCase skipCases[] = {
    {"JPEG the quality path makes larger", "camera.jpg",
     [] { return encoded(photoLike(300, 200), ".jpg[Q=60,optimize_coding=false]"); },
     [](CompressionOptions& o) { o.lossyQuality = 95; }, "Already optimal (compressed was larger)"},
    {"PNG below the quality limit", "noise.png", [] { return encoded(noise(120, 90), ".png[compression=1]"); },
     [](CompressionOptions& o) {
         o.minQuality = 99;
         o.maxQuality = 100;
     },
     "Quality below minimum threshold"},
};

TEST_F(LosslessEngineTest, Compress_LossySkip_LosslessPassWritesTheSameImageSmaller)
{
    for (const SkipCase& c : skipCases) {
        SCOPED_TRACE(c.name);
        const auto originalBytes = c.make();
        const fs::path source = makeBytes(originalBytes, c.fileName);
        options = {};
        c.configure(options);

        // First without the pass, to prove that the lossy path alone skips this file; only then
        // can the success below be credited to the lossless pass.
        options.losslessOptimisation = false;
        const CompressionResult skipped = engine.compress(source, options);
        EXPECT_EQ(skipped.kind, Kind::skipped);
        EXPECT_EQ(skipped.text, c.skipReason);

        options.losslessOptimisation = true;
        const CompressionResult written = engine.compress(source, options);
        ASSERT_EQ(written.kind, Kind::success) << written.text;
        // madeTheSaving means the pass wrote the file in place of a skip; reduced, in the pngquant
        // test, means it shrank a lossy result.
        EXPECT_EQ(written.lossless, LosslessPass::madeTheSaving);
        const auto result = readBytes(written.destinationURL);
        EXPECT_LT(result.size(), originalBytes.size());
        expectSamePixels(originalBytes, result);
    }
}

TEST_F(LosslessEngineTest, Compress_LosslessJpegPass_KeepsTheScanAndColourChoices)
{
    const VImage photo = photoLike(400, 300);
    const auto profiled = [&](const char* profile) { return photo.icc_transform(profile, VImage::option()->set("depth", 8)); };
    VImage cmyk = profiled("cmyk").copy();
    cmyk.remove(VIPS_META_ICC_NAME); // CMYK needs converting with or without a profile
    const auto dropProfile = [](CompressionOptions& o) { o.keepColorProfile = false; };
    struct Case {
        const char* name;
        VImage image;
        std::function<void(CompressionOptions&)> configure;
        Kind expected;
        std::uint8_t frameMarker; // start of frame: 0xC0 baseline, 0xC2 progressive
    };
    // Untagged pixels are commonly read as sRGB, so an sRGB profile can go without touching them.
    // Dropping a P3 profile or leaving CMYK needs a conversion, which changes pixels; the lossless
    // pass must leave that to the lossy path, whose larger result at quality 100 ends in a skip.
    // The marker 0 of those two cases is not read.
    const Case cases[] = {
        {"baseline asked", photo, [](CompressionOptions& o) { o.progressiveJPEG = false; }, Kind::success, 0xC0},
        {"progressive asked", photo, [](CompressionOptions&) {}, Kind::success, 0xC2},
        {"sRGB profile dropped", profiled("srgb"), dropProfile, Kind::success, 0xC2},
        {"wide-gamut profile kept", profiled("p3"), [](CompressionOptions&) {}, Kind::success, 0xC2},
        {"wide-gamut profile to drop: left to the lossy path", profiled("p3"), dropProfile, Kind::skipped, 0},
        {"CMYK to drop: left to the lossy path", cmyk, dropProfile, Kind::skipped, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = makeBytes(encoded(c.image, ".jpg[Q=60,optimize_coding=false]"), "camera.jpg");
        options = {};
        options.lossyQuality = 100; // the lossy result is larger, so the lossless pass decides
        c.configure(options);
        const CompressionResult result = engine.compress(source, options);
        ASSERT_EQ(result.kind, c.expected) << result.text;
        if (result.kind != Kind::success)
            continue;
        EXPECT_EQ(result.lossless, LosslessPass::madeTheSaving);
        const auto written = readBytes(result.destinationURL);
        EXPECT_TRUE(hasJpegMarker(written, c.frameMarker));
        EXPECT_FALSE(hasJpegMarker(written, c.frameMarker == 0xC0 ? 0xC2 : 0xC0));
    }
}

TEST_F(LosslessEngineTest, Compress_PngquantResult_RepackedSmallerStill)
{
    const fs::path source = makeBytes(encoded(photoLike(200, 150), ".png"), "photo.png");
    options.losslessOptimisation = false;
    const CompressionResult plain = engine.compress(source, options);
    ASSERT_EQ(plain.kind, Kind::success) << plain.text;
    // Read before the second run, which compresses the same source and could write to the same
    // destination.
    const auto quantized = readBytes(plain.destinationURL);

    options.losslessOptimisation = true;
    const CompressionResult repacked = engine.compress(source, options);
    ASSERT_EQ(repacked.kind, Kind::success) << repacked.text;
    EXPECT_EQ(repacked.lossless, LosslessPass::reduced);
    const auto result = readBytes(repacked.destinationURL);
    EXPECT_LT(result.size(), quantized.size());
    // Compared with pngquant's file, since quantizing has already changed the pixels of the
    // source.
    expectSamePixels(quantized, result);
}

struct SpeedSourceCase {
    const char* name;
    std::vector<std::uint8_t> (*make)();
    int minQuality; // above what pngquant reaches for the skipped sources
};

void PrintTo(const SpeedSourceCase& c, std::ostream* out) { *out << c.name; }

const SpeedSourceCase speedSources[] = {
    {"quantized photo", [] { return encoded(photoLike(200, 150), ".png"); }, 65},
    {"skipped noise", [] { return encoded(noise(120, 90), ".png[compression=1]"); }, 99},
    {"skipped photo without filters", [] { return encoded(photoLike(160, 120), ".png[filter=none,compression=1]"); },
     99},
};

// Every encoder speed keeps the pixels and never a larger file than pngquant's own; each re-packs a
// quantized result and writes a skipped file the pass makes smaller.
TEST_F(LosslessEngineTest, Compress_EachEncoderSpeed_SamePixelsAndNeverLarger)
{
    for (const SpeedSourceCase& c : speedSources) {
        const auto originalBytes = c.make();
        const fs::path source = makeBytes(originalBytes, "image.png");
        options.minQuality = c.minQuality;
        // Set again for each source, because the speed loop leaves it on.
        options.losslessOptimisation = false;
        const CompressionResult plain = engine.compress(source, options);
        const bool quantized = plain.kind == Kind::success;
        // minQuality also says what to expect: 65 lets pngquant succeed, 99 makes it skip. The
        // reference follows from the outcome: the quantized file after a success, the source
        // itself after a skip.
        ASSERT_EQ(quantized, c.minQuality < 99) << c.name << ": " << plain.text;
        const auto reference = quantized ? readBytes(plain.destinationURL) : originalBytes;

        options.losslessOptimisation = true;
        for (const EncoderSpeed speed : EncoderSpeed::allCases()) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(speed.id()));
            options.encoderSpeed = speed;
            const CompressionResult result = engine.compress(source, options);
            ASSERT_EQ(result.kind, Kind::success) << result.text;
            const auto bytes = readBytes(result.destinationURL);
            expectSamePixels(reference, bytes);
            EXPECT_EQ(result.lossless, quantized ? LosslessPass::reduced : LosslessPass::madeTheSaving);
            EXPECT_LT(bytes.size(), reference.size());
        }
    }
}

TEST_F(LosslessEngineTest, Compress_LosslessPassFails_LossyResultKeptAndSaidSo)
{
    // A quantizer whose output is no well-formed PNG: the pass cannot read it and leaves it as it is.
    const fs::path fake = writeScript(scratch / "fake-pngquant",
                                      "while [ \"$1\" != --output ]; do shift; done\nprintf 'broken' > \"$2\"");
    PngquantEngine brokenQuantizer{{fake}};
    ImageCompressionEngine brokenEngine{brokenQuantizer};
    const fs::path source = makeBytes(encoded(photoLike(100, 80), ".png"), "photo.png");

    const CompressionResult result = brokenEngine.compress(source, options);
    ASSERT_EQ(result.kind, Kind::success) << result.text;
    EXPECT_EQ(result.lossless, LosslessPass::failed);
    EXPECT_EQ(readBytes(result.destinationURL), (std::vector<std::uint8_t>{'b', 'r', 'o', 'k', 'e', 'n'}));
}

TEST_F(LosslessEngineTest, LosslessInsteadOfSkip_PngTurnedByExif_LeftToTheLossyPathWhenMetadataIsStripped)
{
    // compression=0 stores the rows undeflated, which leaves the repacking room to save.
    const auto original = encoded(withExifOrientation(noise(60, 40), 6), ".png[compression=0]");
    ASSERT_EQ(loadBytes(original).get_typeof(VIPS_META_ORIENTATION), G_TYPE_INT) << "the fixture has no eXIf orientation";
    ASSERT_EQ(loadBytes(original).get_int(VIPS_META_ORIENTATION), 6);
    const fs::path source = makeBytes(original, "turned.png");
    const fs::path destination = scratch / "turned-min.png";
    const CompressionResult skip = CompressionResult::skipped(SkipKind::alreadyOptimal);
    // Stripping goes first: it must leave no destination, and the second round writes that very
    // file. In the other order the existence check would find the earlier result.
    for (const bool strip : {true, false}) {
        SCOPED_TRACE(strip ? "metadata stripped" : "metadata kept");
        options.stripMetadata = strip;
        // Called directly with a ready-made skip. Without the orientation tag the picture would
        // have to be turned, which repacking the rows does not do, so with metadata stripped the
        // skip comes back unchanged.
        const CompressionResult result = losslessInsteadOfSkip(skip, source, destination, options, nullptr, std::nullopt);
        if (strip) {
            EXPECT_EQ(result, skip);
            EXPECT_FALSE(fs::exists(destination));
            continue;
        }
        ASSERT_EQ(result.kind, Kind::success) << result.text;
        const auto repacked = readBytes(destination);
        EXPECT_EQ(loadBytes(repacked).get_int(VIPS_META_ORIENTATION), 6);
        expectSamePixels(original, repacked);
    }
}

} // namespace
} // namespace ostrel::test
