#pragma once

#include "Shard.h"

#include "model/CompressionOptions.h"

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::cli {

// What one invocation asks for.
struct Invocation {
    CompressionOptions options;
    std::vector<std::filesystem::path> paths;
    // A list of paths to take instead ("-": standard input), one a line or NUL-separated.
    std::optional<std::filesystem::path> filesFrom;
    bool nulSeparated = false;
    std::optional<std::filesystem::path> journal;
    std::optional<Shard> shard;
    bool json = false;
    bool quiet = false;
};

// Either an invocation to run, text to print before exiting successfully (--help, --version), or
// a usage error.
struct ParseOutcome {
    std::optional<Invocation> invocation;
    std::string informationText;
    std::string usageError;
};

// arguments: as losslessText gives them, so that paths, suffixes and prefixes keep bytes that are not
// UTF-8.
ParseOutcome parseCommandLine(const QStringList& arguments);

} // namespace ostrel::cli
