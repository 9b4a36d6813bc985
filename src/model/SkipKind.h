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
    // The file holds several frames or pages and the output would keep only one.
    framesNotKept,
};

std::string_view skipMessage(SkipKind kind);

} // namespace ostrel
