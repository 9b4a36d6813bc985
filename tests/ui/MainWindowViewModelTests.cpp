/*
 * Checks the texts, button states and change announcements that a MainWindowViewModel derives from
 * a CompressionQueue. The tests fill the fixture's queue with image files, drive it directly or
 * through the window's primary action, and then read the window's getters. Where a running state
 * has to be examined, a ControlledCompressor replaces the real one and holds its calls until the
 * test releases them. Results reach the queue some time after a run starts, so waitUntil comes
 * before any check that depends on them.
 */
#include "QueueFixture.h"
#include "QuickTestSupport.h"

#include "../queue/StandInCompressors.h"
#include "ui/MainWindowViewModel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::waitUntil;
using Action = MainWindowViewModel::PrimaryAction;

class MainWindowViewModelTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        // gtest calls just the most derived SetUp, so the base's has to be called from here. The
        // fixture keeps ownership of the queue and the window gets a plain pointer.
        QueueFixture::SetUp();
        window.setQueue(queue.get());
    }

    // As a member of the derived class, the window is destroyed before the queue that QueueFixture
    // owns.
    MainWindowViewModel window;
};

TEST_F(MainWindowViewModelTest, EmptyQueue_HintAndNothingToStartOrClear)
{
    EXPECT_EQ(window.imageCountText(), QStringLiteral("0 images"));
    EXPECT_EQ(window.hintText(), QStringLiteral("Ready to compress. Drag PNG, JPG, HEIC or folders into the window."));
    EXPECT_FALSE(window.showsSavingsSummary());
    EXPECT_EQ(window.primaryAction(), Action::Start);
    EXPECT_EQ(window.primaryTitle(), QStringLiteral("Compress Start"));
    EXPECT_FALSE(window.primaryEnabled());
    EXPECT_FALSE(window.canClearAll());
    EXPECT_FALSE(window.canClearDone());
    EXPECT_FALSE(window.canResetStatus());

    // The call goes straight to the model, past the button's disabled state, and must still start
    // no run.
    window.triggerPrimary();
    EXPECT_FALSE(queue->isProcessing());
}

TEST_F(MainWindowViewModelTest, QueuedImages_ReadyHintNoChipsAndStartEnabled)
{
    // Queued one at a time to see the count text change from the singular at 1 to the plural at 2.
    queueImages({"one.jpg"});
    EXPECT_EQ(window.imageCountText(), QStringLiteral("1 image"));
    queueImages({"two.png"});
    EXPECT_EQ(window.imageCountText(), QStringLiteral("2 images"));
    EXPECT_EQ(window.hintText(), QStringLiteral("Ready. Click 'Compress Start' to process."));
    // A count of zero gives an empty text, not "0 compressed".
    EXPECT_TRUE(window.compressedCountText().isEmpty());
    EXPECT_TRUE(window.skippedCountText().isEmpty());
    EXPECT_TRUE(window.failedCountText().isEmpty());
    EXPECT_FALSE(window.canResetStatus());
    EXPECT_TRUE(window.primaryEnabled());
    EXPECT_EQ(window.primaryHelpText(), QStringLiteral("Start compression (Ctrl+Return)"));
    EXPECT_TRUE(window.canClearAll());
    EXPECT_FALSE(window.canClearDone());

    // Settings that cannot run are no "Ready": the hint says what to fix until it is fixed.
    queue->options()->setResizeMode(CompressionOptionsModel::ResizeChoice::Percent);
    // 0 lies just below the accepted range of 1 to 100, so the ready text gives way at once; 50
    // brings it back with no other step.
    queue->options()->setResizePercent(0);
    EXPECT_EQ(window.hintText(), QStringLiteral("Resize: the scale must be a whole percentage from 1 to 100."));
    queue->options()->setResizePercent(50);
    EXPECT_EQ(window.hintText(), QStringLiteral("Ready. Click 'Compress Start' to process."));
}

TEST_F(MainWindowViewModelTest, RealRun_StartToDone_SummaryAndReCompressAll)
{
    queueImages({"one.jpg", "two.png", "three.jpg"});
    window.triggerPrimary();
    // The run has begun by the time triggerPrimary returns, but its results come in later: the
    // start is asserted directly, the end is waited for.
    ASSERT_TRUE(queue->isProcessing());
    EXPECT_EQ(window.primaryAction(), Action::Stop);
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));

    // The summary checks below need three successes, so the test stops here otherwise and prints
    // the first two rows' status texts as a clue.
    ASSERT_EQ(queue->completedCount(), 3) << queue->items()[0].status.text() << queue->items()[1].status.text();
    EXPECT_EQ(window.compressedCountText(), QStringLiteral("3 compressed"));
    EXPECT_TRUE(window.showsSavingsSummary());
    // The encoded sizes are not known in advance, so the expected texts are built from the queue's
    // own totals. The share keeps one decimal: 42.34 would read "(-42.3%)".
    EXPECT_EQ(window.savedText(), QString::fromStdString(CompressionItem::formatBytes(queue->totalSavingsBytes())));
    EXPECT_EQ(window.savedShareText(), QString::asprintf("(-%.1f%%)", queue->overallSavingsPercentage()));
    EXPECT_EQ(window.originalToNewText(),
              QString::fromStdString(CompressionItem::formatBytes(queue->totalOriginalBytes()) + " → "
                                     + CompressionItem::formatBytes(queue->totalCompressedBytes())));
    EXPECT_EQ(window.progressText(), QStringLiteral("100%"));
    EXPECT_TRUE(window.canResetStatus());
    EXPECT_TRUE(window.canClearDone());

    EXPECT_EQ(window.primaryAction(), Action::RecompressAll);
    EXPECT_EQ(window.primaryTitle(), QStringLiteral("Re-compress All"));
    EXPECT_EQ(window.primarySymbol(), QStringLiteral("arrow.clockwise"));
    EXPECT_EQ(window.primaryHelpText(), QStringLiteral("Reset and re-compress all files (Ctrl+Return)"));
    // The same trigger now has to run finished rows again. Asserting that processing started
    // matters, because the final count of 3 would also hold if nothing had happened.
    window.triggerPrimary();
    ASSERT_TRUE(queue->isProcessing());
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(queue->completedCount(), 3);
}

TEST_F(MainWindowViewModelTest, OnlySkippedAndFailed_ChipsAndResetButTheHintStays)
{
    // broken.jpg holds text that no decoder accepts, so it fails; photo.jpg is a proper image and
    // ends up skipped because of its output.
    queueImages({"broken.jpg", "photo.jpg"});
    // The output of photo.jpg already exists and may not be replaced.
    makeImage(QStringLiteral("photo-min.jpg"));
    // This is a local copy: clearing the flag takes effect when setValue hands the whole set back,
    // which has to happen before the run.
    CompressionOptions options = queue->options()->value();
    options.overwriteDestination = false;
    queue->options()->setValue(options);
    runToEnd();

    EXPECT_EQ(window.failedCountText(), QStringLiteral("1 failed"));
    EXPECT_EQ(window.skippedCountText(), QStringLiteral("1 skipped"));
    EXPECT_TRUE(window.compressedCountText().isEmpty());
    // Without a compressed file there are no savings to sum up, so the hint keeps its place.
    EXPECT_FALSE(window.showsSavingsSummary());
    EXPECT_EQ(window.hintText(), QStringLiteral("Ready. Click 'Compress Start' to process."));
    EXPECT_TRUE(window.canResetStatus());
    EXPECT_FALSE(window.canClearDone());
    // Skipped and failed rows are still pending: the button offers to try them again.
    EXPECT_EQ(window.primaryAction(), Action::Start);
    EXPECT_TRUE(window.primaryEnabled());
}

TEST_F(MainWindowViewModelTest, Running_StopFormNoResetAndTruncatedPercent)
{
    test::ControlledCompressor compressor;
    queue->setCompressor(compressor.compressor());
    queueImages({"a.jpg", "b.jpg", "c.jpg"});

    queue->startCompression(false);
    // Workers reach the compressor in any order: wait for a.jpg's own call.
    ASSERT_TRUE(waitUntil([&] { return compressor.release("a.jpg", CompressionResult::failure(Reason::verbatim("test", "Disk full"))); }));
    // The release only ends the compressor's call; the queue counts the failure later, so the
    // count needs a wait of its own.
    ASSERT_TRUE(waitUntil([&] { return queue->failedCount() == 1; }));

    EXPECT_EQ(window.primaryAction(), Action::Stop);
    EXPECT_EQ(window.primaryTitle(), QStringLiteral("Stop"));
    EXPECT_EQ(window.primarySymbol(), QStringLiteral("stop.fill"));
    EXPECT_EQ(window.primaryHelpText(), QStringLiteral("Stop compression (Ctrl+.)"));
    EXPECT_TRUE(window.primaryEnabled());
    EXPECT_EQ(window.failedCountText(), QStringLiteral("1 failed"));
    // A failed row allows a reset once the run is over, but not while other files are still being
    // processed.
    EXPECT_FALSE(window.canResetStatus());
    EXPECT_FALSE(window.canClearAll());
    // One of three: 33.3 % shows as 33 %.
    EXPECT_EQ(window.progressText(), QStringLiteral("33%"));

    // Stopping takes effect at once, although the calls for the other files may still be held
    // inside the compressor.
    window.triggerPrimary();
    EXPECT_FALSE(queue->isProcessing());
    EXPECT_EQ(window.primaryAction(), Action::Start);
    // Lets the held calls end, so that the queue's workers can be joined when the fixture goes.
    compressor.releaseAll(CompressionResult::cancelled());
}

TEST_F(MainWindowViewModelTest, Running_ABurstOfResultsIsAnnouncedOnceOnTheNextTick_TheEndAtOnceWithTheFinalState)
{
    test::ControlledCompressor compressor;
    queue->setCompressor(compressor.compressor());
    queueImages({"a.jpg", "b.jpg"});
    int announcements = 0;
    QString lastAnnounced;
    // Records what the getters return at the moment of the signal, as a listener would see it, so
    // an announcement sent before the state is up to date shows up as a stale text.
    QObject::connect(&window, &MainWindowViewModel::changed, [&] {
        ++announcements;
        lastAnnounced = window.progressText() + QLatin1Char(' ') + window.failedCountText();
    });
    QString announcedAtTheEnd;
    // Qt calls directly connected slots in the order of connection, and this one is connected
    // after setQueue. At the end of the run the window must therefore have announced its final
    // state already; an announcement left to a later tick would leave an older text here.
    QObject::connect(queue.get(), &CompressionQueue::isProcessingChanged, [&] {
        if (!queue->isProcessing())
            announcedAtTheEnd = lastAnnounced;
    });
    queue->startCompression(false);
    ASSERT_TRUE(queue->isProcessing());
    // Both files held inside the compressor: the run changes nothing more until they are released,
    // once what the workers posted before their calls is delivered.
    ASSERT_TRUE(waitUntil([&] { return compressor.callCount() == 2; }));
    QCoreApplication::processEvents();

    // No event loop turns in between, as when many small files finish together.
    announcements = 0;
    // Twenty rounds of two signals make 40 notifications, which must shrink to a single
    // announcement.
    for (int result = 0; result < 20; ++result) {
        Q_EMIT queue->statisticsChanged();
        Q_EMIT queue->progressChanged();
    }
    // Held for the redraw tick that the rows and spinners wait for too.
    EXPECT_EQ(announcements, 0);
    ASSERT_TRUE(waitUntil([&] { return announcements > 0; }));
    EXPECT_EQ(announcements, 1);

    // Both calls are known to be held, so each release must succeed at the first try, without a
    // wait.
    ASSERT_TRUE(compressor.release("a.jpg", CompressionResult::failure(Reason::verbatim("test", "Disk full"))));
    ASSERT_TRUE(compressor.release("b.jpg", CompressionResult::failure(Reason::verbatim("test", "Disk full"))));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    // Failed files count as processed: 2 of 2 gives 100%.
    EXPECT_EQ(announcedAtTheEnd, QStringLiteral("100% 2 failed"));
}

} // namespace
} // namespace ostrel
