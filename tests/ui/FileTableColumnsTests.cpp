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

// A title or a content wider than its column's minimum raises that column's floor; the name column
// gives up what the others keep, down to its own minimum. Only when the floors do not fit do they
// give way, in proportion, to the minimums.
TEST(FileTableColumns, TitleAndContentWidths_RaiseTheFloorsOfAllButTheNames)
{
    FileTableColumns columns;
    columns.setTitleWidth(FileTableColumns::Compressed, 82);
    columns.setContentWidth(FileTableColumns::Status, 114);
    columns.setTitleWidth(FileTableColumns::Status, 60);
    columns.setContentWidth(FileTableColumns::FileName, 400);
    // The floors: 160 + 64 + 82 + 66 + 114 + 86 = 572.
    columns.setAvailableWidth(572);
    EXPECT_EQ(widthsOf(columns), (std::vector<qreal>{160, 64, 82, 66, 114, 86}));
    // 10 short of the floors: the two raised columns give up half of what they have above their minimums.
    columns.setAvailableWidth(562);
    EXPECT_EQ(widthsOf(columns), (std::vector<qreal>{160, 64, 77, 66, 109, 86}));

    // With room, a floor above the ideal width is the column's width.
    columns.setContentWidth(FileTableColumns::Status, 200);
    columns.setAvailableWidth(1001);
    EXPECT_EQ(widthsOf(columns), (std::vector<qreal>{430, 90, 100, 85, 200, 96}));

    // The user may still narrow a column to its minimum.
    columns.resizeColumn(FileTableColumns::Status, 110);
    EXPECT_EQ(widthsOf(columns)[FileTableColumns::Status], 110);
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
