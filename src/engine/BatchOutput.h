#pragma once

#include "EngineResults.h"
#include "FileOps.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace ostrel {

class DestinationClaims;

// The reason the batch must not write to this destination, if any. The source is replaced only in
// overwrite mode or with overwriteDestination on; another existing file only with overwriteDestination.
// With the run's claims, another item's original or destination is never written either.
std::optional<SkipKind> destinationCollision(const std::filesystem::path& destination,
                                             const std::filesystem::path& sourceURL, const CompressionOptions& options,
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
