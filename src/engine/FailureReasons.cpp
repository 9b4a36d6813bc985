#include "engine/FailureReasons.h"

#include "engine/FileOps.h"
#include "engine/PngChunks.h"
#include "model/ImageFormat.h"

#include <algorithm>
#include <variant>

namespace ostrel::failure {

namespace {

constexpr std::string_view checksum = "The file is damaged: a checksum does not match.";
constexpr std::string_view badHeader = "The image header is invalid.";
constexpr std::string_view badSignature = "The file's PNG signature is damaged.";

struct KnownCause {
    std::string_view inMessage;
    std::string_view reason;
};

// Checked in order: libheif reports its size limit as a "Memory allocation error".
constexpr KnownCause knownCauses[] = {
    {"Security limit exceeded", overPixelLimit},
    {"Unsupported JPEG data precision", "JPEG images with more than 8 bits per sample are not supported."},
    {"subsampled images not supported", "TIFF images with subsampled color (YCbCr) are not supported."},
    {"out of memory", outOfMemory},
    {"Memory allocation", outOfMemory},
    {"Premature end of", truncated},
    {"truncated", truncated},
    {"unexpected end of", truncated},
    {"CRC error", checksum},
    {"IHDR", badHeader},
    {"corrupted by ASCII conversion", badSignature},
};

std::string_view pngReason(png::Fault fault)
{
    switch (fault) {
    case png::Fault::notPNG: break;
    case png::Fault::signature: return badSignature;
    case png::Fault::truncated: return truncated;
    case png::Fault::checksum: return checksum;
    case png::Fault::header: return badHeader;
    }
    return {};
}

bool hasImageData(const std::vector<png::Chunk>& chunks)
{
    return std::any_of(chunks.begin(), chunks.end(), [](const png::Chunk& c) { return c.type == "IDAT"; });
}

} // namespace

std::optional<std::string> reasonInLibraryMessage(std::string_view message)
{
    for (const KnownCause& cause : knownCauses)
        if (message.find(cause.inMessage) != std::string_view::npos)
            return std::string(cause.reason);
    return std::nullopt;
}

std::optional<std::string> pngFault(std::span<const std::uint8_t> bytes)
{
    const auto chunks = png::chunksOf(bytes);
    if (const auto* fault = std::get_if<png::Fault>(&chunks)) {
        if (const std::string_view reason = pngReason(*fault); !reason.empty())
            return std::string(reason);
        return std::nullopt;
    }
    if (!hasImageData(std::get<std::vector<png::Chunk>>(chunks)))
        return "The file holds no image data.";
    return std::nullopt;
}

std::optional<std::string> pngFileFault(const std::filesystem::path& file)
{
    if (ImageFormat::from(file) != ImageFormat::png)
        return std::nullopt;
    const ReadResult read = readFile(file);
    return read.error ? std::nullopt : pngFault(read.bytes);
}

} // namespace ostrel::failure
