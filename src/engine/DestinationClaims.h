#pragma once

#include "model/SkipKind.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ostrel {

// The files one batch run may write, shared by its workers. Every queued original is protected from
// the other items, and each destination belongs to the first item that claims it, so no two items of
// a run write the same file and none writes over another's original, whatever order the workers
// finish in. Paths are compared by the folder they really name (symbolic links in the folders
// resolved) and the entry's own name. Safe to use from any thread.
class DestinationClaims {
public:
    explicit DestinationClaims(const std::vector<std::filesystem::path>& queuedSources);
    // Protects more originals: a run that streams its files adds each batch before it starts any of them.
    void addSources(const std::vector<std::filesystem::path>& queuedSources);
    DestinationClaims(const DestinationClaims&) = delete;
    DestinationClaims& operator=(const DestinationClaims&) = delete;

    // Why `source` must not write `destination`, if so; reserves nothing.
    std::optional<SkipKind> conflict(const std::filesystem::path& destination,
                                     const std::filesystem::path& source) const;
    // Reserves `destination` for `source` for the rest of the run, unless it conflicts.
    std::optional<SkipKind> claim(const std::filesystem::path& destination, const std::filesystem::path& source);

private:
    std::optional<SkipKind> conflictLocked(const std::string& destination, const std::string& source) const;

    mutable std::mutex mutex_;
    std::unordered_set<std::string> sources_;
    std::unordered_map<std::string, std::string> claimedBy_; // destination → the source writing it
};

} // namespace ostrel
