#include "ui/FileTableColumns.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace ostrel {
namespace {

std::vector<qreal> widthsOf(const FileTableColumns& columns)
{
    const QList<qreal> widths = columns.widths();
    return {widths.begin(), widths.end()};
}

TEST(FileTableColumns, Widths_ForTheTablesWidth)
{
    struct Case {
        qreal available;
        std::vector<qreal> widths;
    };
    const std::vector<Case> cases{
        // Exactly the ideal widths.
        {801, {260, 90, 100, 85, 170, 96}},
        // Room to spare goes to the file name.
        {1001, {460, 90, 100, 85, 170, 96}},
        // 124.5 too narrow: each column gives up half of what it has above its minimum.
        {552 + 124.5, {210, 77, 86, 75.5, 137, 91}},
        // At or below the sum of the minimums the columns stay at their minimums and the table scrolls.
        {552, {160, 64, 72, 66, 104, 86}},
        {500, {160, 64, 72, 66, 104, 86}},
    };
    for (const Case& c : cases) {
        FileTableColumns columns;
        columns.setAvailableWidth(c.available);
        EXPECT_EQ(widthsOf(columns), c.widths) << c.available;
    }
}

TEST(FileTableColumns, ResizeColumn_KeepsTheUsersWidthAboveTheMinimum)
{
    FileTableColumns columns;
    columns.setAvailableWidth(801);
    columns.resizeColumn(4, 240);
    // The status column keeps its 240; the others give up the 70 it took, in proportion.
    std::vector<qreal> widths = widthsOf(columns);
    EXPECT_EQ(widths[4], 240);
    EXPECT_DOUBLE_EQ(std::accumulate(widths.begin(), widths.end(), 0.0), 801);
    EXPECT_LT(widths[0], 260);
    EXPECT_GE(widths[0], 160);

    columns.resizeColumn(1, 10);
    EXPECT_EQ(widthsOf(columns)[1], 64);

    // A narrow table scrolls rather than undo what the user chose.
    columns.setAvailableWidth(500);
    EXPECT_EQ(widthsOf(columns)[4], 240);
    EXPECT_EQ(columns.totalWidth(), 160 + 64 + 72 + 66 + 240 + 86);

    columns.resizeColumn(9, 300);
    EXPECT_EQ(widthsOf(columns)[4], 240);
}

} // namespace
} // namespace ostrel
