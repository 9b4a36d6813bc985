/*
 * Decides which files the items of a run may write. Paths are turned into keys before the mutex is
 * taken, so that slow file system calls do not hold up other threads; the two maps are then used
 * under the lock. conflict() and claim() share the checks in conflictLocked(), and claim() records
 * the destination under the same lock, so two items cannot both pass the check and take it.
 */
#include "DestinationClaims.h"

#include "BatchOutput.h"
#include "model/CompressionItem.h"

#include <sodium.h>

#include <cstring>
#include <string>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// The entry a write to `path` replaces: a rename replaces the name in its real folder, never the
// target of a link with that name.
class EntryKeys {
public:
    // The static runs libsodium's initialisation once per process, whichever thread gets here
    // first.
    EntryKeys() { [[maybe_unused]] static const int ready = sodium_init(); }

    DestinationClaims::Key of(const fs::path& path)
    {
        const fs::path standardized = standardizedPath(path);
        // Resolves the folder but not the last name: if /a links to /b, then /a/x.png and /b/x.png
        // share a key, while a link named x.png keeps its own.
        const std::string entry = (realFolder(standardized.parent_path()) / standardized.filename()).string();
        unsigned char digest[16];
        crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(entry.data()), entry.size(),
                           nullptr, 0);
        DestinationClaims::Key key;
        std::memcpy(&key.high, digest, 8);
        std::memcpy(&key.low, digest + 8, 8);
        return key;
    }

private:
    const fs::path& realFolder(const fs::path& folder)
    {
        auto known = folders_.find(folder.string());
        if (known != folders_.end())
            return known->second;
        std::error_code error;
        fs::path real = fs::weakly_canonical(folder, error);
        // A folder that cannot be resolved stands under its given path. The reference returned
        // stays valid as folders are added, since unordered_map does not move its elements.
        return folders_.emplace(folder.string(), error ? folder : real).first->second;
    }

    std::unordered_map<std::string, fs::path> folders_;
};

} // namespace

DestinationClaims::DestinationClaims(const std::vector<fs::path>& queuedSources)
{
    addSources(queuedSources);
}

std::vector<DestinationClaims::Key> DestinationClaims::keysOf(const std::vector<fs::path>& paths)
{
    EntryKeys keys; // a batch has few folders and many files: each folder is resolved once
    std::vector<Key> result;
    result.reserve(paths.size());
    for (const fs::path& path : paths)
        result.push_back(keys.of(path));
    return result;
}

void DestinationClaims::protectSources(const std::vector<fs::path>& originals)
{
    const std::vector<Key> added = keysOf(originals);
    std::lock_guard lock(mutex_);
    // Leaves an existing entry alone, so an original that a batch already took is not reset to
    // false.
    for (const Key& key : added)
        sources_.try_emplace(key, false);
}

std::vector<bool> DestinationClaims::addSources(const std::vector<fs::path>& queuedSources)
{
    const std::vector<Key> added = keysOf(queuedSources);
    std::vector<bool> isNew;
    isNew.reserve(added.size());
    std::lock_guard lock(mutex_);
    for (const Key& key : added) {
        // The flag decides, not the entry's presence: a source that was just protected still
        // counts as new. The same path twice in one list gives true, then false.
        bool& taken = sources_.try_emplace(key, false).first->second;
        isNew.push_back(!taken);
        taken = true;
    }
    return isNew;
}

std::optional<SkipKind> DestinationClaims::conflict(const fs::path& destination, const fs::path& source) const
{
    EntryKeys keys;
    const Key destinationKey = keys.of(destination);
    const Key sourceKey = keys.of(source);
    std::lock_guard lock(mutex_);
    return conflictLocked(destinationKey, sourceKey);
}

std::optional<SkipKind> DestinationClaims::claim(const fs::path& destination, const fs::path& source)
{
    EntryKeys keys;
    const Key destinationKey = keys.of(destination);
    const Key sourceKey = keys.of(source);
    std::lock_guard lock(mutex_);
    if (auto reason = conflictLocked(destinationKey, sourceKey))
        return reason;
    // A repeated claim by the same source also succeeds and leaves the entry as it is.
    claimedBy_.emplace(destinationKey, sourceKey);
    return std::nullopt;
}

// The caller must hold mutex_.
std::optional<SkipKind> DestinationClaims::conflictLocked(const Key& destination, const Key& source) const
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
