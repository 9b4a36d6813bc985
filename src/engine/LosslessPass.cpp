#include "engine/LosslessPass.h"

#include <libdeflate.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <jpeglib.h>

namespace ostrel::lossless {

namespace {

// ---- PNG

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// libdeflate's strongest level: about zopfli's size at a fraction of its time (bench/lossless_bench.sh).
constexpr int deflateLevel = 12;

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

std::optional<std::vector<std::uint8_t>> deflated(std::span<const std::uint8_t> raw)
{
    const Compressor compressor(libdeflate_alloc_compressor(deflateLevel), libdeflate_free_compressor);
    if (!compressor)
        return std::nullopt;
    std::vector<std::uint8_t> zlib(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), zlib.data(), zlib.size());
    if (size == 0)
        return std::nullopt;
    zlib.resize(size);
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

// ---- JPEG

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings (a truncated or damaged stream) are counted and make the pass fail; nothing is printed.
void countWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

bool isMarker(const jpeg_marker_struct& marker, int code, std::string_view signature)
{
    return marker.marker == code && marker.data_length >= signature.size()
           && std::memcmp(marker.data, signature.data(), signature.size()) == 0;
}

bool writesMarker(const jpeg_marker_struct& marker, KeptMetadata kept)
{
    // The encoder writes its own JFIF and Adobe markers.
    if (isMarker(marker, JPEG_APP0, std::string_view("JFIF\0", 5)) || isMarker(marker, JPEG_APP0 + 14, "Adobe"))
        return false;
    if (kept == KeptMetadata::everything)
        return true;
    return kept == KeptMetadata::colourProfileOnly
           && isMarker(marker, JPEG_APP0 + 2, std::string_view("ICC_PROFILE\0", 12));
}

// Plain C state only between setjmp and longjmp. On success *output holds a malloc'ed buffer.
bool transcodeJPEG(const unsigned char* input, unsigned long inputSize, KeptMetadata kept, unsigned char** output,
                   unsigned long* outputSize)
{
    jpeg_decompress_struct source{};
    jpeg_compress_struct destination{};
    JpegErrors errors{};
    source.err = destination.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOnError;
    errors.manager.emit_message = countWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&destination);
        jpeg_destroy_decompress(&source);
        return false;
    }
    jpeg_create_decompress(&source);
    jpeg_create_compress(&destination);
    jpeg_mem_src(&source, input, inputSize);
    if (kept != KeptMetadata::nothing) {
        jpeg_save_markers(&source, JPEG_COM, 0xFFFF);
        for (int app = 0; app < 16; ++app)
            jpeg_save_markers(&source, JPEG_APP0 + app, 0xFFFF);
    }
    jpeg_read_header(&source, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&source);
    // The whole input is read by now; starting the writer resets the shared warning count.
    const bool readCleanly = errors.manager.num_warnings == 0;
    jpeg_copy_critical_parameters(&source, &destination);
    destination.optimize_coding = TRUE;
    jpeg_simple_progression(&destination);
    jpeg_mem_dest(&destination, output, outputSize);
    jpeg_write_coefficients(&destination, coefficients);
    for (jpeg_saved_marker_ptr marker = source.marker_list; marker; marker = marker->next)
        if (writesMarker(*marker, kept))
            jpeg_write_marker(&destination, marker->marker, marker->data, marker->data_length);
    jpeg_finish_compress(&destination);
    jpeg_finish_decompress(&source);
    jpeg_destroy_compress(&destination);
    jpeg_destroy_decompress(&source);
    return readCleanly;
}

} // namespace

std::optional<std::vector<std::uint8_t>> redeflatedPNG(std::span<const std::uint8_t> png, KeptMetadata kept)
{
    const auto chunks = chunksOf(png);
    if (!chunks)
        return std::nullopt;
    const auto firstData = std::find_if(chunks->begin(), chunks->end(), [](const Chunk& c) { return c.type == "IDAT"; });
    const auto afterData = std::find_if(firstData, chunks->end(), [](const Chunk& c) { return c.type != "IDAT"; });
    if (firstData == chunks->end() || std::any_of(afterData, chunks->end(), [](const Chunk& c) { return c.type == "IDAT"; }))
        return std::nullopt;
    std::vector<std::uint8_t> zlib;
    for (auto chunk = firstData; chunk != afterData; ++chunk)
        zlib.insert(zlib.end(), chunk->data.begin(), chunk->data.end());

    const auto rawSize = imageDataSize(headerOf(chunks->front()));
    const auto raw = rawSize ? inflated(zlib, *rawSize) : std::nullopt;
    const auto repacked = raw ? deflated(*raw) : std::nullopt;
    if (!repacked || repacked->size() > 0x7FFFFFFF)
        return std::nullopt;

    std::vector<std::uint8_t> out(std::begin(pngSignature), std::end(pngSignature));
    out.reserve(png.size());
    for (auto chunk = chunks->begin(); chunk != chunks->end(); ++chunk) {
        if (chunk == firstData)
            appendChunk(out, "IDAT", *repacked);
        else if (chunk->type != "IDAT" && keepsChunk(chunk->type, kept))
            appendChunk(out, chunk->type, chunk->data);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> optimizedJPEG(std::span<const std::uint8_t> jpeg, KeptMetadata kept)
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool done = transcodeJPEG(jpeg.data(), jpeg.size(), kept, &buffer, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    if (!done || size == 0)
        return std::nullopt;
    return std::vector<std::uint8_t>(buffer, buffer + size);
}

} // namespace ostrel::lossless
