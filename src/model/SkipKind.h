#pragma once

#include <string_view>

namespace ostrel {

// Why the engine left a file unwritten: a fixed set, each with the message rows and reports show.
enum class SkipKind {
    alreadyOptimal,
    qualityBelowMinimum,
    destinationExists,
    overwriteDisabled,
    destinationIsQueuedOriginal,
    destinationClaimed,
};

std::string_view skipMessage(SkipKind kind);

} // namespace ostrel
