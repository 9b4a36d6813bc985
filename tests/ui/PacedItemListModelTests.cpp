/*
 * Checks when a PacedItemListModel passes on the row changes of its source model. Unpaced, changes
 * go through at once; paced, results are held and merged per row until a tick or the end of
 * pacing, while selection changes still pass directly. The fixture changes the source list and
 * records each dataChanged signal of the view, so the tests compare the recorded sequence with the
 * expected one.
 */
#include "QuickTestSupport.h"

#include "queue/CompressionItemListModel.h"
#include "ui/PacedItemListModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;
using Role = CompressionItemListModel::Role;

// One dataChanged signal of the view. An empty role list is Qt's way of saying that any role may
// have changed.
struct Announcement {
    int row;
    QList<int> roles;
    bool operator==(const Announcement&) const = default;
};

// Three rows and the table's paced view of them, with what the view announced.
class PacedItemListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<CompressionItem> items;
        for (const char* name : {"/nonexistent/a.jpg", "/nonexistent/b.jpg", "/nonexistent/c.jpg"})
            items.emplace_back(name);
        // The rows are added before the signal is connected, so the record starts empty.
        rows.append(std::move(items));
        paced.setSourceModel(&rows);
        QObject::connect(&paced, &QAbstractItemModel::dataChanged, [this](const QModelIndex& topLeft,
                                                                          const QModelIndex& bottomRight,
                                                                          const QList<int>& roles) {
            // The record keeps one row number, so a signal that spans several rows fails the test.
            ASSERT_EQ(topLeft.row(), bottomRight.row());
            announced.push_back({topLeft.row(), roles});
        });
    }

    // What a result does to a row.
    void startRow(int row)
    {
        // Works on a copy and replaces the whole row, which is announced without roles; a
        // selection change names SelectedRole instead.
        CompressionItem item = rows.items().at(row);
        item.status = ItemStatus::processing(0);
        rows.replace(row, std::move(item));
    }

    void select(int row) { rows.setSelection({rows.items().at(row).id}); }

    // Declared before the view, so that the source model outlives the view that refers to it.
    CompressionItemListModel rows;
    PacedItemListModel paced;
    std::vector<Announcement> announced;
};

TEST_F(PacedItemListModelTest, UnpacedChangesPassAtOnce)
{
    startRow(1);
    select(2);
    EXPECT_EQ(announced, (std::vector<Announcement>{{1, {}}, {2, {Role::SelectedRole}}}));
}

TEST_F(PacedItemListModelTest, PacedResultsWaitForTheTick_OneAnnouncementPerRow_SelectionAtOnce)
{
    paced.setPaced(true);
    // Three changes to two rows: row 0 changes twice but may be announced only once.
    startRow(0);
    startRow(1);
    startRow(0);
    select(2);
    // The user's selection answers at once; the results wait.
    EXPECT_EQ(announced, (std::vector<Announcement>{{2, {Role::SelectedRole}}}));

    ASSERT_TRUE(waitUntil([&] { return announced.size() > 1; }));
    std::vector<int> resultRows;
    // Entry 0 is the selection, checked above; the held results follow it.
    for (std::size_t index = 1; index < announced.size(); ++index) {
        EXPECT_TRUE(announced[index].roles.isEmpty()) << "row " << announced[index].row;
        resultRows.push_back(announced[index].row);
    }
    // The order of rows within a tick is left open, hence the sort. A second announcement of row 0
    // would give 0, 0, 1 and fail.
    std::sort(resultRows.begin(), resultRows.end());
    EXPECT_EQ(resultRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(paced.data(paced.index(0, 0), Role::StatusKindRole).toInt(),
              static_cast<int>(CompressionItemListModel::Status::Processing));
}

TEST_F(PacedItemListModelTest, EndOfPacingAnnouncesHeldRowsAtOnce_ARemovedRowIsLeftOut)
{
    paced.setPaced(true);
    startRow(0);
    startRow(2);
    // Row 0 goes; row 2 becomes row 1.
    rows.remove({rows.items().at(0).id});
    paced.setPaced(false);
    // Checked without a wait, since ending the pacing must announce directly. A held change has to
    // follow its item: the old number 2 is past the end now, and row 0 is b.jpg, which never
    // changed.
    EXPECT_EQ(announced, (std::vector<Announcement>{{1, {}}}));
}

} // namespace
} // namespace ostrel
