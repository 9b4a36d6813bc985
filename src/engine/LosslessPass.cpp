#include "engine/LosslessPass.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace ostrel::lossless {

namespace {

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void appendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// The chunks of a PNG up to and including IEND; none when a length, a CRC or the order is wrong.
std::optional<std::vector<Chunk>> chunksOf(std::span<const std::uint8_t> png)
{
    if (png.size() < sizeof pngSignature || !std::equal(std::begin(pngSignature), std::end(pngSignature), png.begin()))
        return std::nullopt;
    std::vector<Chunk> chunks;
    std::size_t at = sizeof pngSignature;
    while (chunks.empty() || chunks.back().type != "IEND") {
        if (png.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = bigEndian32(&png[at]);
        if (length > png.size() - at - 12)
            return std::nullopt;
        const std::uint8_t* typeAndData = &png[at + 4];
        if (libdeflate_crc32(0, typeAndData, length + 4) != bigEndian32(typeAndData + 4 + length))
            return std::nullopt;
        chunks.push_back({{reinterpret_cast<const char*>(typeAndData), 4}, {typeAndData + 4, length}});
        at += 12 + std::size_t{length};
    }
    if (chunks.front().type != "IHDR" || chunks.front().data.size() != 13)
        return std::nullopt;
    return chunks;
}

Header headerOf(const Chunk& ihdr)
{
    const auto& d = ihdr.data;
    return {bigEndian32(&d[0]), bigEndian32(&d[4]), d[8], d[9], d[12] == 1};
}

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
    if (width == 0 || rows == 0)
        return 0;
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
        const std::uint64_t columns = header.width > pass.x0 ? (header.width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t rows = header.height > pass.y0 ? (header.height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        size += filteredRowsSize(columns, rows, bitsPerPixel);
    }
    return size;
}

bool keepsChunk(std::string_view type, KeptMetadata kept)
{
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    if (critical || kept == KeptMetadata::everything)
        return true;
    for (std::string_view colour : {"tRNS", "gAMA", "cHRM", "sRGB", "sBIT"})
        if (type == colour)
            return true;
    return type == "iCCP" && kept == KeptMetadata::colourProfileOnly;
}

using Decompressor = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;
using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

std::optional<std::vector<std::uint8_t>> inflated(std::span<const std::uint8_t> zlib, std::uint64_t expectedSize)
{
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
    std::size_t end = 0;
};

std::optional<ImageData> imageDataOf(const std::vector<Chunk>& chunks)
{
    const auto isData = [](const Chunk& c) { return c.type == "IDAT"; };
    const auto first = std::find_if(chunks.begin(), chunks.end(), isData);
    const auto end = std::find_if_not(first, chunks.end(), isData);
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
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian32(out, libdeflate_crc32(0, &out[typeStart], out.size() - typeStart));
}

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

    std::vector<std::uint8_t> out(std::begin(pngSignature), std::end(pngSignature));
    out.reserve(png.size());
    for (std::size_t i = 0; i < chunks->size(); ++i) {
        const Chunk& chunk = (*chunks)[i];
        if (i == data->first)
            appendChunk(out, "IDAT", *repacked);
        else if (chunk.type != "IDAT" && keepsChunk(chunk.type, kept))
            appendChunk(out, chunk.type, chunk.data);
    }
    return out;
}

bool isPalettePNG(std::span<const std::uint8_t> png)
{
    constexpr std::size_t colourTypeAt = sizeof pngSignature + 8 + 9;
    return png.size() > colourTypeAt && png[colourTypeAt] == 3;
}

} // namespace ostrel::lossless
