#include "DestinationClaims.h"

#include "BatchOutput.h"
#include "model/CompressionItem.h"

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// The entry a write to `path` replaces: a rename replaces the name in its real folder, never the
// target of a link with that name.
class EntryKeys {
public:
    std::string of(const fs::path& path)
    {
        const fs::path standardized = standardizedPath(path);
        return (realFolder(standardized.parent_path()) / standardized.filename()).string();
    }

private:
    const fs::path& realFolder(const fs::path& folder)
    {
        auto known = folders_.find(folder.string());
        if (known != folders_.end())
            return known->second;
        std::error_code error;
        fs::path real = fs::weakly_canonical(folder, error);
        return folders_.emplace(folder.string(), error ? folder : real).first->second;
    }

    std::unordered_map<std::string, fs::path> folders_;
};

} // namespace

DestinationClaims::DestinationClaims(const std::vector<fs::path>& queuedSources)
{
    addSources(queuedSources);
}

void DestinationClaims::addSources(const std::vector<fs::path>& queuedSources)
{
    EntryKeys keys; // a batch has few folders and many files: each folder is resolved once
    std::vector<std::string> added;
    added.reserve(queuedSources.size());
    for (const fs::path& source : queuedSources)
        added.push_back(keys.of(source));
    std::lock_guard lock(mutex_);
    for (std::string& key : added)
        sources_.insert(std::move(key));
}

std::optional<SkipKind> DestinationClaims::conflict(const fs::path& destination, const fs::path& source) const
{
    EntryKeys keys;
    const std::string destinationKey = keys.of(destination);
    const std::string sourceKey = keys.of(source);
    std::lock_guard lock(mutex_);
    return conflictLocked(destinationKey, sourceKey);
}

std::optional<SkipKind> DestinationClaims::claim(const fs::path& destination, const fs::path& source)
{
    EntryKeys keys;
    std::string destinationKey = keys.of(destination);
    std::string sourceKey = keys.of(source);
    std::lock_guard lock(mutex_);
    if (auto reason = conflictLocked(destinationKey, sourceKey))
        return reason;
    claimedBy_.emplace(std::move(destinationKey), std::move(sourceKey));
    return std::nullopt;
}

std::optional<SkipKind> DestinationClaims::conflictLocked(const std::string& destination,
                                                          const std::string& source) const
{
    if (destination == source)
        return std::nullopt; // the item's own original: the options decide
    if (sources_.contains(destination))
        return SkipKind::destinationIsQueuedOriginal;
    auto claimed = claimedBy_.find(destination);
    if (claimed != claimedBy_.end() && claimed->second != source)
        return SkipKind::destinationClaimed;
    return std::nullopt;
}

} // namespace ostrel
