#pragma once

#include "CaseList.h"
#include "Reason.h"

namespace ostrel {

// Why the engine left a file unwritten: a fixed set, each with the message rows and reports show.
// framesNotKept: the file holds several frames or pages and the output would keep only one.
#define OSTREL_SKIP_KIND_CASES(X)                                                                              \
    X(alreadyOptimal, AlreadyOptimal) X(qualityBelowMinimum, QualityBelowMinimum)                              \
    X(destinationExists, DestinationExists) X(overwriteDisabled, OverwriteDisabled)                            \
    X(destinationIsQueuedOriginal, DestinationIsQueuedOriginal) X(destinationClaimed, DestinationClaimed)      \
    X(framesNotKept, FramesNotKept)
enum class SkipKind { OSTREL_SKIP_KIND_CASES(OSTREL_MODEL_CASE) };

// The kind's own sentence; framesNotKept is usually told more exactly (see framesNotKeptReason).
ReasonText skipReason(SkipKind kind);

} // namespace ostrel
