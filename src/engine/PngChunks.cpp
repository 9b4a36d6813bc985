/*
 * Walks a PNG's bytes from the signature to IEND and returns its chunks, or the first fault met on
 * the way. chunksOf tests the signature, then for each chunk its bounds before its checksum, and
 * validHeader judges the first chunk once the walk is over. So a file that is cut short is
 * reported as truncated even when its header is bad too.
 */
#include "engine/PngChunks.h"

#include <libdeflate.h>

#include <algorithm>

namespace ostrel::png {

namespace {

// "\x89PNG" then bytes a line-ending conversion would alter.
constexpr std::size_t signatureNameSize = 4;

bool validBitDepth(int colourType, int bitDepth)
{
    switch (colourType) {
    case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6: return bitDepth == 8 || bitDepth == 16;
    default: return false;
    }
}

// The size is tested first, because the fixed offsets up to d[12] are read without further checks.
bool validHeader(const Chunk& ihdr)
{
    if (ihdr.type != "IHDR" || ihdr.data.size() != 13)
        return false;
    const auto& d = ihdr.data;
    const std::uint32_t width = bigEndian32(&d[0]);
    const std::uint32_t height = bigEndian32(&d[4]);
    constexpr std::uint32_t largest = 0x7FFFFFFF;
    return width > 0 && height > 0 && width <= largest && height <= largest && validBitDepth(d[9], d[8]) && d[10] == 0
           && d[11] == 0 && d[12] <= 1;
}

} // namespace

std::uint32_t bigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::variant<std::vector<Chunk>, Fault> chunksOf(std::span<const std::uint8_t> png)
{
    if (png.size() < signatureNameSize || !std::equal(signature, signature + signatureNameSize, png.begin()))
        return Fault::notPNG;
    if (png.size() < sizeof signature || !std::equal(std::begin(signature), std::end(signature), png.begin()))
        return Fault::signature;
    std::vector<Chunk> chunks;
    std::size_t at = sizeof signature;
    while (chunks.empty() || chunks.back().type != "IEND") {
        if (png.size() - at < 12)
            return Fault::truncated;
        const std::uint32_t length = bigEndian32(&png[at]);
        // At least 12 bytes remain here (length, type and CRC, 4 each), so the subtraction cannot
        // wrap. With 20 bytes left a length of 8 passes and 9 is truncated.
        if (length > png.size() - at - 12)
            return Fault::truncated;
        const std::uint8_t* typeAndData = &png[at + 4];
        if (libdeflate_crc32(0, typeAndData, length + 4) != bigEndian32(typeAndData + 4 + length))
            return Fault::checksum;
        // Both members are views into png, so the caller's buffer must outlive the returned
        // chunks.
        chunks.push_back({{reinterpret_cast<const char*>(typeAndData), 4}, {typeAndData + 4, length}});
        at += 12 + std::size_t{length};
    }
    if (!validHeader(chunks.front()))
        return Fault::header;
    return chunks;
}

} // namespace ostrel::png
