/*
 * Drives the application's main window with clicks, key presses and accessibility actions, and
 * checks what it shows while the queue is empty, filled, running or finished. Items are found by
 * objectName and read through their QML properties, so the checks depend on those names and on the
 * English texts. A test fills the queue, waits until the table has built its rows, and then looks
 * inside them. The fixture's queue, window model and desktop services record the effects of the
 * input. One test swaps in a compressor it controls, to hold a run halfway while the window is
 * examined.
 */
#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include "../queue/StandInCompressors.h"
#include "support/Images.h"
#include "queue/CompressionOptionsModel.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::clickItem;
using test::findItem;
using test::waitUntil;

// Adds access to single table rows. The helpers look up the table and the row again on each call,
// because a view may destroy and rebuild its delegates, which would leave a kept pointer dangling.
class WindowStatesTest : public test::WindowFixture {
protected:
    QQuickItem* tableList() const { return item(QStringLiteral("fileTableList")); }

    QQuickItem* row(int index) const
    {
        QQuickItem* list = tableList();
        QQuickItem* delegate = nullptr;
        // Calling by name through the meta-object avoids a private Qt Quick header. The result
        // stays null if the call fails or the view has no delegate at that index, for example
        // because the row is scrolled far out of view.
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, index));
        return delegate;
    }
    // The search starts at the row's own delegate because the same objectName occurs in several
    // rows; a search from the window could return another row's item.
    QQuickItem* inRow(int index, const char* objectName) const
    {
        QQuickItem* delegate = row(index);
        return delegate ? findItem(delegate, QString::fromUtf8(objectName)) : nullptr;
    }
    // A missing row or badge gives an empty string, so a comparison with the expected status fails
    // with a message and nothing is dereferenced.
    QString statusOfRow(int index) const
    {
        QQuickItem* badge = inRow(index, "statusBadgeText");
        return badge ? badge->property("text").toString() : QString();
    }
    void clickRow(int index, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QQuickItem* delegate = row(index);
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller's
        // next checks still run.
        ASSERT_NE(delegate, nullptr) << index;
        // The middle of the name column, away from the row buttons.
        const QPointF point = delegate->mapToScene(QPointF(120, delegate->height() / 2));
        // Scene coordinates are the window's own coordinates, so the mapped point needs no further
        // conversion.
        QTest::mouseClick(window, button, modifiers, point.toPoint());
    }
    void waitForTable(int rows)
    {
        // The count alone isn't enough: the model may have its rows before the view has built the
        // delegates. Waiting for the last row means all of them must fit near the view, so this
        // suits short lists. It needs at least one row, since 0 would ask for row -1.
        ASSERT_TRUE(waitUntil([&] { return tableList() && tableList()->property("count").toInt() == rows && row(rows - 1); }));
    }
    void expectEnabled(const char* objectName, bool enabled)
    {
        QQuickItem* found = item(QString::fromUtf8(objectName));
        ASSERT_NE(found, nullptr) << objectName;
        // isEnabled() is the effective state, so an item inside a disabled parent counts as
        // disabled too.
        EXPECT_EQ(found->isEnabled(), enabled) << objectName;
    }
};

TEST_F(WindowStatesTest, EmptyQueue_DropZoneHintAndNothingToStartOrClear)
{
    EXPECT_TRUE(isShown(QStringLiteral("dropZone")));
    EXPECT_EQ(textOf(QStringLiteral("imageCountText")), QStringLiteral("0 images"));
    EXPECT_EQ(textOf(QStringLiteral("hintText")),
              QStringLiteral("Ready to compress. Drag PNG, JPG, HEIC or folders into the window."));
    EXPECT_EQ(textOf(QStringLiteral("primaryButton")), QStringLiteral("Compress Start"));
    expectEnabled("primaryButton", false);
    expectEnabled("clearDoneButton", false);
    expectEnabled("clearAllButton", false);
    // These items belong to later states of the queue. The name is streamed into the message
    // because the loop's line number would not tell which one was shown.
    for (const char* hidden : {"compressedCountText", "skippedCountText", "failedCountText", "resetStatusButton",
                               "savingsSummary", "progressGroup", "scanningIndicator"})
        EXPECT_FALSE(isShown(QString::fromUtf8(hidden))) << hidden;
    EXPECT_EQ(textOf(QStringLiteral("presetChipName")), QStringLiteral("Balanced (Recommended)"));
    // The example follows the default naming, a "-min" suffix before the extension. The test for
    // skipped files relies on the same rule when it creates photo-min.jpg.
    EXPECT_EQ(textOf(QStringLiteral("namingExample")), QStringLiteral("photo.jpg → photo-min.jpg"));
    screenshots(QStringLiteral("window-empty"));
}

TEST_F(WindowStatesTest, RealRun_FromTheStartButtonToDone_ShowsResultsAndSummary)
{
    queueImages({"beach.jpg", "dunes.png", "sunset.jpg"});
    waitForTable(3);
    EXPECT_EQ(textOf(QStringLiteral("hintText")), QStringLiteral("Ready. Click 'Compress Start' to process."));
    EXPECT_EQ(statusOfRow(0), QStringLiteral("Ready"));
    screenshots(QStringLiteral("window-queued"));

    clickItem(window, item(QStringLiteral("primaryButton")));
    // There is no wait between the click and this check, so the click has to start the run
    // synchronously. The label is then read before any result can be processed by the event loop
    // here.
    ASSERT_TRUE(queue->isProcessing());
    EXPECT_EQ(textOf(QStringLiteral("primaryButton")), QStringLiteral("Stop"));
    // waitUntil repeats the condition while the window goes on working; the row texts are read
    // after the run has ended, when they no longer change.
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));

    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(statusOfRow(index), QStringLiteral("Done")) << index;
    EXPECT_EQ(textOf(QStringLiteral("compressedCountText")), QStringLiteral("3 compressed"));
    EXPECT_TRUE(isShown(QStringLiteral("savingsSummary")));
    // The summary takes the place of the hint once something has been compressed. A run with
    // nothing but skipped and failed files keeps the hint, as the next test shows.
    EXPECT_FALSE(isShown(QStringLiteral("hintText")));
    EXPECT_TRUE(textOf(QStringLiteral("totalSavedShareText")).startsWith(QStringLiteral("(-")));
    EXPECT_TRUE(isShown(QStringLiteral("resetStatusButton")));
    EXPECT_EQ(textOf(QStringLiteral("primaryButton")), QStringLiteral("Re-compress All"));
    expectEnabled("clearDoneButton", true);
    // Row 0 stands for the others here. The ASSERT guards the two property reads below against a
    // null pill.
    QQuickItem* pill = inRow(0, "savingsPill");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->isVisible());
    EXPECT_TRUE(pill->property("text").toString().startsWith(QLatin1Char('-')));
    screenshots(QStringLiteral("window-done"));

    // Reset returns the finished rows to Ready. With no finished row left, the button has nothing
    // to act on and hides itself.
    clickItem(window, item(QStringLiteral("resetStatusButton")));
    EXPECT_EQ(statusOfRow(0), QStringLiteral("Ready"));
    EXPECT_FALSE(isShown(QStringLiteral("resetStatusButton")));
}

TEST_F(WindowStatesTest, OnlySkippedAndFailed_ChipsAndLabelsButNoSummary)
{
    queueImages({"broken.jpg", "photo.jpg"});
    // This is the name photo.jpg would be written to. It is created after queueing, so it isn't a
    // queue item itself, and with overwriting off on the next line it makes photo.jpg end as
    // skipped.
    makeImage(QStringLiteral("photo-min.jpg"));
    queue->options()->setOverwriteDestination(false);
    runToEnd();
    waitForTable(2);

    EXPECT_EQ(statusOfRow(0), QStringLiteral("Failed"));
    EXPECT_EQ(statusOfRow(1), QStringLiteral("Skipped • Exists"));
    EXPECT_EQ(textOf(QStringLiteral("failedCountText")), QStringLiteral("1 failed"));
    EXPECT_EQ(textOf(QStringLiteral("skippedCountText")), QStringLiteral("1 skipped"));
    EXPECT_FALSE(isShown(QStringLiteral("compressedCountText")));
    EXPECT_FALSE(isShown(QStringLiteral("savingsSummary")));
    // No file was compressed, so there are no savings to report and the hint stays, although the
    // run has finished and can be reset.
    EXPECT_EQ(textOf(QStringLiteral("hintText")), QStringLiteral("Ready. Click 'Compress Start' to process."));
    EXPECT_TRUE(isShown(QStringLiteral("resetStatusButton")));
    screenshots(QStringLiteral("window-skipped-failed"));
}

// Finished rows say when the sidebar no longer holds the settings they were made with; a new run of
// those rows takes the mark away.
TEST_F(WindowStatesTest, ChangedSetting_MarksFinishedRows_RecompressingClearsTheMark)
{
    queueImages({"beach.jpg", "broken.jpg"});
    runToEnd();
    waitForTable(2);
    // False means hidden or not found. The later expectation that the mark is visible proves that
    // the item exists under this name.
    const auto marked = [&](int index) {
        QQuickItem* mark = inRow(index, "outdatedMark");
        return mark && mark->isVisible();
    };
    // The description is what a screen reader gets for the row, so the mark is also checked for
    // users who can't see it.
    const auto description = [&](int index) {
        QAccessibleInterface* rowInterface = QAccessible::queryAccessibleInterface(row(index));
        return rowInterface ? rowInterface->text(QAccessible::Description) : QString();
    };
    ASSERT_EQ(statusOfRow(0), QStringLiteral("Done"));
    // A failed row counts as finished too: both rows have to get the mark, not just the one with a
    // result.
    ASSERT_EQ(statusOfRow(1), QStringLiteral("Failed"));
    for (int index = 0; index < 2; ++index) {
        EXPECT_FALSE(marked(index)) << index;
        EXPECT_FALSE(description(index).contains(QStringLiteral("made with other settings"))) << index;
    }

    // The change is relative to the current quality, so the test holds whatever value the default
    // preset uses.
    queue->options()->setLossyQuality(queue->options()->lossyQuality() - 20);
    for (int index = 0; index < 2; ++index) {
        EXPECT_TRUE(marked(index)) << index;
        EXPECT_TRUE(description(index).endsWith(QStringLiteral(", made with other settings")))
            << description(index).toStdString();
    }
    // The mark is an addition beside the status; the status itself must not change when a setting
    // does.
    EXPECT_EQ(statusOfRow(0), QStringLiteral("Done"));
    screenshots(QStringLiteral("window-other-settings"));

    runToEnd(true);
    for (int index = 0; index < 2; ++index)
        EXPECT_FALSE(marked(index)) << index;
}

// In the smallest window, with the sidebar shown, a row's status is whole and the mark beside it in
// view; the column titles keep their words whole.
TEST_F(WindowStatesTest, MinimumSize_StatusAndOtherSettingsMarkReadable_TitlesWhole)
{
    window->resize(window->minimumSize());
    // A resize goes through the window system and may arrive later, so the geometry is measured
    // after the size has been reached. The numbers also pin the minimum size itself.
    ASSERT_TRUE(waitUntil([&] { return window->width() == 840 && window->height() == 560; }));
    // A photo's smooth shades: no palette reaches the quality asked for below.
    const QString photo = files.filePath(QStringLiteral("IMG_20240612_harbour_at_dusk_panorama.png"));
    test::save(test::photoLike(160, 120), photo.toStdString());
    queue->addURLs({QUrl::fromLocalFile(photo)});
    // Adding is followed by a scan, so the item may appear later. Waiting here makes the photo row
    // 0 before beach.jpg is added as row 1.
    ASSERT_TRUE(waitUntil([&] { return queue->itemCount() == 1 && !queue->isScanning(); }));
    queueImages({"beach.jpg"});
    // A palette must reach at least 99 here, which the photo's shades don't allow, and lossless
    // optimisation is switched off as well. The PNG therefore ends with the long "Quality limit"
    // status this test needs.
    queue->options()->setUseQualityRange(true);
    queue->options()->setMinQuality(99);
    queue->options()->setMaxQuality(100);
    queue->options()->setLosslessOptimisation(false);
    runToEnd();
    waitForTable(2);
    ASSERT_EQ(statusOfRow(0), QStringLiteral("Skipped • Quality limit"));
    // Changing a setting after the run makes both rows outdated, so the mark has to share the
    // narrow cell with the status.
    queue->options()->setLossyQuality(queue->options()->lossyQuality() - 20);
    ASSERT_TRUE(item(QStringLiteral("settingsSidebar"))->isVisible());
    // Qt Quick does layout in the polish step before a frame. Without this wait, the rectangles
    // below could still be those from before the mark appeared.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window));

    const QRectF table = tableList()->mapRectToScene(tableList()->boundingRect());
    for (int index = 0; index < 2; ++index) {
        QQuickItem* cell = inRow(index, "statusCell");
        ASSERT_NE(cell, nullptr);
        // Just the part of the cell inside the table counts, so a label or mark in a cell that
        // runs past the table's edge fails the check.
        const QRectF cellArea = cell->mapRectToScene(cell->boundingRect()).intersected(table);
        QQuickItem* label = inRow(index, "statusBadgeText");
        // Two different failures are covered: an elided label may still fit its cell, and a label
        // with its full text may stick out of it. The first is caught here, the second by the
        // rectangle check.
        EXPECT_FALSE(label->property("truncated").toBool()) << index;
        EXPECT_TRUE(cellArea.contains(label->mapRectToScene(label->boundingRect()))) << statusOfRow(index).toStdString();
        QQuickItem* mark = inRow(index, "outdatedMark");
        ASSERT_TRUE(mark->isVisible()) << index;
        EXPECT_TRUE(cellArea.contains(mark->mapRectToScene(mark->boundingRect()))) << index;
    }
    QQuickItem* header = findItem(tableList(), QStringLiteral("fileTableHeader"));
    ASSERT_NE(header, nullptr);
    test::forEachItem(header, [&](QQuickItem* title) {
        if (title->objectName() != QLatin1String("columnTitle"))
            return;
        // A title that doesn't fit can wrap or be elided. One line and no truncation together rule
        // out both.
        EXPECT_EQ(title->property("lineCount").toInt(), 1) << title->property("text").toString().toStdString();
        EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
    });
    screenshots(QStringLiteral("minimum-size-statuses"));
}

TEST_F(WindowStatesTest, Running_StopButtonFadedRemoveAndLockedSidebar_DeleteRemovesNothing)
{
    // The compressor holds its calls until the test releases them, so the run can't finish while
    // the window is being examined.
    test::ControlledCompressor compressor;
    queue->setCompressor(compressor.compressor());
    queueImages({"a.jpg", "b.jpg", "c.png"});
    waitForTable(3);
    clickRow(0);
    queue->startCompression(false);
    // Workers reach the compressor in any order: wait for a.jpg's own call.
    ASSERT_TRUE(waitUntil([&] { return compressor.release("a.jpg", CompressionResult::failure(Reason::verbatim("test", "Disk full"))); }));
    ASSERT_TRUE(waitUntil([&] { return queue->failedCount() == 1; }));
    // The texts follow the results a few times a second during a run.
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("progressText")) == QStringLiteral("33%"); }));

    EXPECT_EQ(textOf(QStringLiteral("primaryButton")), QStringLiteral("Stop"));
    expectEnabled("primaryButton", true);
    EXPECT_TRUE(isShown(QStringLiteral("progressGroup")));
    // A screen reader reads the bar's value: one file of three done.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(item(QStringLiteral("progressBar")));
    EXPECT_TRUE(bar) << "no interface";
    EXPECT_EQ(bar ? bar->role() : QAccessible::NoRole, QAccessible::ProgressBar);
    QAccessibleValueInterface* barValue = bar ? bar->valueInterface() : nullptr;
    EXPECT_TRUE(barValue) << "no value interface";
    if (barValue) {
        // The accessible value is a fraction of 1, not a percentage: 1/3 here, while the text
        // beside the bar is rounded to 33%.
        EXPECT_NEAR(barValue->currentValue().toDouble(), 1.0 / 3, 1e-9);
        EXPECT_EQ(barValue->maximumValue().toDouble(), 1.0);
    }
    EXPECT_EQ(textOf(QStringLiteral("failedCountText")), QStringLiteral("1 failed"));
    EXPECT_FALSE(isShown(QStringLiteral("resetStatusButton")));
    expectEnabled("clearAllButton", false);
    expectEnabled("addFilesButton", true);
    EXPECT_EQ(statusOfRow(1), QStringLiteral("Compressing..."));

    QQuickItem* remove = inRow(1, "removeRowButton");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->property("helpText").toString(), QStringLiteral("Stop compression before removing items"));
    EXPECT_FALSE(remove->property("available").toBool());
    // The button is not available during a run, so nothing may be removed. The click still selects
    // row 1, which the last step of this test relies on.
    clickItem(window, remove);
    QQuickItem* settings = item(QStringLiteral("settingsContent"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_DOUBLE_EQ(settings->opacity(), 0.65);

    // Key presses go to the item with active focus. Without it, Delete would not reach the table
    // and the unchanged count of 3 would prove nothing.
    tableList()->forceActiveFocus();
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(queue->itemCount(), 3);
    screenshots(QStringLiteral("window-running"));

    clickItem(window, item(QStringLiteral("primaryButton")));
    EXPECT_FALSE(queue->isProcessing());
    // Stop ends the processing state at once, while compressor calls may still be held. Releasing
    // them lets those calls return.
    compressor.releaseAll(CompressionResult::cancelled());
    EXPECT_TRUE(settings->isEnabled());
    // The click on the faded button went to its row, which is now the selection.
    tableList()->forceActiveFocus();
    pressKey(Qt::Key_Delete);
    // The same key that did nothing during the run now removes the selected row 1, b.jpg.
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"a.jpg", "c.png"}));
}

TEST_F(WindowStatesTest, Table_MouseAndKeySelection_ContextMenuWordingAndActions)
{
    queueImages({"one.png", "two.jpg", "three.png", "four.jpg"});
    waitForTable(4);

    clickRow(0);
    clickRow(2, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (std::set<int>{0, 2}));
    QObject* menu = window->findChild<QObject*>(QStringLiteral("fileContextMenu"));
    ASSERT_NE(menu, nullptr);
    // The clicked row is part of the selection, so the selection is kept and the menu speaks of
    // both items.
    clickRow(2, Qt::RightButton);
    // A popup's "opened" turns true after its opening transition has ended, so the entries are in
    // their final place when they are clicked.
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    QQuickItem* reveal = item(QStringLiteral("contextReveal"));
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->property("text").toString(), QStringLiteral("Show 2 Items in File Manager"));
    EXPECT_EQ(textOf(QStringLiteral("contextRemove")), QStringLiteral("Remove 2 Items"));
    EXPECT_FALSE(isShown(QStringLiteral("contextCopyPath")));
    screenshots(QStringLiteral("table-context-menu"));
    clickItem(window, reveal);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(desktopServices.revealed.size(), 1u);
    EXPECT_EQ(desktopServices.revealed.front(),
              (QStringList{files.filePath(QStringLiteral("one.png")), files.filePath(QStringLiteral("three.png"))}));

    // An unselected row alone: singular wording and its path to copy.
    ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    clickRow(1, Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    EXPECT_TRUE(isShown(QStringLiteral("contextCopyPath")));
    screenshots(QStringLiteral("table-context-menu-single"));
    EXPECT_EQ(textOf(QStringLiteral("contextReveal")), QStringLiteral("Show in File Manager"));
    EXPECT_EQ(textOf(QStringLiteral("contextRemove")), QStringLiteral("Remove"));
    clickItem(window, item(QStringLiteral("contextCopyPath")));
    ASSERT_EQ(desktopServices.copiedTexts.size(), 1u);
    EXPECT_EQ(desktopServices.copiedTexts.front(), files.filePath(QStringLiteral("two.jpg")));
    // A right click on an unselected row works on that row alone and leaves the selection as it
    // was, rows 0 and 2.
    EXPECT_EQ(selectedRows(), (std::set<int>{0, 2}));

    // The anchor is still row 2, from the Ctrl click; the right click on row 1 did not move it.
    // The range is therefore rows 1 to 2.
    clickRow(1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::set<int>{1, 2}));
    // The moving end goes from row 1 to row 2 and meets the anchor, so the range shrinks to one
    // row. A plain Down then moves on to row 3.
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::set<int>{2}));
    pressKey(Qt::Key_Down);
    EXPECT_EQ(selectedRows(), (std::set<int>{3}));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (std::set<int>{0, 1, 2, 3}));
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(queue->itemCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return isShown(QStringLiteral("dropZone")); }));
}

TEST_F(WindowStatesTest, Table_HomeEndAndPageKeys_MoveTheCurrentRowAndTheSelection)
{
    queueImages({"r00.png", "r01.png", "r02.png", "r03.png", "r04.png", "r05.png", "r06.png", "r07.png", "r08.png",
                 "r09.png", "r10.png", "r11.png", "r12.png", "r13.png", "r14.png", "r15.png", "r16.png", "r17.png",
                 "r18.png", "r19.png", "r20.png", "r21.png", "r22.png", "r23.png", "r24.png", "r25.png"});
    // Only the rows in view have delegates.
    ASSERT_TRUE(waitUntil([&] { return tableList() && tableList()->property("count").toInt() == 26 && row(0); }));
    clickRow(0);
    QQuickItem* list = tableList();
    const auto currentRow = [&] { return list->property("currentIndex").toInt(); };
    // A page is less than the table and more than one row; the row it lands on is in view.
    const auto expectInView = [&](int rowIndex) {
        QQuickItem* shown = row(rowIndex);
        ASSERT_NE(shown, nullptr) << rowIndex;
        const QRectF inList = shown->mapRectToItem(list, shown->boundingRect());
        EXPECT_GE(inList.top(), 0) << rowIndex;
        EXPECT_LE(inList.bottom(), list->height()) << rowIndex;
    };

    pressKey(Qt::Key_PageDown);
    // The page length depends on the sizes of table and rows, so it is measured and reused below.
    // If it were 10, PageDown from row 0 would reach row 10 and PageUp from row 25 row 15.
    const int page = currentRow();
    EXPECT_GT(page, 1);
    EXPECT_LT(page, 25);
    EXPECT_EQ(selectedRows(), (std::set<int>{page}));
    pressKey(Qt::Key_End);
    EXPECT_EQ(currentRow(), 25);
    EXPECT_EQ(selectedRows(), (std::set<int>{25}));
    // The last row had no delegate at the start; the view builds it after scrolling, which may
    // take a moment.
    ASSERT_TRUE(waitUntil([&] { return row(25) != nullptr; }));
    expectInView(25);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(currentRow(), 25 - page);
    pressKey(Qt::Key_Home);
    EXPECT_EQ(currentRow(), 0);
    expectInView(0);
    // With Shift the range from the anchor grows, as with the arrows.
    pressKey(Qt::Key_PageDown, Qt::ShiftModifier);
    // Home left the anchor at row 0, so the expected range is 0 to page inclusive, page + 1 rows.
    std::set<int> range;
    for (int index = 0; index <= page; ++index)
        range.insert(index);
    EXPECT_EQ(selectedRows(), range);
    pressKey(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::set<int>{0}));
    // The anchor is still row 0, so the range covers all 26 rows, including those without a
    // delegate.
    pressKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows().size(), 26u);
}

TEST_F(WindowStatesTest, Table_RevealDoubleClickAndEyeButton)
{
    queueImages({"one.png", "two.jpg"});
    waitForTable(2);
    clickItem(window, inRow(0, "revealRowButton"));
    ASSERT_EQ(desktopServices.revealed.size(), 1u);
    EXPECT_EQ(desktopServices.revealed.front(), QStringList{files.filePath(QStringLiteral("one.png"))});

    QQuickItem* first = row(0);
    // The point is the same one clickRow uses, so the double click lands on the row and not on one
    // of its buttons.
    QTest::mouseDClick(window, Qt::LeftButton, {}, first->mapToScene(QPointF(120, first->height() / 2)).toPoint());
    EXPECT_EQ(windowModel.previewItemId(), idOfRow(0));

    // The preview sheet opened over the window; once it has gone, the eye button of another row.
    windowModel.clearPreviewItem();
    ASSERT_TRUE(waitUntil([&] {
        // The click is repeated within the wait because a sheet that is still closing can swallow
        // it. The loop ends when the second row's id arrives.
        clickItem(window, inRow(1, "previewRowButton"));
        return windowModel.previewItemId() == idOfRow(1);
    }));
}

TEST_F(WindowStatesTest, Accessibility_DisabledButtonsReportedDisabled_PressActsOnEnabledOnes)
{
    QAccessibleInterface* clearDone = QAccessible::queryAccessibleInterface(item(QStringLiteral("clearDoneButton")));
    ASSERT_NE(clearDone, nullptr);
    EXPECT_TRUE(clearDone->state().disabled);
    EXPECT_EQ(clearDone->text(QAccessible::Name), QStringLiteral("Clear Done"));
    EXPECT_EQ(clearDone->text(QAccessible::Description), QStringLiteral("Remove finished items"));

    QAccessibleInterface* settings = QAccessible::queryAccessibleInterface(item(QStringLiteral("settingsButton")));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->state().disabled);
    ASSERT_NE(settings->actionInterface(), nullptr);
    // The same action toggles the sidebar: the first press hides it, the second brings it back.
    settings->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(windowModel.showSidebar());
    settings->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(windowModel.showSidebar());

    // A switch toggles through the same action.
    QAccessibleInterface* dithering = QAccessible::queryAccessibleInterface(item(QStringLiteral("ditheringSwitch")));
    ASSERT_NE(dithering, nullptr);
    dithering->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(queue->options()->dithering());
    // Changing a single option by hand leaves the preset, so the choice becomes Custom.
    EXPECT_EQ(queue->options()->preset(), CompressionOptionsModel::PresetChoice::Custom);

    queueImages({"one.png"});
    waitForTable(1);
    QAccessibleInterface* rowInterface = QAccessible::queryAccessibleInterface(row(0));
    ASSERT_NE(rowInterface, nullptr);
    EXPECT_EQ(rowInterface->role(), QAccessible::ListItem);
    EXPECT_EQ(rowInterface->text(QAccessible::Name), QStringLiteral("one.png"));
    EXPECT_FALSE(rowInterface->state().selected);
    clickRow(0);
    // The interface obtained before the click is read again, so its state must follow the
    // selection live.
    EXPECT_TRUE(rowInterface->state().selected);
}

} // namespace
} // namespace ostrel
