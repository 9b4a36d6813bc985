#include "SkipKind.h"

namespace ostrel {

std::string_view skipMessage(SkipKind kind)
{
    switch (kind) {
    case SkipKind::alreadyOptimal: return "Already optimal (compressed was larger)";
    case SkipKind::qualityBelowMinimum: return "Quality below minimum threshold";
    case SkipKind::destinationExists: return "Destination file already exists.";
    case SkipKind::overwriteDisabled: return "Overwrite is disabled for matching destination.";
    case SkipKind::destinationIsQueuedOriginal: return "Destination is another original in the batch.";
    case SkipKind::destinationClaimed: return "Another file of the batch writes to the same destination.";
    case SkipKind::framesNotKept: return "The output would keep only the first of its frames or pages.";
    }
    return {};
}

} // namespace ostrel
