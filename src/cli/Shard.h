#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::cli {

// A 64-bit hash of bytes that is the same on every machine and in every build (FNV-1a with a final
// mix that spreads close inputs over the whole range), unlike std::hash.
std::uint64_t stableHash(std::string_view bytes);

// Part `index` of `count` disjoint parts of a run's files, chosen by a stable hash of each file's
// path below the folder it was found in, so that machines mounting a library at different places
// agree on which part a file belongs to.
struct Shard {
    int index = 0;
    int count = 1;

    bool takes(std::string_view key) const;
};

// "K/N" with 0 <= K < N; nothing when malformed or out of range.
std::optional<Shard> parseShard(std::string_view text);

} // namespace ostrel::cli
