#pragma once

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
