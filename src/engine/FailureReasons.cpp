/*
 * Finds a short, translatable cause for an image that could not be read or processed. One way
 * searches a codec library's message for known phrases; the other examines the chunks of a PNG
 * directly, from bytes in memory or from a file read whole. Both return nothing when no known
 * cause fits, which leaves the wording to the caller.
 */
#include "engine/FailureReasons.h"

#include "engine/FileOps.h"
#include "engine/PngChunks.h"
#include "model/ImageFormat.h"

#include <algorithm>
#include <variant>

namespace ostrel::failure {

namespace {

constexpr ReasonText checksum{"damagedChecksum",
                              OSTREL_TRANSLATE_NOOP("Reason", "The file is damaged: a checksum does not match.")};
constexpr ReasonText badHeader{"invalidHeader", OSTREL_TRANSLATE_NOOP("Reason", "The image header is invalid.")};
constexpr ReasonText badSignature{"damagedPngSignature",
                                  OSTREL_TRANSLATE_NOOP("Reason", "The file's PNG signature is damaged.")};
constexpr ReasonText deepJpeg{
    "jpegPrecisionUnsupported",
    OSTREL_TRANSLATE_NOOP("Reason", "JPEG images with more than 8 bits per sample are not supported.")};
constexpr ReasonText subsampledTiff{
    "tiffSubsamplingUnsupported",
    OSTREL_TRANSLATE_NOOP("Reason", "TIFF images with subsampled color (YCbCr) are not supported.")};
constexpr ReasonText noImageData{"noImageData", OSTREL_TRANSLATE_NOOP("Reason", "The file holds no image data.")};

// `inMessage` may stand anywhere in the library's message, but its case must match exactly.
struct KnownCause {
    std::string_view inMessage;
    ReasonText reason;
};

// Checked in order: libheif reports its size limit as a "Memory allocation error".
constexpr KnownCause knownCauses[] = {
    {"Security limit exceeded", overPixelLimit},
    {"Unsupported JPEG data precision", deepJpeg},
    {"subsampled images not supported", subsampledTiff},
    {"out of memory", outOfMemory},
    {"Memory allocation", outOfMemory},
    {"Insufficient memory", outOfMemory}, // libjpeg's own allocator, inside libvips' JPEG saver
    // A worker thread's stack is memory too: without room for it, glib cannot start the thread.
    {"Error creating thread", outOfMemory},
    {"Premature end of", truncated},
    {"truncated", truncated},
    {"unexpected end of", truncated},
    {"CRC error", checksum},
    {"IHDR", badHeader},
    {"corrupted by ASCII conversion", badSignature},
};

std::optional<ReasonText> pngReason(png::Fault fault)
{
    switch (fault) {
    // Bytes that are no PNG have no PNG fault, so this falls to the empty result below.
    case png::Fault::notPNG: break;
    case png::Fault::signature: return badSignature;
    case png::Fault::truncated: return truncated;
    case png::Fault::checksum: return checksum;
    case png::Fault::header: return badHeader;
    }
    return std::nullopt;
}

bool hasImageData(const std::vector<png::Chunk>& chunks)
{
    return std::any_of(chunks.begin(), chunks.end(), [](const png::Chunk& c) { return c.type == "IDAT"; });
}

} // namespace

std::optional<ReasonText> reasonInLibraryMessage(std::string_view message)
{
    // The first match wins, so the table's order decides between phrases: a message with both
    // "truncated" and "IHDR" is reported as truncated, not as a bad header.
    for (const KnownCause& cause : knownCauses)
        if (message.find(cause.inMessage) != std::string_view::npos)
            return cause.reason;
    return std::nullopt;
}

std::optional<ReasonText> pngFault(std::span<const std::uint8_t> bytes)
{
    const auto chunks = png::chunksOf(bytes);
    // The variant holds either a fault or the chunk list, so once a fault is ruled out the
    // std::get below finds the list.
    if (const auto* fault = std::get_if<png::Fault>(&chunks))
        return pngReason(*fault);
    // Sound chunks do not make an image: a file with a header and an end chunk but no IDAT gets
    // this reason.
    if (!hasImageData(std::get<std::vector<png::Chunk>>(chunks)))
        return noImageData;
    return std::nullopt;
}

std::optional<ReasonText> pngFileFault(const std::filesystem::path& file)
{
    // Checked before reading, so files of other formats are not loaded into memory for nothing.
    if (ImageFormat::from(file) != ImageFormat::png)
        return std::nullopt;
    const ReadResult read = readFile(file);
    // A failed read says nothing about the contents, so it is not reported as a PNG fault.
    return read.error ? std::nullopt : pngFault(read.bytes);
}

} // namespace ostrel::failure
