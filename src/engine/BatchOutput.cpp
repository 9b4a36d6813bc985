/*
 * Decides whether a batch item may write its destination, and performs the write.
 * destinationCollision reserves nothing, so it can be asked before the costly work;
 * commitBatchOutput asks again, takes the claim and passes the bytes to one of two atomic writers.
 * Workers of a run share only the claims object, which may be null.
 */
#include "BatchOutput.h"

#include "DestinationClaims.h"
#include "FileOps.h"
#include "Leftovers.h"
#include "model/CompressionItem.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

CompressionResult writeBatchOutput(const fs::path& destination, std::span<const std::uint8_t> bytes, bool mayReplace,
                                   const AtomicWriteExtras& extras)
{
    if (FileError error = createFolders(destination.parent_path()))
        return CompressionResult::failure(*error);
    // A run killed while writing left its staged copy here; the first write into the folder clears it.
    removeStaleLeftoversOnce(destination.parent_path(), std::span(&stagedWritePattern, 1));
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (mayReplace) {
        if (FileError error = writeFileAtomically(destination, bytes, extras))
            return CompressionResult::failure(*error);
        return CompressionResult::success(size, destination);
    }
    // Only the dates are passed on: nothing is replaced on this path, so there is nothing to move
    // to the Trash.
    NewFileWriteResult result = writeNewFileAtomically(destination, bytes, extras.times);
    if (result.destinationExists)
        return CompressionResult::skipped(std::string(skipReason::destinationExists));
    if (result.error)
        return CompressionResult::failure(*result.error);
    return CompressionResult::success(size, destination);
}

} // namespace

std::optional<std::string_view> destinationCollision(const fs::path& destination, const fs::path& sourceURL,
                                                     const CompressionOptions& options, const DestinationClaims* claims)
{
    if (standardizedPath(destination) == standardizedPath(sourceURL)) {
        if (options.outputMode != OutputMode::overwrite && !options.overwriteDestination)
            return skipReason::overwriteDisabled;
        return std::nullopt;
    }
    // Claims come before the look at the disk, because overwriteDestination lifts only the
    // existence check and never the protection of other items.
    if (claims)
        if (auto reason = claims->conflict(destination, sourceURL))
            return reason;
    // With an error code, a failed lookup counts as "does not exist" instead of throwing; the
    // write itself then reports the problem.
    std::error_code error;
    if (!options.overwriteDestination && std::filesystem::exists(destination, error))
        return skipReason::destinationExists;
    return std::nullopt;
}

std::optional<FileTimes> datesToKeep(const fs::path& sourceURL, const CompressionOptions& options)
{
    if (!options.keepDates)
        return std::nullopt;
    return fileTimes(sourceURL);
}

CompressionResult commitBatchOutput(const fs::path& destination, const fs::path& sourceURL,
                                    const CompressionOptions& options, std::span<const std::uint8_t> bytes,
                                    DestinationClaims* claims, const std::optional<FileTimes>& sourceDates)
{
    if (auto reason = destinationCollision(destination, sourceURL, options, claims))
        return CompressionResult::skipped(std::string(*reason));
    // Another worker can claim the destination between the check above and this call, so the
    // answer given while claiming is the one that counts.
    if (claims)
        if (auto reason = claims->claim(destination, sourceURL))
            return CompressionResult::skipped(std::string(*reason));
    const bool replacesSource = standardizedPath(destination) == standardizedPath(sourceURL);
    const bool mayReplace = options.overwriteDestination || replacesSource;
    // The Trash is only for the item's own original. Another file replaced because of
    // overwriteDestination is overwritten directly.
    return writeBatchOutput(destination, bytes, mayReplace,
                            {sourceDates, replacesSource && options.movesOriginalsToTrash()});
}

} // namespace ostrel
