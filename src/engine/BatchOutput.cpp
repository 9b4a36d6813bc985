#include "BatchOutput.h"

#include "FileOps.h"
#include "model/CompressionItem.h"

namespace ostrel {

std::optional<std::string_view> destinationCollision(const std::filesystem::path& destination,
                                                     const std::filesystem::path& standardizedSourcePath,
                                                     const CompressionOptions& options)
{
    if (standardizedPath(destination) == standardizedSourcePath) {
        if (options.outputMode != OutputMode::overwrite && !options.overwriteDestination)
            return skipReason::overwriteDisabled;
        return std::nullopt;
    }
    std::error_code error;
    if (!options.overwriteDestination && std::filesystem::exists(destination, error))
        return skipReason::destinationExists;
    return std::nullopt;
}

CompressionResult writeBatchOutput(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                                   bool mayReplace)
{
    if (FileError error = createFolders(destination.parent_path()))
        return CompressionResult::failure(*error);
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (mayReplace) {
        if (FileError error = writeFileAtomically(destination, bytes))
            return CompressionResult::failure(*error);
        return CompressionResult::success(size, destination);
    }
    NewFileWriteResult result = writeNewFileAtomically(destination, bytes);
    if (result.error)
        return CompressionResult::failure(*result.error);
    if (result.destinationExists)
        return CompressionResult::skipped(std::string(skipReason::destinationExists));
    return CompressionResult::success(size, destination);
}

} // namespace ostrel
