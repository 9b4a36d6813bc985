/*
 * Gives each skip kind its fixed sentence and id, which ItemStatus::skipped() falls back on when
 * it is passed an empty reason.
 */
#include "SkipKind.h"

namespace ostrel {

ReasonText skipReason(SkipKind kind)
{
    switch (kind) {
    case SkipKind::alreadyOptimal:
        return {"alreadyOptimal", OSTREL_TRANSLATE_NOOP("Reason", "Already optimal (compressed was larger)")};
    case SkipKind::qualityBelowMinimum:
        return {"qualityBelowMinimum", OSTREL_TRANSLATE_NOOP("Reason", "Quality below minimum threshold")};
    case SkipKind::destinationExists:
        return {"destinationExists", OSTREL_TRANSLATE_NOOP("Reason", "Destination file already exists.")};
    case SkipKind::overwriteDisabled:
        return {"overwriteDisabled", OSTREL_TRANSLATE_NOOP("Reason", "Overwrite is disabled for matching destination.")};
    case SkipKind::destinationIsQueuedOriginal:
        return {"destinationIsQueuedOriginal",
                OSTREL_TRANSLATE_NOOP("Reason", "Destination is another original in the batch.")};
    case SkipKind::destinationClaimed:
        return {"destinationClaimed",
                OSTREL_TRANSLATE_NOOP("Reason", "Another file of the batch writes to the same destination.")};
    case SkipKind::framesNotKept:
        // Shares its id with the sentences of framesNotKeptReason(), so the id stays the same
        // whether or not the count is known; this wording has no placeholders.
        return {"framesNotKept",
                OSTREL_TRANSLATE_NOOP("Reason", "The output would keep only the first of its frames or pages.")};
    }
    // Reached only by a value outside the enumeration; the empty text makes Reason::empty() true.
    return {};
}

} // namespace ostrel
