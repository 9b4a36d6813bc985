#pragma once

#include "model/CompressionItem.h"

#include <cstdint>

namespace ostrel {

// Running totals over the queue's rows, kept up to date per row change so reading them is O(1).
struct QueueStatistics {
    int itemCount = 0;
    int completedCount = 0;
    int skippedCount = 0;
    int failedCount = 0;
    std::int64_t totalOriginalBytes = 0;
    // Compressed size where present, original size where not.
    std::int64_t totalCompressedBytes = 0;

    void add(const CompressionItem& item) { count(item, +1); }
    void remove(const CompressionItem& item) { count(item, -1); }

    // Rows that are not completed (ready, processing, skipped, failed); false for an empty queue.
    bool hasPendingItems() const { return completedCount < itemCount; }
    std::int64_t totalSavingsBytes() const;
    double overallSavingsPercentage() const;

    friend bool operator==(const QueueStatistics&, const QueueStatistics&) = default;

private:
    void count(const CompressionItem& item, int sign);
};

} // namespace ostrel
