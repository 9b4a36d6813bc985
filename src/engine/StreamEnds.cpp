/*
 * Decides whether a JPEG or PNG runs through to its closing marker, by walking the file's
 * structure through the caller's readAt without decoding pixels. The JPEG check pulls bytes
 * through ForwardReader, which keeps one block in memory, and jumps over segment bodies. The PNG
 * check is a visitor on forEachPngChunkHead, which reads chunk heads straight from readAt until
 * the visitor returns false or a head comes up short. Whatever follows the closing marker is not
 * looked at.
 */
#include "engine/StreamEnds.h"

#include "engine/PngChunks.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace ostrel::streams {

namespace {

// Reads a file forward in blocks.
class ForwardReader {
public:
    explicit ForwardReader(const lossless::ReadAt& readAt) : readAt_(readAt) {}

    std::optional<std::uint8_t> next()
    {
        if (!fill())
            return std::nullopt;
        return block_[index_++];
    }

    // Moves past the next 0xFF byte; false at the end of the file.
    bool passNextFF()
    {
        while (fill()) {
            const auto found = std::find(block_.begin() + static_cast<std::ptrdiff_t>(index_), block_.end(), 0xFF);
            index_ = static_cast<std::size_t>(found - block_.begin());
            if (found != block_.end()) {
                ++index_;
                return true;
            }
        }
        return false;
    }

    void skip(std::uint64_t count)
    {
        // A target inside the block, or exactly at its end, only moves the index. One further on
        // empties the block, so the bytes between are never read and fill() starts at the target.
        const std::uint64_t position = blockOffset_ + index_ + count;
        if (position <= blockOffset_ + block_.size()) {
            index_ = static_cast<std::size_t>(position - blockOffset_);
            return;
        }
        blockOffset_ = position;
        block_.clear();
        index_ = 0;
    }

private:
    static constexpr std::size_t blockSize = 64 * 1024;

    bool fill()
    {
        if (index_ < block_.size())
            return true;
        // After a far skip() the block is empty, so this adds nothing and the offset set there
        // stands.
        blockOffset_ += block_.size();
        block_ = readAt_(blockOffset_, blockSize);
        index_ = 0;
        return !block_.empty();
    }

    // Held by reference: the callable must outlive the reader.
    const lossless::ReadAt& readAt_;
    std::vector<std::uint8_t> block_;
    std::uint64_t blockOffset_ = 0;
    std::size_t index_ = 0;
};

constexpr std::uint8_t startOfImage = 0xD8, endOfImage = 0xD9;

// Markers without a length: stuffed 0xFF in scan data, restart markers, TEM and SOI.
bool standsAlone(std::uint8_t marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == startOfImage;
}

} // namespace

// Segments are passed by their lengths, so a thumbnail's EOI inside EXIF does not count; between
// them, as in scan data, the next marker is searched, as libjpeg does.
bool jpegReachesItsEnd(const lossless::ReadAt& readAt)
{
    ForwardReader reader(readAt);
    if (reader.next() != 0xFF || reader.next() != startOfImage)
        return false;
    while (reader.passNextFF()) {
        std::optional<std::uint8_t> marker = reader.next();
        while (marker == 0xFF) // fill bytes
            marker = reader.next();
        if (!marker)
            return false;
        if (*marker == endOfImage)
            return true;
        if (standsAlone(*marker))
            continue;
        const std::optional<std::uint8_t> high = reader.next(), low = reader.next();
        if (!high || !low)
            return false;
        // Big-endian, and the count includes its own two bytes: 0x00 0x10 gives 16, leaving 14 to
        // skip. Below 2 the subtraction would wrap around.
        const unsigned length = unsigned{*high} << 8 | *low;
        if (length < 2)
            return false;
        reader.skip(length - 2);
    }
    return false;
}

bool pngReachesItsEnd(const lossless::ReadAt& readAt)
{
    bool reachedEnd = false;
    forEachPngChunkHead(readAt, [&](const PngChunkHead& chunk) {
        // The CRC closes every chunk.
        if (chunk.length > 0x7FFFFFFF || readAt(chunk.dataOffset + chunk.length, 4).size() < 4)
            return false;
        // Reached only once the four CRC bytes were read, so an IEND cut off before them does not
        // count. The CRC's value is not compared.
        reachedEnd = chunk.type == "IEND";
        return !reachedEnd;
    });
    return reachedEnd;
}

void forEachPngChunkHead(const lossless::ReadAt& readAt, const std::function<bool(const PngChunkHead&)>& visit)
{
    if (!std::ranges::equal(readAt(0, sizeof png::signature), png::signature))
        return;
    for (std::uint64_t at = sizeof png::signature;;) {
        const std::vector<std::uint8_t> head = readAt(at, 8);
        if (head.size() < 8)
            return;
        const PngChunkHead chunk{std::string_view(reinterpret_cast<const char*>(&head[4]), 4), at + 8,
                                 png::bigEndian32(head.data())};
        if (!visit(chunk))
            return;
        // Steps over data and CRC: a first chunk at 8 with 13 data bytes has its data at 16, so
        // the next head is at 33.
        at = chunk.dataOffset + chunk.length + 4;
    }
}

} // namespace ostrel::streams
