#pragma once

#include "EngineResults.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

// Why a batch item was not written; both engines report the same texts.
namespace skipReason {
inline constexpr std::string_view destinationExists = "Destination file already exists.";
inline constexpr std::string_view overwriteDisabled = "Overwrite is disabled for matching destination.";
inline constexpr std::string_view alreadyOptimal = "Already optimal (compressed was larger)";
} // namespace skipReason

// The reason the batch must not write to this destination, if any. The source is replaced only in
// overwrite mode or with overwriteDestination on; another existing file only with overwriteDestination.
std::optional<std::string_view> destinationCollision(const std::filesystem::path& destination,
                                                     const std::filesystem::path& standardizedSourcePath,
                                                     const CompressionOptions& options);

// Creates the destination's folders and writes the bytes atomically. Without permission to replace,
// the check is made again at the moment of writing: a file that appeared meanwhile is kept and the
// item skipped.
CompressionResult writeBatchOutput(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                                   bool mayReplace);

} // namespace ostrel
