#pragma once

#include "model/SkipKind.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ostrel {

// The files one batch run may write, shared by its workers. Every queued original is protected from
// the other items, and each destination belongs to the first item that claims it, so no two items of
// a run write the same file and none writes over another's original, whatever order the workers
// finish in. Paths are compared by the folder they really name (symbolic links in the folders
// resolved) and the entry's own name; each such name is kept as a 128-bit BLAKE2b digest, so that a
// run of a million files holds a few dozen bytes per file. Safe to use from any thread.
class DestinationClaims {
public:
    explicit DestinationClaims(const std::vector<std::filesystem::path>& queuedSources);
    // Protects originals ahead of their batch: a run that streams its files protects every file it
    // names before the first starts, so that none is replaced by one that comes earlier.
    void protectSources(const std::vector<std::filesystem::path>& originals);
    // Protects the originals of a batch about to start: a run that streams its files adds each batch
    // before it starts any of them. For each source, whether no earlier batch held it (a file reached
    // through two paths given is done once).
    std::vector<bool> addSources(const std::vector<std::filesystem::path>& queuedSources);
    DestinationClaims(const DestinationClaims&) = delete;
    DestinationClaims& operator=(const DestinationClaims&) = delete;

    // Why `source` must not write `destination`, if so; reserves nothing.
    std::optional<SkipKind> conflict(const std::filesystem::path& destination,
                                     const std::filesystem::path& source) const;
    // Reserves `destination` for `source` for the rest of the run, unless it conflicts.
    std::optional<SkipKind> claim(const std::filesystem::path& destination, const std::filesystem::path& source);

    struct Key {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.low; }
    };

private:
    std::optional<SkipKind> conflictLocked(const Key& destination, const Key& source) const;
    static std::vector<Key> keysOf(const std::vector<std::filesystem::path>& paths);

    mutable std::mutex mutex_;
    std::unordered_map<Key, bool, KeyHash> sources_; // protected original → whether a batch took it
    std::unordered_map<Key, Key, KeyHash> claimedBy_; // destination → the source writing it
};

} // namespace ostrel
