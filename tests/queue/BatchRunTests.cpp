/*
 * Checks how a run is scheduled: how many files are in flight, which rows a start takes, and what
 * a cancel or the queue's destruction leaves behind. Most tests use a compressor that holds each
 * call until the test releases it. Starting a run hands files to workers, the gate records their
 * calls, and a released result comes back to the queue as a queued call, which updates the row and
 * starts the next file. So a test waits until a call is recorded before it releases it, and a
 * result counts only after the event loop has run.
 */
#include "QueueTestSupport.h"
#include "StandInCompressors.h"

#include <QEvent>
#include <QSignalSpy>

#include <algorithm>

namespace ostrel::test {
namespace {

// Counts the queued calls delivered to any object of the application; every worker result arrives
// as one.
class DeliveredCalls : public QObject {
public:
    // A filter on the application object sees the events of all objects in its thread, so the
    // application must exist first. It removes itself when this object is destroyed.
    DeliveredCalls() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::MetaCall ? 1 : 0;
        // False lets the event go on to its receiver. True would swallow the workers' results, and
        // the queue would never see them.
        return false;
    }
    int count = 0;
};

class BatchRunTest : public QueueTest {
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        queue->setCompressor(gate.compressor());
        QObject::connect(queue.get(), &CompressionQueue::compressionFinished, [this] { ++soundPlays; });
        // The function reads the member when it is called, so a test can change the core count
        // between two runs by assigning to cores.
        queue->setProcessorCount([this] { return cores; });
    }

    void TearDown() override
    {
        // Workers still held by the gate have to be let go before the base tears down, because the
        // queue waits for its workers when it is destroyed.
        gate.releaseAll(CompressionResult::failure(Reason::verbatim("test", "test over")));
        QueueTest::TearDown();
    }

    // Adds the files one at a time and waits for each, so the rows stand in the order of the
    // numbers; several tests count on img0 being started first. Each file has 1000 bytes.
    std::vector<std::string> queueFiles(int count, const std::string& prefix = "img")
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(prefix + std::to_string(i) + ".jpg");
            addAndWait({writeFile(root / names.back(), 1000)});
        }
        return names;
    }

    int rowsWithStatus(ItemStatus::Kind kind) const
    {
        return static_cast<int>(std::count_if(queue->items().begin(), queue->items().end(),
                                              [&](const CompressionItem& item) { return item.status.is(kind); }));
    }

    const CompressionItem& row(const std::string& fileName) const
    {
        // The name has to be in the list, since the search result is dereferenced without a check.
        // The reference points into the queue's list.
        return *std::find_if(queue->items().begin(), queue->items().end(),
                             [&](const CompressionItem& item) { return item.fileName == fileName; });
    }

    void releaseAndWaitForRow(const std::string& fileName, const CompressionResult& result, int lossyQuality = -1)
    {
        // Releasing fails until a worker has made the call for this file, hence the repeated
        // attempt. A lossy quality other than -1 picks the call made with that value, which tells
        // two runs over the same file apart.
        ASSERT_TRUE(waitUntil([&] { return gate.release(fileName, result, lossyQuality); })) << fileName;
        // The released result still has to travel through the event loop; the row leaves the
        // processing state only when it has arrived.
        ASSERT_TRUE(waitUntil([&] { return !row(fileName).status.is(ItemStatus::Kind::processing); })) << fileName;
    }

    ControlledCompressor gate;
    // Runs that ended without a cancel: each plays the completion sound.
    int soundPlays = 0;
    int cores = 8;
};

TEST_F(BatchRunTest, Run_TenRowsOnEightCores_FourInFlightAndProgressInCompletionOrder)
{
    const auto names = queueFiles(10);
    std::vector<double> progressValues;
    // Connected before the start. Progress is already 0 then, so the start reports no change and
    // the first value collected is 0.1.
    QObject::connect(queue.get(), &CompressionQueue::progressChanged,
                     [&] { progressValues.push_back(queue->progress()); });

    queue->startCompression(false);
    EXPECT_TRUE(queue->isProcessing());
    // Checked right after the start, with no waiting: the rows are marked at once, and eight cores
    // still allow only four files.
    EXPECT_EQ(rowsWithStatus(ItemStatus::Kind::processing), 4);
    CompressionOptions edited = queue->options()->value();
    edited.lossyQuality = 12;
    queue->options()->setValue(edited); // locked: a later run's business

    // Finish files out of list order: always the most recently started one still running.
    for (int finished = 0; finished < 10; ++finished) {
        // After n results n + 4 calls must have been made, but never more than the ten files: 7
        // after three results, 10 from the sixth on.
        ASSERT_TRUE(waitUntil([&] { return gate.callCount() == std::min(finished + 4, 10); }));
        const auto calls = gate.calls();
        // Searching from the back finds the latest call not yet released, so progress cannot
        // depend on files finishing in list order.
        const auto running =
            std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) { return !call.released; });
        releaseAndWaitForRow(running->fileName, CompressionResult::success(400, root / ("out-" + running->fileName)));
        EXPECT_LE(rowsWithStatus(ItemStatus::Kind::processing), 4);
    }

    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(gate.maxInFlight(), 4);
    EXPECT_EQ(progressValues, (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
    EXPECT_EQ(soundPlays, 1);
    for (const auto& call : gate.calls())
        EXPECT_EQ(call.lossyQuality, 78) << "every file uses the options taken at the start";
    const CompressionItem& first = row(names[0]);
    EXPECT_EQ(first.status, ItemStatus::completed());
    EXPECT_EQ(first.compressedSize, 400);
    EXPECT_EQ(first.destinationURL, root / ("out-" + names[0]));
    // Ten files went from 1000 to 400 bytes, which saves 10 * 600.
    EXPECT_EQ(queue->totalSavingsBytes(), 6000);
}

TEST_F(BatchRunTest, Run_FilesInFlight_FollowTheCoresThisProcessMayUse)
{
    queueFiles(6);
    // Pairs of available cores and files expected in flight. A count of 0 still has to start one
    // file, or the run would never end, and 64 cores are held at four.
    for (auto [available, expected] : {std::pair{0, 1}, {1, 1}, {3, 3}, {64, 4}}) {
        SCOPED_TRACE(available);
        cores = available;
        // The gate keeps counting over all four runs, so each round measures from here.
        const int callsBefore = gate.callCount();
        // Forced, so that all six rows are taken in each round whatever state the round before
        // left them in.
        queue->startCompression(true);
        EXPECT_EQ(rowsWithStatus(ItemStatus::Kind::processing), expected);
        for (int finished = 0; finished < 6; ++finished) {
            // Each result starts exactly one more file until none is left.
            ASSERT_TRUE(waitUntil([&] { return gate.callCount() - callsBefore == std::min(finished + expected, 6); }));
            const auto calls = gate.calls();
            const auto waiting =
                std::find_if(calls.begin(), calls.end(), [](const auto& call) { return !call.released; });
            releaseAndWaitForRow(waiting->fileName, CompressionResult::skipped(SkipKind::alreadyOptimal));
            EXPECT_LE(rowsWithStatus(ItemStatus::Kind::processing), expected);
        }
        ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    }
    EXPECT_EQ(gate.maxInFlight(), 4);
    EXPECT_EQ(soundPlays, 4);
}

TEST_F(BatchRunTest, Start_AfterARun_ChoosesRowsByStatusOrForce)
{
    // The first run needs no gate: this compressor answers by file name and leaves three rows
    // completed and one failed.
    queue->setCompressor(resultByFileName);
    for (const char* name : {"done1.png", "done2.png", "done3.png", "fail.png"})
        addAndWait({writeFile(root / name, 1000)});
    queue->startCompression(false);
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    ASSERT_EQ(queue->failedCount(), 1);

    queue->setCompressor(gate.compressor());
    QSignalSpy progress(queue.get(), &CompressionQueue::progressChanged);
    // With a failed row among completed ones, a normal start takes only the failed one, so the
    // gate sees a single call.
    queue->startCompression(false);
    EXPECT_EQ(row("done1.png").compressedSize, 500) << "completed rows keep their results";
    EXPECT_EQ(row("fail.png").status, ItemStatus::processing(0));
    EXPECT_EQ(row("fail.png").errorMessage, std::nullopt);
    releaseAndWaitForRow("fail.png", CompressionResult::success(10, root / "out.png"));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(gate.callCount(), 1);
    EXPECT_EQ(progress.count(), 2) << "0 at the start, then 1.0 in one step";
    EXPECT_DOUBLE_EQ(queue->progress(), 1.0);

    // Every row completed: a normal start compresses everything again, like a forced one.
    queue->startCompression(false);
    EXPECT_EQ(rowsWithStatus(ItemStatus::Kind::processing), 4);
    // A row taken again loses its old result at the start, not only when the new one arrives.
    EXPECT_EQ(row("done1.png").compressedSize, std::nullopt);
    for (const char* name : {"done1.png", "done2.png", "done3.png", "fail.png"})
        releaseAndWaitForRow(name, CompressionResult::failure(Reason::verbatim("test", "Disk full")));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(queue->failedCount(), 4);
    EXPECT_EQ(row("fail.png").status, ItemStatus::failed(Reason::verbatim("test", "Disk full")));
}

TEST_F(BatchRunTest, Start_WhenItCannotRun_ChangesNothing)
{
    queue->startCompression(false);
    EXPECT_FALSE(queue->isProcessing()) << "empty queue";
    // An empty queue is ignored silently, while the missing folder below has to be reported.
    EXPECT_TRUE(alerts.empty());

    queueFiles(2);
    CompressionOptions options = queue->options()->value();
    options.folderMode = DestinationFolderMode::customFolder;
    options.customFolderPath = (root / "no such folder").string();
    queue->options()->setValue(options);
    // A copy of the rows, so that a refused start can be shown to have changed none of them.
    const auto before = queue->items();
    queue->startCompression(false);
    EXPECT_FALSE(queue->isProcessing());
    EXPECT_EQ(
        alerts,
        std::vector<QString>{QStringLiteral("The selected custom output folder does not exist or is not a folder.")});
    EXPECT_EQ(queue->items(), before);

    // Back to the defaults, which name no custom folder, so the same queue can now run.
    queue->options()->setValue(CompressionOptions());
    queue->startCompression(false);
    ASSERT_TRUE(queue->isProcessing());
    queue->startCompression(true); // already running
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 2; }));
    // Gives a wrongly started second run the chance to show itself; without it the count could be
    // right merely because nothing had been processed yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(gate.callCount(), 2);
}

TEST_F(BatchRunTest, ListOperations_DuringARun_RefuseButIntakeAddsReadyRows)
{
    queueFiles(2);
    // One core keeps the second file waiting, so the refused operations meet both a processing row
    // and a ready one.
    cores = 1;
    queue->setCompressor(gate.compressor());
    queue->startCompression(false);
    const auto before = queue->items();

    queue->removeItems({before[0].id});
    queue->clearAll();
    queue->clearCompleted();
    queue->resetAllStatuses();
    EXPECT_EQ(queue->items(), before);

    // Adding waits for the scan to end, which shows that intake goes on during a run.
    addAndWait({writeFile(root / "late.png", 10)});
    EXPECT_EQ(queue->itemCount(), 3);
    releaseAndWaitForRow("img0.jpg", CompressionResult::success(1, root / "o0"));
    releaseAndWaitForRow("img1.jpg", CompressionResult::success(1, root / "o1"));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(row("late.png").status, ItemStatus::ready()) << "not part of the running batch";
    EXPECT_EQ(gate.callCount(), 2);
}

TEST_F(BatchRunTest, Cancel_WithFilesInFlight_RowsReadyUntilAFileTurnsOutWritten)
{
    queueFiles(4);
    cores = 2;
    DeliveredCalls delivered;
    QSignalSpy settled(queue.get(), &CompressionQueue::cancelledFilesSettled);
    queue->startCompression(false);
    releaseAndWaitForRow("img0.jpg", CompressionResult::success(100, root / "out0.jpg"));
    // The third call means that img0's place has gone to img2: img1 and img2 are now in flight and
    // img3 was never started.
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 3; }));

    queue->cancelCompression();

    EXPECT_FALSE(queue->isProcessing());
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);
    EXPECT_EQ(rowsWithStatus(ItemStatus::Kind::processing), 0);
    EXPECT_EQ(row("img0.jpg").status, ItemStatus::completed()) << "finished rows keep their results";
    EXPECT_TRUE(queue->hasCancelledFilesInFlight());

    // The two files in flight finish anyway, after the cancel: one was written before the cancel
    // reached it, the other failed because of it.
    const int deliveredBefore = delivered.count;
    ASSERT_TRUE(gate.release("img1.jpg", CompressionResult::success(1, root / "late1.jpg")));
    ASSERT_TRUE(gate.release("img2.jpg", CompressionResult::failure(Reason::verbatim("test", "late"))));
    ASSERT_TRUE(waitUntil([&] { return delivered.count == deliveredBefore + 2; }));

    EXPECT_EQ(row("img1.jpg").status, ItemStatus::completed()) << "its result is on disk";
    EXPECT_EQ(row("img1.jpg").destinationURL, root / "late1.jpg");
    for (const char* name : {"img2.jpg", "img3.jpg"})
        EXPECT_EQ(row(name).status, ItemStatus::ready()) << name;
    EXPECT_FALSE(queue->hasCancelledFilesInFlight());
    // One signal for both files, sent when the last of them is in and not once for each.
    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(gate.callCount(), 3) << "nothing new started";
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);
    // A cancelled run does not report that it finished, even though one of its files was completed
    // afterwards.
    EXPECT_EQ(soundPlays, 0);
}

TEST_F(BatchRunTest, CancelThenRestart_FilesStillInFlightStayOutOfTheNewRun)
{
    queueFiles(3);
    cores = 2;
    queue->startCompression(false);
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 2; }));
    queue->cancelCompression();
    CompressionOptions second = queue->options()->value();
    second.lossyQuality = 50; // tells the second run's calls from the first's
    queue->options()->setValue(second);
    cores = 3; // room for one file beside the two still winding down
    queue->startCompression(false);
    // Three places less the two still held leave one. The new run passes over the two busy files
    // and starts img2.
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(gate.callCount(), 3) << "img0 and img1 are still being compressed by the first run";
    EXPECT_EQ(gate.calls().back().fileName, "img2.jpg");

    // The quality of 78 addresses the first run's call, as 50 does the second's.
    ASSERT_TRUE(gate.release("img0.jpg", CompressionResult::success(1, root / "old.jpg"), 78));
    ASSERT_TRUE(waitUntil([&] { return row("img0.jpg").status.is(ItemStatus::Kind::completed); }));
    EXPECT_TRUE(queue->isProcessing()) << "the old run's results are not the new run's end";
    EXPECT_EQ(row("img0.jpg").destinationURL, root / "old.jpg");
    // The late result completes its row but adds nothing to the progress of the new run.
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);

    releaseAndWaitForRow("img2.jpg", CompressionResult::success(250, root / "new.jpg"), 50);
    // The new run ends although img1 is still held by the old one, so it does not wait for files
    // it never took.
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_EQ(row("img2.jpg").destinationURL, root / "new.jpg");
    EXPECT_EQ(soundPlays, 1);
    // A file that did stop puts its row back to ready, in contrast to img0, whose result was
    // written.
    ASSERT_TRUE(gate.release("img1.jpg", CompressionResult::cancelled(), 78));
    ASSERT_TRUE(waitUntil([&] { return !queue->hasCancelledFilesInFlight(); }));
    EXPECT_EQ(row("img1.jpg").status, ItemStatus::ready());
}

TEST_F(BatchRunTest, CancelThenRestart_FilesInFlightAndWindingDownNeverExceedTheLimit)
{
    queueFiles(4);
    cores = 2;
    queue->startCompression(false);
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 2; }));
    queue->cancelCompression();
    // The new run is active at once but has no free place, so it must wait and not end for lack of
    // work.
    queue->startCompression(false);
    ASSERT_TRUE(queue->isProcessing());
    QCoreApplication::processEvents();
    EXPECT_EQ(gate.callCount(), 2) << "both slots are still held by the cancelled files";

    // Each released file frees one place: the third call follows img0 and the fourth img1. The two
    // released files are not started again by this run.
    for (const auto& [windingDown, startedNext] : {std::pair{"img0.jpg", 3}, {"img1.jpg", 4}}) {
        ASSERT_TRUE(gate.release(windingDown, CompressionResult::cancelled()));
        ASSERT_TRUE(waitUntil([&] { return gate.callCount() == startedNext; })) << windingDown;
    }
    EXPECT_EQ(gate.calls()[2].fileName, "img2.jpg");
    releaseAndWaitForRow("img2.jpg", CompressionResult::success(1, root / "o2.jpg"));
    releaseAndWaitForRow("img3.jpg", CompressionResult::success(1, root / "o3.jpg"));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    // Over both runs together there were never more than two calls at a time, cancelled ones
    // included.
    EXPECT_EQ(gate.maxInFlight(), 2);
    EXPECT_EQ(row("img0.jpg").status, ItemStatus::ready()) << "cancelled before it was written";
    EXPECT_EQ(soundPlays, 1);
}

TEST_F(BatchRunTest, CancelledResultWithoutCancel_RowBackToReadyAndNotCounted)
{
    queueFiles(2);
    cores = 2;
    queue->startCompression(false);
    // The compressor reports a cancelled file although nobody cancelled the run. The row goes back
    // to ready, and progress stays at 0.
    releaseAndWaitForRow("img0.jpg", CompressionResult::cancelled());
    EXPECT_EQ(row("img0.jpg").status, ItemStatus::ready());
    EXPECT_DOUBLE_EQ(queue->progress(), 0.0);

    releaseAndWaitForRow("img1.jpg", CompressionResult::success(1, root / "o.jpg"));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    // The run ends after img1 without trying img0 again, which would have been a third call.
    EXPECT_EQ(gate.callCount(), 2);
}

TEST_F(BatchRunTest, Options_DuringARun_LockedAndEditsRefused)
{
    queueFiles(1);
    queue->startCompression(false);
    ASSERT_TRUE(queue->options()->isLocked());
    const CompressionOptions before = queue->options()->value();

    // These setters are the ones the controls use. They have to refuse by themselves while the
    // options are locked, leaving the value exactly as it was.
    queue->options()->setLossyQuality(20);
    queue->options()->setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
    queue->options()->setPreset(CompressionOptionsModel::PresetChoice::MaxCompression);
    EXPECT_EQ(queue->options()->value(), before) << "nothing changed while the run was active";

    releaseAndWaitForRow("img0.jpg", CompressionResult::success(1, root / "o.jpg"));
    ASSERT_TRUE(waitUntil([&] { return !queue->isProcessing(); }));
    EXPECT_FALSE(queue->options()->isLocked());
    // The same call as during the run, now accepted: the lock went with the end of the run.
    queue->options()->setLossyQuality(20);
    EXPECT_EQ(queue->options()->lossyQuality(), 20);
}

// Without the fixture, because the queue has to be destroyed in the middle of the test.
TEST(BatchRunLifetimeTest, Destroy_DuringARunAndAScan_StopsTheWorkersAndDropsTheirResults)
{
    QTemporaryDir scratch;
    const fs::path root(scratch.path().toStdString());
    // Declared before the queue and so destroyed after it, as the workers use the gate until they
    // end. With honourStop set, a held call returns when its run is stopped; otherwise nobody
    // would release it.
    ControlledCompressor gate(/*honourStop=*/true);
    auto queue = std::make_unique<CompressionQueue>();
    queue->setCompressor(gate.compressor());
    queue->setProcessorCount([] { return 4; });
    for (int i = 0; i < 3; ++i)
        queue->addURLs(std::vector<fs::path>{writeFile(root / ("f" + std::to_string(i) + ".png"))});
    ASSERT_TRUE(waitUntil([&] { return queue->itemCount() == 3; }));
    queue->startCompression(false);
    ASSERT_TRUE(waitUntil([&] { return gate.callCount() == 3; }));
    // Enough files that the scan is still going on when the queue is destroyed, which the check on
    // isScanning() makes sure of.
    for (int i = 0; i < 2000; ++i)
        writeFile(root / "big" / ("g" + std::to_string(i) + ".png"));
    queue->addURLs(std::vector<fs::path>{root / "big"});
    ASSERT_TRUE(queue->isScanning());

    // The destructor has to stop both the run and the scan and wait for the compressor calls to
    // return; the count below is read without any waiting.
    queue.reset();
    // A result still posted to the destroyed queue would be delivered here.
    QCoreApplication::processEvents();

    EXPECT_EQ(gate.returnedCount(), 3) << "every worker has ended with its run stopped";
}

} // namespace
} // namespace ostrel::test
