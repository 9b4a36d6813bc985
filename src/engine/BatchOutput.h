#pragma once

#include "EngineResults.h"
#include "FileOps.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel {

class DestinationClaims;

// Why a batch item was not written; both engines report the same texts.
namespace skipReason {
inline constexpr std::string_view destinationExists = "Destination file already exists.";
inline constexpr std::string_view overwriteDisabled = "Overwrite is disabled for matching destination.";
inline constexpr std::string_view alreadyOptimal = "Already optimal (compressed was larger)";
inline constexpr std::string_view destinationIsQueuedOriginal = "Destination is another original in the batch.";
inline constexpr std::string_view destinationClaimed = "Another file of the batch writes to the same destination.";
} // namespace skipReason

// The reason the batch must not write to this destination, if any. The source is replaced only in
// overwrite mode or with overwriteDestination on; another existing file only with overwriteDestination.
// With the run's claims, another item's original or destination is never written either.
std::optional<std::string_view> destinationCollision(const std::filesystem::path& destination,
                                                     const std::filesystem::path& sourceURL,
                                                     const CompressionOptions& options,
                                                     const DestinationClaims* claims = nullptr);

// The source's dates when the options keep them. Taken before the source is read, since reading
// may update its access time.
std::optional<FileTimes> datesToKeep(const std::filesystem::path& sourceURL, const CompressionOptions& options);

// Checks the destination once more, claims it for this item in the run, creates its folders and
// writes the bytes atomically, with the source's dates when given. Without permission to replace,
// whether a file exists is decided at the moment of writing: a file that appeared meanwhile is kept
// and the item skipped. An original being replaced goes to the Trash first when the options say so.
CompressionResult commitBatchOutput(const std::filesystem::path& destination, const std::filesystem::path& sourceURL,
                                    const CompressionOptions& options, std::span<const std::uint8_t> bytes,
                                    DestinationClaims* claims, const std::optional<FileTimes>& sourceDates);

} // namespace ostrel
