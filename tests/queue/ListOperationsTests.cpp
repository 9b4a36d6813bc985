/*
 * Tests the figures, removals and resets of a CompressionQueue that already holds rows. The
 * fixture's queueFiles creates the files, adds them in order and, unless told not to, runs them
 * through resultByFileName, so the start of a file name decides the status its row ends in. A test
 * then calls one list operation and checks the remaining rows, the totals and the signals sent.
 * Spies are created after the rows are set up, so they record that operation alone.
 */
#include "QueueTestSupport.h"
#include "StandInCompressors.h"

#include <QSignalSpy>

#include <utility>

namespace ostrel::test {
namespace {

class ListOperationsTest : public QueueTest {
protected:
    // Queues files of the given names and sizes, in this order, and runs them through
    // resultByFileName when `run` is set.
    void queueFiles(const std::vector<std::pair<std::string, std::size_t>>& files, bool run = true)
    {
        std::vector<fs::path> paths;
        for (const auto& [name, size] : files)
            paths.push_back(writeFile(root / name, size));
        for (const fs::path& path : paths)
            addAndWait({path}); // one by one, so rows keep this order
        if (!run)
            return;
        queue->setCompressor(resultByFileName);
        queue->startCompression(false);
        // A failed ASSERT returns from this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    }

    Uuid idOf(const std::string& fileName) const
    {
        for (const CompressionItem& item : queue->items()) {
            if (item.fileName == fileName)
                return item.id;
        }
        // Marks the test as failed without stopping it, and the caller continues with a default
        // id.
        ADD_FAILURE() << "no row " << fileName;
        return {};
    }
};

TEST_F(ListOperationsTest, Statistics_MixedRows_SumOverEveryRow)
{
    queueFiles({{"done.png", 1000}, {"skip.png", 500}, {"fail.png", 300}});
    // Added after the run, so this row has no result and is what makes hasPendingItems true beside
    // the skipped one.
    queueFiles({{"new.png", 200}}, false);

    EXPECT_EQ(queue->completedCount(), 1);
    EXPECT_EQ(queue->skippedCount(), 1);
    EXPECT_EQ(queue->failedCount(), 1);
    EXPECT_TRUE(queue->hasPendingItems());
    EXPECT_EQ(queue->totalOriginalBytes(), 2000);
    EXPECT_EQ(queue->totalCompressedBytes(), 500 + 500 + 300 + 200) << "rows never compressed count at full size";
    // Only done.png shrank, from 1000 to 500 bytes, so the totals are 2000 before and 1500 after.
    // The saving of 500 is 25 percent of 2000.
    EXPECT_EQ(queue->totalSavingsBytes(), 500);
    EXPECT_DOUBLE_EQ(queue->overallSavingsPercentage(), 25.0);
    ASSERT_EQ(queue->completedItems().size(), 1u);
    EXPECT_EQ(queue->completedItems()[0].fileName, "done.png");
}

TEST_F(ListOperationsTest, Statistics_PendingAndSavingsEdges)
{
    EXPECT_FALSE(queue->hasPendingItems()) << "empty queue";
    EXPECT_DOUBLE_EQ(queue->overallSavingsPercentage(), 0.0) << "no bytes at all";

    queueFiles({{"grew.png", 100}});

    EXPECT_FALSE(queue->hasPendingItems()) << "every row completed";
    // grew.png doubles from 100 to 200 bytes, a raw difference of -100 that the savings figures
    // hold at zero.
    EXPECT_EQ(queue->totalCompressedBytes(), 200);
    EXPECT_EQ(queue->totalSavingsBytes(), 0) << "a queue that grew saves nothing, never a negative amount";
    EXPECT_DOUBLE_EQ(queue->overallSavingsPercentage(), 0.0);

    queueFiles({{"skip.png", 10}});
    EXPECT_TRUE(queue->hasPendingItems()) << "a skipped row is pending";
}

TEST_F(ListOperationsTest, RemoveItems_ScatteredRows_ExactRangesFromTheEnd)
{
    queueFiles({{"r0.png", 1}, {"r1.png", 1}, {"r2.png", 1}, {"r3.png", 1}, {"r4.png", 1}, {"r5.png", 1}}, false);
    QSignalSpy removed(queue->itemModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(queue->itemModel(), &QAbstractItemModel::modelReset);

    // The random id belongs to no row and must be passed over without disturbing the other
    // removals.
    queue->removeItems({idOf("r0.png"), idOf("r2.png"), idOf("r3.png"), idOf("r5.png"), Uuid::random()});

    EXPECT_EQ(fileNames(*queue), (std::vector<std::string>{"r1.png", "r4.png"}));
    ASSERT_EQ(removed.count(), 3);
    // Working from the end keeps the lower row numbers valid. Row 5 goes first, the neighbours 3
    // and 2 go together as one range, and row 0 goes last.
    const std::vector<std::pair<int, int>> expectedRanges{{5, 5}, {2, 3}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        // Arguments 1 and 2 of rowsRemoved are the first and last row; argument 0 is the parent
        // index.
        EXPECT_EQ(removed[i][1].toInt(), expectedRanges[i].first);
        EXPECT_EQ(removed[i][2].toInt(), expectedRanges[i].second);
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(queue->itemCount(), 2);
    EXPECT_EQ(queue->totalOriginalBytes(), 2);
}

TEST_F(ListOperationsTest, ClearCompleted_MixedStatuses_RemovesOnlyCompletedRows)
{
    // The completed rows stand at both ends, so the rows that stay must keep their order while
    // others go from around them.
    queueFiles({{"done1.png", 10}, {"skip.png", 10}, {"fail.png", 10}, {"done2.png", 10}});
    queue->clearCompleted();

    EXPECT_EQ(fileNames(*queue), (std::vector<std::string>{"skip.png", "fail.png"}));
    EXPECT_EQ(queue->completedCount(), 0);
}

TEST_F(ListOperationsTest, ResetAllStatuses_CompletedRows_ClearTheirResultsAndProgress)
{
    queueFiles({{"done.png", 10}, {"fail.png", 10}});
    // A failed row counts as finished work, so progress is full here and the later check for 0.0
    // proves a real change.
    ASSERT_DOUBLE_EQ(queue->progress(), 1.0);

    queue->resetAllStatuses();

    for (const CompressionItem& item : queue->items()) {
        EXPECT_EQ(item.status, ItemStatus::ready());
        EXPECT_EQ(item.compressedSize, std::nullopt);
        EXPECT_EQ(item.destinationURL, std::nullopt);
        EXPECT_EQ(item.errorMessage, std::nullopt);
    }
    const QModelIndex first = queue->itemModel()->index(0);
    // Without a compressed size the row shows an em dash rather than a zero.
    EXPECT_EQ(first.data(CompressionItemListModel::CompressedSizeTextRole).toString(), QStringLiteral("\u2014"));
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);
    EXPECT_EQ(queue->completedCount(), 0);
}

TEST_F(ListOperationsTest, ClearAll_EmptiesRowsAndProgress)
{
    queueFiles({{"done.png", 10}, {"skip.png", 10}});
    QSignalSpy statistics(queue.get(), &CompressionQueue::statisticsChanged);

    queue->clearAll();

    EXPECT_EQ(queue->itemCount(), 0);
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);
    EXPECT_EQ(queue->totalOriginalBytes(), 0);
    // Clearing two rows announces new statistics once, not once per row.
    EXPECT_EQ(statistics.count(), 1);
}

} // namespace
} // namespace ostrel::test
