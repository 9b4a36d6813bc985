#pragma once

#include "Reason.h"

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

// The kind's own sentence; framesNotKept is usually told more exactly (see framesNotKeptReason).
ReasonText skipReason(SkipKind kind);

} // namespace ostrel
