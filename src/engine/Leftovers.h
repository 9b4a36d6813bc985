#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

// The names of our scratch folders and staged files: a fixed prefix, the id of the process that made
// it, a random part and a fixed ending. A process killed mid-work leaves such files behind; the id
// tells a later run whether their maker is gone.
struct LeftoverPattern {
    std::string_view prefix;
    std::string_view ending;
};

// prefix + this process's id + "_" + a new UUID + ending.
std::string ownedScratchName(const LeftoverPattern& pattern);

// True for a file named by one of the patterns whose maker has ended: no process has its id any
// more, or the one that has it started after the file was last written (the id was reused). Names
// without an id (older versions) count as left over once untouched for an hour.
bool isStaleLeftover(const std::filesystem::path& file, std::span<const LeftoverPattern> patterns);

// Removes the stale leftovers directly inside the folder; never touches anything else.
void removeStaleLeftovers(const std::filesystem::path& folder, std::span<const LeftoverPattern> patterns);

// The same, at most once per folder in the life of this process: for folders written into often.
void removeStaleLeftoversOnce(const std::filesystem::path& folder, std::span<const LeftoverPattern> patterns);

} // namespace ostrel
