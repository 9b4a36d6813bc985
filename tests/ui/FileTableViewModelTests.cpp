/*
 * Exercises the file table's model over a real queue: selection by click and key, the context
 * menu, removal, preview, and the paths to reveal or copy. Selection steps are written as short
 * scripts that perform() turns into clickRow, moveCurrentRow and selectAll calls, and the results
 * are read back as row numbers, item ids or file names. The selection is cleared through the
 * window model, while the current row belongs to the table, so a test that needs a fresh start has
 * to reset both.
 */
#include "QueueFixture.h"
#include "QuickTestSupport.h"

#include "../queue/StandInCompressors.h"
#include "ui/FileTableViewModel.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;

// Five queued images, rows 0 to 4, and the table's model over them.
class FileTableViewModelTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        QueueFixture::SetUp();
        queueImages({"a.png", "b.jpg", "c.png", "d.jpg", "e.png"});
        table.setWindowModel(&windowModel);
    }

    // Steps such as "click 1", "ctrl 3", "shift 2", "ctrl+shift 0", "down", "shift+up", "all".
    void perform(const std::string& steps)
    {
        // Words are read one at a time, and only click steps take a second word, the row. "click 1
        // ctrl 3" becomes clickRow(1, 0) and then clickRow(3, Ctrl).
        std::istringstream words(steps);
        std::string step;
        while (words >> step) {
            if (step == "all") {
                table.selectAll();
            } else if (step == "down" || step == "up" || step == "shift+down" || step == "shift+up") {
                // The end of the word gives the direction and its start tells whether the
                // selection is extended.
                table.moveCurrentRow(step.ends_with("down") ? 1 : -1, step.starts_with("shift"));
            } else {
                int row = 0;
                words >> row;
                const int modifiers = (step == "ctrl" || step == "ctrl+shift" ? int(Qt::ControlModifier) : 0)
                                      | (step == "shift" || step == "ctrl+shift" ? int(Qt::ShiftModifier) : 0);
                table.clickRow(row, modifiers);
            }
        }
    }

    // Being a member of the derived fixture, the table is destroyed before the members of the base
    // fixture.
    FileTableViewModel table;
};

TEST_F(FileTableViewModelTest, Selection_ClicksAndKeys_SelectTheExpectedRows)
{
    struct Case {
        std::string steps;
        std::set<int> selected;
        int current;
    };
    // A plain or Ctrl click sets the row that a later Shift range starts from. After "click 0 ctrl
    // 4", "shift 2" selects 2 to 4 and drops row 0, while "ctrl+shift 2" adds the same range and
    // keeps it. "shift+up shift+down" from row 2 shrinks back to row 2 alone.
    const std::vector<Case> cases{
        {"click 1", {1}, 1},
        {"click 1 ctrl 3", {1, 3}, 3},
        {"click 1 ctrl 3 ctrl 1", {3}, 1},
        {"click 1 shift 3", {1, 2, 3}, 3},
        {"click 3 shift 1", {1, 2, 3}, 1},
        {"click 0 ctrl 4 shift 2", {2, 3, 4}, 2},
        {"click 0 ctrl 4 ctrl+shift 2", {0, 2, 3, 4}, 2},
        {"click 1 shift 3 click 4", {4}, 4},
        {"click 2 all", {0, 1, 2, 3, 4}, 2},
        {"click 2 down", {3}, 3},
        {"click 2 shift+down shift+down", {2, 3, 4}, 4},
        {"click 2 shift+up shift+down", {2}, 2},
        {"click 4 down", {4}, 4},
        {"click 0 up", {0}, 0},
        {"down", {0}, 0},
        {"up", {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Clearing the selection is not enough between cases: detaching and attaching the model
        // also forgets the current row. The last two cases rely on that, since "down" with no
        // current row goes to row 0 and "up" to row 4.
        windowModel.setSelectedItemIDs({});
        table.setWindowModel(nullptr);
        table.setWindowModel(&windowModel);
        perform(c.steps);
        EXPECT_EQ(selectedRows(), c.selected);
        EXPECT_EQ(table.currentRow(), c.current);
    }
}

TEST_F(FileTableViewModelTest, Selection_RowsRemovedAbove_CurrentRowFollowsItsItem)
{
    perform("click 3");
    QSignalSpy currentChanged(&table, &FileTableViewModel::currentRowChanged);
    // Removing row 0 moves the clicked item from row 3 to row 2.
    queue->removeItems({queue->items().front().id});
    EXPECT_EQ(table.currentRow(), 2);
    EXPECT_GE(currentChanged.count(), 1);
    // The start of the range has to move with its item too: from row 2 this gives rows 1 and 2,
    // whereas a start left at row 3 would give 1 to 3.
    perform("shift+up");
    EXPECT_EQ(selectedRows(), (std::set<int>{1, 2}));
}

TEST_F(FileTableViewModelTest, ContextMenu_TargetsAndWording_FollowTheClickAndTheSelection)
{
    struct Case {
        const char* description;
        std::string selection;
        int clickedRow;
        std::vector<int> targets;
        const char* revealTitle;
        const char* removeTitle;
    };
    // A clicked row of -1 stands for blank space. Targets come in row order, not click order:
    // clicking 4, 0 and 2 gives 0, 2, 4.
    const std::vector<Case> cases{
        {"one row, nothing selected", "", 2, {2}, "Show in File Manager", "Remove"},
        {"inside a selection of two", "click 1 ctrl 3", 3, {1, 3}, "Show 2 Items in File Manager", "Remove 2 Items"},
        {"an unselected row", "click 1 ctrl 3", 2, {2}, "Show in File Manager", "Remove"},
        {"blank space with a selection", "click 4 ctrl 0 ctrl 2", -1, {0, 2, 4}, "Show 3 Items in File Manager",
         "Remove 3 Items"},
        {"blank space, nothing selected", "", -1, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        windowModel.setSelectedItemIDs({});
        perform(c.selection);
        table.prepareContextMenu(c.clickedRow);

        ASSERT_EQ(table.contextTargetCount(), static_cast<int>(c.targets.size()));
        if (c.targets.empty())
            continue;
        EXPECT_EQ(table.contextRevealTitle(), QString::fromUtf8(c.revealTitle));
        EXPECT_EQ(table.contextRemoveTitle(), QString::fromUtf8(c.removeTitle));
        EXPECT_EQ(table.contextCanCopyPath(), c.targets.size() == 1);
        // Nothing has been compressed yet, so the paths to reveal are those of the source files.
        QStringList expectedPaths;
        for (int row : c.targets)
            expectedPaths.append(QString::fromStdString(queue->items()[static_cast<std::size_t>(row)].url.string()));
        EXPECT_EQ(table.contextRevealPaths(), expectedPaths);
    }
}

TEST_F(FileTableViewModelTest, ContextMenu_RemoveAndPreview_ActOnTheTargets)
{
    perform("click 1 ctrl 3");
    // Rows 1 and 3 are both targets, but the preview shows one item, that of row 1.
    table.prepareContextMenu(1);
    table.previewContextTarget();
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(1));

    const QString keptSelected = idOfRow(1);
    // Row 4 lies outside the selection, so it alone is removed and rows 1 and 3 stay selected.
    // That is why the menu on row 3 below removes both of them.
    table.prepareContextMenu(4);
    table.removeContextTargets();
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"a.png", "b.jpg", "c.png", "d.jpg"}));

    table.prepareContextMenu(3);
    table.removeContextTargets();
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"a.png", "c.png"}));
}

TEST_F(FileTableViewModelTest, RevealAndCopy_AfterARealRun_RevealTheOutputAndCopyTheSource)
{
    runToEnd();
    const CompressionItem& first = queue->items().front();
    ASSERT_TRUE(first.destinationURL.has_value()) << first.status.text();
    // Once an item has a destination, revealing leads to the output, while copying the path still
    // gives the source.
    EXPECT_EQ(table.revealPath(0), QString::fromStdString(first.destinationURL->string()));
    EXPECT_TRUE(QFileInfo::exists(table.revealPath(0)));

    table.prepareContextMenu(0);
    EXPECT_EQ(table.contextRevealPaths(), QStringList{table.revealPath(0)});
    EXPECT_EQ(table.contextCopyPath(), QString::fromStdString(first.url.string()));
}

TEST_F(FileTableViewModelTest, RemovingDuringARun_DeleteRowButtonAndMenuRemoveNothing)
{
    // The compressor holds its calls until they are released, which keeps the run going while each
    // way of removing is tried.
    test::ControlledCompressor compressor;
    queue->setCompressor(compressor.compressor());
    perform("click 0 shift 2");
    queue->startCompression(false);
    ASSERT_TRUE(queue->isProcessing());

    table.deleteSelection();
    table.removeRow(4);
    table.prepareContextMenu(1);
    table.removeContextTargets();
    EXPECT_EQ(queue->itemCount(), 5);

    // The compressor is a local, destroyed before the fixture's queue, so the wait also covers
    // every call having returned, not just the end of the run.
    compressor.releaseAll(CompressionResult::skipped(SkipKind::alreadyOptimal));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing() && compressor.returnedCount() == compressor.callCount(); }));
    // The selection of rows 0 to 2 outlived the refused removals, so the same call now takes
    // effect.
    table.deleteSelection();
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"d.jpg", "e.png"}));
}

TEST_F(FileTableViewModelTest, PreviewRow_SetsThePreviewItem_AndIgnoresRowsOutOfRange)
{
    table.previewRow(2);
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(2));
    // With five rows, 7 is past the end and -1 before the start; both leave the earlier preview
    // item in place.
    table.previewRow(7);
    table.previewRow(-1);
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(2));
}

} // namespace
} // namespace ostrel
