#pragma once

#include "model/Reason.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Why a file could not be read or processed, in one short line a user understands. The libraries
// below us explain in their own terms (and pngquant in a multi-line log); these are the causes we
// can name. Where none is known the caller keeps its own general text.
namespace ostrel::failure {

inline constexpr ReasonText couldNotRead{"couldNotRead", OSTREL_TRANSLATE_NOOP("Reason", "Could not read image data.")};
inline constexpr ReasonText outOfMemory{"outOfMemory",
                                        OSTREL_TRANSLATE_NOOP("Reason", "Not enough memory to process this image.")};
inline constexpr ReasonText truncated{"truncated", OSTREL_TRANSLATE_NOOP("Reason", "The file is truncated.")};
inline constexpr ReasonText overPixelLimit{
    "overPixelLimit", OSTREL_TRANSLATE_NOOP("Reason", "The image is over the decoder's limit of 16384 × 16384 pixels.")};

// The cause a codec library's message (libvips, libpng, libjpeg, libheif, libtiff) names, if we know it.
std::optional<ReasonText> reasonInLibraryMessage(std::string_view message);

// What is broken in a file that starts like a PNG; none when its chunks are sound or it is no PNG.
std::optional<ReasonText> pngFault(std::span<const std::uint8_t> bytes);
// The same for a file named as a PNG, read whole; none for other files and when it cannot be read.
std::optional<ReasonText> pngFileFault(const std::filesystem::path& file);

} // namespace ostrel::failure
