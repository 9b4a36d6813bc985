/*
 * Checks that the two end detectors tell a whole JPEG or PNG from one that was cut. Images are
 * encoded in memory, then shortened, extended or given a misleading segment, and served to the
 * detectors through readerOf. Both detectors see each case, so a whole file of one format must
 * also be turned down by the other's.
 */
#include "support/Files.h"
#include "support/Images.h"

#include "engine/ImageCodec.h"
#include "engine/StreamEnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ostrel::test {
namespace {

using vips::VImage;
using Bytes = std::vector<std::uint8_t>;

// Takes over the caller's reference: the data pointer belongs to the blob, so the bytes are copied
// before the unref, and encoded must not be used afterwards.
Bytes blob(VipsBlob* encoded)
{
    std::size_t size = 0;
    const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(encoded, &size));
    Bytes bytes(data, data + size);
    vips_area_unref(reinterpret_cast<VipsArea*>(encoded));
    return bytes;
}

// Served in small pieces, so that segments and scans cross the reader's blocks as in large files.
lossless::ReadAt readerOf(const Bytes& bytes)
{
    // Holds bytes by reference, so they must outlive the reader. From 2,500 bytes, a request for
    // 4,096 at offset 2,000 returns the last 500; at offset 0 it returns 1,000, and past the end
    // an empty piece.
    return [&bytes](std::uint64_t offset, std::size_t size) {
        const std::size_t from = std::min<std::uint64_t>(offset, bytes.size());
        const std::size_t to = from + std::min({size, std::size_t{1000}, bytes.size() - from});
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
    };
}

Bytes cut(Bytes bytes, std::size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

Bytes joined(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An APP15 segment right after SOI whose payload holds an EOI marker, as an EXIF thumbnail does.
Bytes withEoiInsideASegment(const Bytes& jpeg)
{
    // A search for the bare marker bytes would stop in here; the reader has to skip the segment as
    // a whole.
    const Bytes segment{0xFF, 0xEF, 0x00, 0x06, 0xFF, 0xD9, 0xFF, 0xD9};
    Bytes bytes(jpeg.begin(), jpeg.begin() + 2);
    bytes.insert(bytes.end(), segment.begin(), segment.end());
    bytes.insert(bytes.end(), jpeg.begin() + 2, jpeg.end());
    return bytes;
}

class StreamEndsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { codec::initialize(); }
};

TEST_F(StreamEndsTest, WholeFilesReachTheirEnd_CutOnesDoNot)
{
    const VImage photo = photoLike(300, 200);
    const Bytes jpeg = blob(photo.jpegsave_buffer());
    const Bytes progressive = blob(photo.jpegsave_buffer(VImage::option()->set("interlace", true)));
    const Bytes png = blob(photo.pngsave_buffer());
    // Bytes after the end are accepted, missing ones are not. IEND is 12 bytes long (length, type
    // and checksum, 4 each), so cutting 12 removes it whole and cutting 2 leaves its checksum
    // half.
    const struct {
        const char* name;
        Bytes bytes;
        bool jpegWhole;
        bool pngWhole;
    } cases[] = {
        {"jpeg", jpeg, true, false},
        {"jpeg with bytes after its end", joined(jpeg, {0x00, 0x11, 0x22}), true, false},
        {"jpeg followed by a cut one (a stored image after the first)", joined(jpeg, cut(jpeg, jpeg.size() / 2)), true, false},
        {"jpeg cut in half", cut(jpeg, jpeg.size() / 2), false, false},
        {"jpeg without its end marker", cut(jpeg, jpeg.size() - 2), false, false},
        {"progressive jpeg", progressive, true, false},
        {"progressive jpeg cut between scans", cut(progressive, progressive.size() * 2 / 3), false, false},
        {"jpeg cut, an end marker inside a segment", withEoiInsideASegment(cut(jpeg, jpeg.size() / 2)), false, false},
        {"jpeg cut inside its header", cut(jpeg, 10), false, false},
        {"png", png, false, true},
        {"png with bytes after IEND", joined(png, {0x00, 0x11}), false, true},
        {"png cut in half", cut(png, png.size() / 2), false, false},
        {"png without IEND", cut(png, png.size() - 12), false, false},
        {"png cut inside IEND's checksum", cut(png, png.size() - 2), false, false},
        {"empty", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(streams::jpegReachesItsEnd(readerOf(c.bytes)), c.jpegWhole);
        EXPECT_EQ(streams::pngReachesItsEnd(readerOf(c.bytes)), c.pngWhole);
    }
}

} // namespace
} // namespace ostrel::test
