/*
 * Folds one queue row into or out of the running totals by a sign of +1 or -1, and derives the
 * savings from those totals on demand.
 */
#include "QueueStatistics.h"

#include <algorithm>

namespace ostrel {

// A row must be removed with the status and sizes it was added with, or the totals drift.
void QueueStatistics::count(const CompressionItem& item, int sign)
{
    itemCount += sign;
    completedCount += item.status.is(ItemStatus::Kind::completed) ? sign : 0;
    skippedCount += item.status.is(ItemStatus::Kind::skipped) ? sign : 0;
    failedCount += item.status.is(ItemStatus::Kind::failed) ? sign : 0;
    totalOriginalBytes += sign * item.originalSize;
    totalCompressedBytes += sign * item.compressedSize.value_or(item.originalSize);
}

std::int64_t QueueStatistics::totalSavingsBytes() const
{
    // Rows that grew can outweigh the savings: 100 original and 120 compressed bytes give 0, not
    // -20.
    return std::max<std::int64_t>(totalOriginalBytes - totalCompressedBytes, 0);
}

double QueueStatistics::overallSavingsPercentage() const
{
    if (totalOriginalBytes < 1)
        return 0;
    return static_cast<double>(totalSavingsBytes()) / static_cast<double>(totalOriginalBytes) * 100;
}

} // namespace ostrel
