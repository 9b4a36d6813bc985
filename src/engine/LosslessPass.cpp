/*
 * Repacks a PNG by inflating its filtered rows and deflating them again with libdeflate, leaving
 * the rows themselves unchanged. The file is split into chunks, the IDAT run is found and joined,
 * and the header gives the exact size it must inflate to, which doubles as a check on the stream.
 * The chunks then go out in their old order with a single new IDAT, while a helper repacks
 * animation frames, carrying frame size and sequence number from chunk to chunk. A broken chunk or
 * stream gives no result instead of a partial file. Two small queries answer from the header
 * chunks without inflating anything.
 */
#include "engine/LosslessPass.h"

#include "engine/PngChunks.h"
#include "engine/StreamEnds.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace ostrel::lossless {

namespace {

using png::bigEndian32;
using png::Chunk;

void appendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// The chunks of a well-formed PNG; none when anything is wrong with it.
std::optional<std::vector<Chunk>> chunksOf(std::span<const std::uint8_t> png)
{
    auto chunks = png::chunksOf(png);
    if (auto* sound = std::get_if<std::vector<Chunk>>(&chunks))
        return std::move(*sound);
    return std::nullopt;
}

// The chunk must hold at least 13 bytes, as the interlace method is read from offset 12.
Header headerOf(const Chunk& ihdr)
{
    const auto& d = ihdr.data;
    return {bigEndian32(&d[0]), bigEndian32(&d[4]), d[8], d[9], d[12] == 1};
}

// A palette pixel is one index, hence one sample. 0 marks an unknown colour type, which
// imageDataSize turns into no size at all.
int samplesPerPixel(int colourType)
{
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 3: return 1; // palette
    case 4: return 2; // grey + alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

std::uint64_t filteredRowsSize(std::uint64_t width, std::uint64_t rows, std::uint64_t bitsPerPixel)
{
    // An empty interlace pass has no rows in the stream, so not even filter bytes may be counted
    // for it.
    if (width == 0 || rows == 0)
        return 0;
    // Pixels are packed and each row is padded to a whole byte: 10 pixels of 1 bit take (10 + 7) /
    // 8 = 2 bytes, 3 with the filter byte.
    return rows * (1 + (width * bitsPerPixel + 7) / 8);
}

// Size of the decompressed image data: every row of every pass with its filter byte.
std::optional<std::uint64_t> imageDataSize(const Header& header)
{
    const int samples = samplesPerPixel(header.colourType);
    if (samples == 0 || header.bitDepth == 0)
        return std::nullopt;
    const std::uint64_t bitsPerPixel = std::uint64_t(samples) * header.bitDepth;
    if (!header.interlaced)
        return filteredRowsSize(header.width, header.height, bitsPerPixel);
    struct Pass { std::uint32_t x0, y0, dx, dy; };
    static constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t size = 0;
    for (const Pass& pass : adam7) {
        // Columns are rounded up, and the comparison keeps the unsigned subtraction from wrapping
        // in images too small for a pass. A 3x3 image of 8-bit grey has nothing in passes 2 and 3;
        // the others take 2, 2, 3, 4 and 4 bytes, 15 in all against 12 without interlacing.
        const std::uint64_t columns = header.width > pass.x0 ? (header.width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t rows = header.height > pass.y0 ? (header.height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        size += filteredRowsSize(columns, rows, bitsPerPixel);
    }
    return size;
}

bool keepsChunk(std::string_view type, KeptMetadata kept)
{
    // PNG marks a critical chunk by a capital first letter, so PLTE stays under every choice,
    // while tEXt stays only when everything is kept. The ancillary chunks listed below affect how
    // the pixels look.
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    if (critical || kept == KeptMetadata::everything)
        return true;
    // An animation's frames are picture, not metadata.
    for (std::string_view colour : {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT", "acTL", "fcTL", "fdAT"})
        if (type == colour)
            return true;
    return type == "iCCP" && kept == KeptMetadata::colourProfileOnly;
}

using Decompressor = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;
using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

std::optional<std::vector<std::uint8_t>> inflated(std::span<const std::uint8_t> zlib, std::uint64_t expectedSize)
{
    // The size comes from numbers in the file, so it is capped at 1 TiB before a buffer of that
    // size is allocated.
    if (expectedSize > std::uint64_t{1} << 40)
        return std::nullopt;
    std::vector<std::uint8_t> raw(expectedSize);
    const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Without an "actual size" out-parameter libdeflate insists on filling the buffer exactly.
    if (!decompressor
        || libdeflate_zlib_decompress(decompressor.get(), zlib.data(), zlib.size(), raw.data(), raw.size(), nullptr)
               != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return raw;
}

std::optional<std::vector<std::uint8_t>> deflated(std::span<const std::uint8_t> raw, int level)
{
    const Compressor compressor(libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    if (!compressor)
        return std::nullopt;
    // The bound is the worst case for this compressor and input length, so the output fits; it is
    // cut to its real size afterwards.
    std::vector<std::uint8_t> zlib(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), zlib.data(), zlib.size());
    if (size == 0)
        return std::nullopt;
    zlib.resize(size);
    return zlib;
}

// Where the image data lies: IDAT chunks first..last, all in one run as the format requires.
struct ImageData {
    std::size_t first = 0;
    // One past the last IDAT. IHDR, IDAT, IDAT, IEND gives first 1 and end 3.
    std::size_t end = 0;
};

std::optional<ImageData> imageDataOf(const std::vector<Chunk>& chunks)
{
    const auto isData = [](const Chunk& c) { return c.type == "IDAT"; };
    const auto first = std::find_if(chunks.begin(), chunks.end(), isData);
    const auto end = std::find_if_not(first, chunks.end(), isData);
    // Another IDAT after the run has ended means the data is split by a foreign chunk, and the
    // file is refused.
    if (first == chunks.end() || std::any_of(end, chunks.end(), isData))
        return std::nullopt;
    return ImageData{static_cast<std::size_t>(first - chunks.begin()), static_cast<std::size_t>(end - chunks.begin())};
}

// The zlib stream split over the IDAT chunks, in one piece.
std::vector<std::uint8_t> concatenated(const std::vector<Chunk>& chunks, ImageData data)
{
    std::vector<std::uint8_t> zlib;
    for (std::size_t i = data.first; i < data.end; ++i)
        zlib.insert(zlib.end(), chunks[i].data.begin(), chunks[i].data.end());
    return zlib;
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data)
{
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // An index, not a pointer, because the insertions may move the buffer. The checksum covers
    // type and data but not the length before them.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian32(out, libdeflate_crc32(0, &out[typeStart], out.size() - typeStart));
}

// An animation's frame chunks written again: each fcTL as it was, each frame's run of fdAT chunks
// deflated again into one. fcTL and fdAT chunks share one sequence, counted from 0 in file order, so
// every number after a merged run is written afresh.
class AnimationRepack {
public:
    AnimationRepack(const Header& image, int level) : image_(image), level_(level) {}

    // Appends chunks[at], with the fdAT chunks of the same frame after it; returns the index after
    // what it took, none when a frame is broken.
    std::optional<std::size_t> append(std::vector<std::uint8_t>& out, const std::vector<Chunk>& chunks, std::size_t at)
    {
        // The caller passes only fcTL or fdAT chunks here. Old sequence numbers are dropped
        // unchecked: fcTL 0, fcTL 1, fdAT 2, fdAT 3, fcTL 4 becomes fcTL 0, fcTL 1, fdAT 2, fcTL
        // 3.
        const Chunk& chunk = chunks[at];
        if (chunk.type == "fcTL")
            return appendFrameControl(out, chunk) ? std::optional(at + 1) : std::nullopt;
        // Frame data needs an fcTL before it, since only that gives the size to inflate to.
        if (!frame_)
            return std::nullopt;
        std::vector<std::uint8_t> zlib;
        std::size_t end = at;
        for (; end < chunks.size() && chunks[end].type == "fdAT"; ++end) {
            if (chunks[end].data.size() < sequenceSize)
                return std::nullopt;
            zlib.insert(zlib.end(), chunks[end].data.begin() + sequenceSize, chunks[end].data.end());
        }
        const auto rawSize = imageDataSize(*frame_);
        const auto raw = rawSize ? inflated(zlib, *rawSize) : std::nullopt;
        const auto repacked = raw ? deflated(*raw, level_) : std::nullopt;
        // The sequence number counts towards the chunk's length, which PNG limits to 2^31 - 1.
        if (!repacked || repacked->size() > 0x7FFFFFFF - sequenceSize)
            return std::nullopt;
        std::vector<std::uint8_t> data;
        appendBigEndian32(data, sequence_++);
        data.insert(data.end(), repacked->begin(), repacked->end());
        appendChunk(out, "fdAT", data);
        // Each fcTL serves one run of fdAT; a second run without a new fcTL is refused.
        frame_.reset();
        return end;
    }

private:
    static constexpr std::size_t sequenceSize = 4;
    static constexpr std::size_t frameControlSize = 26;

    bool appendFrameControl(std::vector<std::uint8_t>& out, const Chunk& chunk)
    {
        if (chunk.data.size() != frameControlSize)
            return false;
        // A frame has its own width and height but shares bit depth, colour type and interlacing
        // with the image. When the fcTL stands before IDAT, its data is the IDAT run, and the next
        // fcTL simply replaces this value.
        frame_ = image_;
        frame_->width = bigEndian32(&chunk.data[4]);
        frame_->height = bigEndian32(&chunk.data[8]);
        std::vector<std::uint8_t> data;
        appendBigEndian32(data, sequence_++);
        data.insert(data.end(), chunk.data.begin() + sequenceSize, chunk.data.end());
        appendChunk(out, "fcTL", data);
        return true;
    }

    Header image_;
    int level_;
    std::optional<Header> frame_; // the frame whose data comes next
    std::uint32_t sequence_ = 0;
};

} // namespace

std::optional<std::vector<std::uint8_t>> redeflatedPNG(std::span<const std::uint8_t> png, KeptMetadata kept,
                                                       std::span<const std::uint8_t> rowsFrom, int level)
{
    const auto chunks = chunksOf(png);
    const auto data = chunks ? imageDataOf(*chunks) : std::nullopt;
    if (!data)
        return std::nullopt;
    std::optional<std::vector<Chunk>> donor;
    if (!rowsFrom.empty()) {
        donor = chunksOf(rowsFrom);
        // The donor's rows replace the image's own, so both headers must match byte for byte. Only
        // the header is compared: that the pixels agree, and in a palette image the order of the
        // colours, is up to the caller.
        if (!donor || !std::ranges::equal(donor->front().data, chunks->front().data))
            return std::nullopt;
    }
    const auto& rowChunks = donor ? *donor : *chunks;
    const auto rowData = donor ? imageDataOf(*donor) : data;
    const auto rawSize = imageDataSize(headerOf(chunks->front()));
    const auto raw = rowData && rawSize ? inflated(concatenated(rowChunks, *rowData), *rawSize) : std::nullopt;
    const auto repacked = raw ? deflated(*raw, level) : std::nullopt;
    if (!repacked || repacked->size() > 0x7FFFFFFF)
        return std::nullopt;

    std::vector<std::uint8_t> out(std::begin(png::signature), std::end(png::signature));
    out.reserve(png.size());
    AnimationRepack animation(headerOf(chunks->front()), level);
    for (std::size_t i = 0; i < chunks->size();) {
        const Chunk& chunk = (*chunks)[i];
        if (chunk.type == "fcTL" || chunk.type == "fdAT") {
            const auto next = animation.append(out, *chunks, i);
            if (!next)
                return std::nullopt;
            i = *next;
            continue;
        }
        // The whole new stream goes where the first IDAT stood, and the rest of the run is
        // skipped. acTL is copied unchanged and its frame count still holds, as every fcTL is
        // written once.
        if (i == data->first)
            appendChunk(out, "IDAT", *repacked);
        else if (chunk.type != "IDAT" && keepsChunk(chunk.type, kept))
            appendChunk(out, chunk.type, chunk.data);
        ++i;
    }
    return out;
}

std::uint32_t pngAnimationFrameCount(const ReadAt& readAt)
{
    std::uint32_t frames = 0;
    streams::forEachPngChunkHead(readAt, [&](const streams::PngChunkHead& chunk) {
        if (chunk.type == "acTL") {
            const std::vector<std::uint8_t> count = readAt(chunk.dataOffset, 4);
            // The frame count is the first field of acTL, taken as declared rather than counted. A
            // short read gives 0, the same as a PNG without animation.
            frames = count.size() == 4 ? bigEndian32(count.data()) : 0;
        }
        // The format puts acTL before the image data.
        return chunk.type != "acTL" && chunk.type != "IDAT" && chunk.type != "IEND";
    });
    return frames;
}

bool isPalettePNG(std::span<const std::uint8_t> png)
{
    // Offset 25: the signature's 8 bytes, 8 for the length and type of IHDR, then 9 for width,
    // height and bit depth. The input is taken to be a PNG; neither signature nor chunk type is
    // checked.
    constexpr std::size_t colourTypeAt = sizeof png::signature + 8 + 9;
    return png.size() > colourTypeAt && png[colourTypeAt] == 3;
}

} // namespace ostrel::lossless
