/*
 * Tests how the window model's selection and preview keep up with a real queue as rows are
 * removed, finish or change state, and what it asks for when files are to be opened. Both are held
 * by item id while the tests think in rows, so small helpers translate between the two. Tests that
 * need a run in progress hold it at a controlled compressor and let it end before they return.
 */
#include "QueueFixture.h"
#include "QuickTestSupport.h"

#include "../queue/StandInCompressors.h"
#include "ui/WindowModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;

// The window's selection and preview item over a real queue of five images, rows 0 to 4.
class WindowModelTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        QueueFixture::SetUp();
        queueImages({"a.png", "b.jpg", "c.png", "d.jpg", "e.png"});
    }

    // Looks the id up in the current queue, so the same row can give another id after a removal. A
    // row out of range throws.
    Uuid idAt(int row) const { return queue->items().at(static_cast<std::size_t>(row)).id; }
    std::unordered_set<Uuid> idsAt(const std::vector<int>& rows) const
    {
        std::unordered_set<Uuid> ids;
        for (int row : rows)
            ids.insert(idAt(row));
        return ids;
    }
};

// One removal with the state before and after it. The rows in "selected" and "previewed" count
// before the removal, and "remove" calls idAt only when it runs, on the rows queued for that case.
struct RemovalCase {
    std::string name;
    std::vector<int> selected;
    int previewed;
    std::function<void(CompressionQueue&)> remove;
    std::set<int> selectedAfter; // rows after the removal
    bool previewKept;
};

TEST_F(WindowModelTest, RowsRemoved_SelectionAndPreviewDropThem)
{
    // In the first case rows 0, 2 and 3 go, along with an id that has no row: selected row 1 moves
    // up to 0, selected row 2 is dropped and the preview of row 3 closes. In the second only row 0
    // goes, so selected rows 1 and 4 become 0 and 3 and the preview stays.
    const std::vector<RemovalCase> cases{
        {"scattered rows", {1, 2}, 3,
         [this](CompressionQueue& q) { q.removeItems({idAt(0), idAt(2), idAt(3), Uuid::random()}); }, {0}, false},
        {"rows elsewhere", {1, 4}, 4, [this](CompressionQueue& q) { q.removeItems({idAt(0)}); }, {0, 3}, true},
        {"clear all", {0}, 1, [](CompressionQueue& q) { q.clearAll(); }, {}, false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const RemovalCase& c = cases[index];
        SCOPED_TRACE(c.name);
        // Files of their own: the queue takes a path it already holds only once.
        const std::string folder = std::to_string(index) + "/";
        queue->clearAll();
        queueImages({(folder + "a.png").c_str(), (folder + "b.png").c_str(), (folder + "c.png").c_str(),
                     (folder + "d.png").c_str(), (folder + "e.png").c_str()});
        windowModel.setSelectedItemIDs(idsAt(c.selected));
        windowModel.setPreviewItemID(idAt(c.previewed));
        // Taken before the removal, because afterwards the same row number may mean another item.
        const Uuid previewed = idAt(c.previewed);

        c.remove(*queue);

        EXPECT_EQ(selectedRows(), c.selectedAfter);
        // Counted apart from the rows, since an id left behind by a removed row has no row number
        // to show up under.
        EXPECT_EQ(windowModel.selectedItemIDs().size(), c.selectedAfter.size()) << "no id of a removed row stays";
        EXPECT_EQ(windowModel.hasPreviewItem(), c.previewKept);
        if (c.previewKept) {
            EXPECT_EQ(windowModel.previewItem()->id, previewed);
        }
    }
}

TEST_F(WindowModelTest, ClearCompleted_PreviewOfACompletedRowCloses_SelectionOfOthersStays)
{
    queue->clearAll();
    queueImages({"done1.png", "skip.png", "done2.png"});
    queue->setCompressor(test::resultByFileName);
    runToEnd();
    // Row 0 is both previewed and selected, row 1 only selected. Clearing takes done1.png and
    // done2.png, so skip.png moves from row 1 to row 0 and remains the whole selection.
    windowModel.setPreviewItemID(idAt(0));
    windowModel.setSelectedItemIDs(idsAt({0, 1}));

    queue->clearCompleted();

    ASSERT_EQ(fileNames(), std::vector<std::string>{"skip.png"});
    EXPECT_FALSE(windowModel.hasPreviewItem()) << "it showed a completed row";
    EXPECT_EQ(selectedRows(), std::set<int>{0});
}

TEST_F(WindowModelTest, RemovalRefusedDuringARun_SelectionStays)
{
    test::ControlledCompressor gate;
    queue->setCompressor(gate.compressor());
    windowModel.setSelectedItemIDs(idsAt({0, 1}));
    queue->startCompression(false);

    queue->removeItems(idsAt({0, 1}));
    queue->clearAll();
    EXPECT_EQ(selectedRows(), (std::set<int>{0, 1}));

    // The held jobs are let go, and the run ends before the local gate goes out of scope.
    gate.releaseAll(CompressionResult::failure(Reason::verbatim("test", "Disk full")));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
}

TEST_F(WindowModelTest, SetSelection_SignalsOnlyRowsWhoseStateChanged)
{
    auto* model = queue->itemModel();
    std::vector<std::pair<int, bool>> seen; // row, selected as read inside the signal
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& top, const QModelIndex& bottom) {
        // A signal may cover a range of rows, so it is unrolled row by row. Reading the role
        // inside the handler shows that the model already holds the new state when it signals.
        for (int row = top.row(); row <= bottom.row(); ++row)
            seen.emplace_back(row, model->index(row).data(CompressionItemListModel::SelectedRole).toBool());
    });

    windowModel.setSelectedItemIDs(idsAt({1, 3}));
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, true}, {3, true}}));

    seen.clear();
    // Going from rows 1 and 3 to rows 3 and 4 turns 1 off and 4 on; row 3 stays selected and must
    // not signal. The malformed id is dropped, which leaves two ids.
    windowModel.setSelectedIds({idOfRow(3), idOfRow(4), QStringLiteral("not an id")});
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, false}, {4, true}}));
    EXPECT_EQ(windowModel.selectedIds().size(), 2);
}

TEST_F(WindowModelTest, PreviewSelectedItem_TakesTheSelectedRow)
{
    windowModel.previewSelectedItem();
    EXPECT_FALSE(windowModel.hasPreviewItem()) << "nothing selected";

    windowModel.setSelectedItemIDs(idsAt({1}));
    windowModel.previewSelectedItem();
    ASSERT_TRUE(windowModel.hasPreviewItem());
    EXPECT_EQ(windowModel.previewItem()->fileName, "b.jpg");
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(1));

    windowModel.previewItemWithId(QString::fromStdString(Uuid::random().toString()));
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(1)) << "an id without a row is ignored";
}

TEST_F(WindowModelTest, PreviewItem_ResultArrivesWhileShown_PreviewReadsTheLiveRow)
{
    test::ControlledCompressor gate;
    queue->setCompressor(gate.compressor());
    queue->setProcessorCount([] { return 2; }); // a.png and b.jpg in flight at once
    windowModel.previewItemWithId(idOfRow(1));
    QSignalSpy previewChanged(&windowModel, &WindowModel::previewItemChanged);

    queue->startCompression(false);
    EXPECT_EQ(windowModel.previewItem()->status, ItemStatus::processing(0));
    // Polled because the job may not have reached the gate yet; the release is tried again until
    // it succeeds.
    ASSERT_TRUE(waitUntil([&] { return gate.release("a.png", CompressionResult::failure(Reason::verbatim("test", "Disk full"))); }));
    ASSERT_TRUE(waitUntil([&] { return !queue->items()[0].status.is(ItemStatus::Kind::processing); }));
    // Counted only once a.png has left the processing state, so that the increase checked below is
    // not owed to that earlier result.
    const int changesBeforeItsResult = previewChanged.count();
    const std::filesystem::path output = files.filePath(QStringLiteral("o1.jpg")).toStdString();
    ASSERT_TRUE(waitUntil([&] { return gate.release("b.jpg", CompressionResult::success(300, output)); }));
    ASSERT_TRUE(waitUntil([&] { return windowModel.previewItem()->status == ItemStatus::completed(); }));

    EXPECT_EQ(windowModel.previewItem()->compressedSize, 300);
    EXPECT_EQ(windowModel.previewItem()->destinationURL, output);
    EXPECT_GT(previewChanged.count(), changesBeforeItsResult) << "the view learns of the new result";
    // The remaining images get a failure so that the run can finish.
    gate.releaseAll(CompressionResult::failure(Reason::verbatim("test", "Disk full")));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
}

TEST_F(WindowModelTest, PresentOpenPanel_AsksTheWindowWithMessageAndFilters)
{
    QSignalSpy requests(&windowModel, &WindowModel::openPanelRequested);

    windowModel.presentOpenPanel(false);
    windowModel.presentOpenPanel(true);

    // Each request carries three arguments: whether folders are wanted, the message and the name
    // filters.
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests[0][0].toBool(), false);
    EXPECT_EQ(requests[0][1].toString(),
              QStringLiteral("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue"));
    const QStringList filters = requests[0][2].toStringList();
    ASSERT_EQ(filters.size(), 1);
    // All patterns share one filter entry, separated by spaces, so they are split before each is
    // looked up.
    const QStringList patterns = filters[0].split(QLatin1Char(' '));
    for (const char* expected : {"*.png", "*.jpg", "*.jpeg", "*.heic", "*.tif", "*.tiff", "*.webp", "*.bmp"})
        EXPECT_TRUE(patterns.contains(QLatin1String(expected))) << expected;
    EXPECT_FALSE(patterns.contains(QStringLiteral("*.dib"))) << "the scan would drop it again";

    EXPECT_EQ(requests[1][0].toBool(), true);
    EXPECT_EQ(requests[1][1].toString(),
              QStringLiteral("Select folders to scan recursively for supported image files"));
    EXPECT_TRUE(requests[1][2].toStringList().isEmpty());
}

} // namespace
} // namespace ostrel
