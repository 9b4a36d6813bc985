/*
 * Runs the compression engine over a folder of PNG files, sound and damaged. A file listed in the
 * table must fail with the text given there and leave no output; each other one must succeed and
 * decode completely at its original size. Totals at the end guard against files that were not met.
 */
#include "support/Files.h"
#include "support/ScratchFolder.h"

#include "engine/ImageCodec.h"
#include "engine/ImageCompressionEngine.h"
#include "engine/PngquantEngine.h"

#include <gtest/gtest.h>

#include <vips/vips8>

#include <map>

namespace ostrel::test {
namespace {

using vips::VImage;
using Kind = CompressionResult::Kind;

// A public PNG decoder test suite (fixtures/pngsuite, with its licence). Its damaged files start
// with "x"; each says in its name what is broken.
const fs::path suite = fs::path(OSTREL_ENGINE_FIXTURES) / "pngsuite";

constexpr const char* badHeader = "The image header is invalid.";
constexpr const char* badSignature = "The file's PNG signature is damaged.";
constexpr const char* checksum = "The file is damaged: a checksum does not match.";
constexpr const char* notAPng = "Could not read image data.";

// Keyed by the bare file name. A .png in the folder that is not listed here is expected to
// compress, so a new damaged file needs an entry.
const std::map<std::string, std::string> damaged = {
    {"xc1n0g08.png", badHeader},   {"xc9n2c08.png", badHeader},    {"xcrn0g04.png", badSignature},
    {"xcsn0g01.png", checksum},    {"xd0n2c08.png", badHeader},    {"xd3n2c08.png", badHeader},
    {"xd9n2c08.png", badHeader},   {"xdtn0g01.png", "The file holds no image data."},
    {"xhdn0g08.png", checksum},    {"xlfn0g04.png", badSignature}, {"xs1n0g01.png", notAPng},
    {"xs2n0g01.png", notAPng},     {"xs4n0g01.png", notAPng},      {"xs7n0g01.png", badSignature},
};

TEST(PngSuite, EveryValidFileCompressesAtItsSize_EveryDamagedOneFailsWithItsReasonAndWritesNothing)
{
    codec::initialize();
    ScratchFolder scratch;
    PngquantEngine pngquant{{"/usr/bin/pngquant"}};
    ImageCompressionEngine engine{pngquant};
    CompressionOptions options;
    // Results go to the scratch folder, which keeps the fixture folder unchanged while it is being
    // iterated.
    options.folderMode = DestinationFolderMode::customFolder;
    options.customFolderPath = scratch.path().string();
    // Very small files can easily grow, and a skip would count as a failure here. The quality
    // range is off for the same reason.
    options.skipIfLarger = false;
    options.useQualityRange = false;

    std::size_t valid = 0;
    std::size_t broken = 0;
    for (const auto& entry : fs::directory_iterator(suite)) {
        const fs::path source = entry.path();
        if (source.extension() != ".png")
            continue;
        const std::string name = source.filename().string();
        SCOPED_TRACE(name);
        const CompressionResult result = engine.compress(source, options);
        if (const auto reason = damaged.find(name); reason != damaged.end()) {
            ++broken;
            EXPECT_EQ(result.kind, CompressionResult::Kind::failure);
            EXPECT_EQ(result.text, reason->second);
            // This holds only because each successful result is removed at the end of its round.
            EXPECT_TRUE(scratch.fileNames().empty());
            continue;
        }
        ++valid;
        if (result.kind != Kind::success) {
            ADD_FAILURE() << result.text;
            continue;
        }
        const VImage original = VImage::new_from_file(source.c_str());
        const std::vector<std::uint8_t> bytes = readBytes(result.destinationURL);
        // Loading stops at warnings too, where libvips would by default accept more. The buffer is
        // not copied, so bytes has to outlive the image.
        const VImage written =
            VImage::new_from_buffer(bytes.data(), bytes.size(), "", VImage::option()->set("fail_on", VIPS_FAIL_ON_WARNING));
        EXPECT_EQ(written.width(), original.width());
        EXPECT_EQ(written.height(), original.height());
        // Libvips decodes on demand; averaging forces every pixel to be read.
        EXPECT_NO_THROW(written.avg()) << "the result decodes completely";
        fs::remove(result.destinationURL);
    }
    // A listed file that is missing or renamed shows up here, and the minimum below keeps a nearly
    // empty folder from passing.
    EXPECT_EQ(broken, damaged.size());
    EXPECT_GT(valid, 150u);
    EXPECT_TRUE(scratch.temporaryFileNames().empty());
}

} // namespace
} // namespace ostrel::test
