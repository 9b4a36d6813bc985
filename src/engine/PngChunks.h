#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The chunk layout of a PNG file, read without decoding anything.
namespace ostrel::png {

inline constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

// What keeps a file from being a well-formed PNG.
enum class Fault {
    notPNG,      // does not start like a PNG at all
    signature,   // starts like one, but its signature is altered (typically a text-mode transfer)
    truncated,   // a chunk runs past the end, or IEND never comes
    checksum,    // a chunk's CRC does not match
    header,      // IHDR missing, out of place or with values the format does not allow
};

// The chunks up to and including IEND, IHDR first and valid; or what is wrong with the file.
std::variant<std::vector<Chunk>, Fault> chunksOf(std::span<const std::uint8_t> png);

std::uint32_t bigEndian32(const std::uint8_t* bytes);

} // namespace ostrel::png
