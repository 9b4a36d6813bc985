/*
 * Compresses a batch of files on several worker threads and reports from the thread that owns the
 * object. prepare() builds the feed and start() launches the workers; each loops over the feed,
 * compresses, and posts its outcome through the event loop, so statistics and counters are touched
 * by one thread and need no lock. When the last worker has posted its end, the summary is written
 * and the exit status chosen. An interrupt merely requests a stop; the run still ends along that
 * same path.
 */
#include "BatchCommand.h"

#include "engine/ImageCompressionEngine.h"
#include "engine/ProcessRunner.h"
#include "model/ThreadHandOver.h"
#include "queue/BatchRun.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace ostrel::cli {

namespace {

// False when the text could not be written, e.g. because the reader of a pipe has gone.
bool writeTo(std::FILE* stream, const std::string& text)
{
    // Flushed after each text, so a pipe whose reader has gone shows up at this write and not at
    // some later one.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace

BatchCommand::BatchCommand(Invocation invocation, QObject* parent)
    : QObject(parent), invocation_(std::move(invocation))
{
    showsProgress_ = !invocation_.json && !invocation_.quiet && isatty(STDERR_FILENO);
}

BatchCommand::~BatchCommand()
{
    // work() watches the token of stop_, and the jthreads' own stop requests go unheard: without
    // this, joining them would wait for the rest of the batch.
    stop_.request_stop();
}

// Must succeed before start(), because the workers use feed_ without checking it.
std::optional<std::string> BatchCommand::prepare()
{
    std::string error;
    if (invocation_.journal) {
        // The options' identity goes in along with the path, since a file finished under other
        // options does not count as finished.
        journal_ = Journal::open(*invocation_.journal, optionsIdentity(invocation_.options), error);
        if (!journal_)
            return error;
    }
    std::unique_ptr<PathList> list;
    if (invocation_.filesFrom) {
        list = PathList::open(*invocation_.filesFrom, invocation_.nulSeparated, error);
        if (!list)
            return error;
    }
    feed_ = std::make_unique<FileFeed>(invocation_.paths, std::move(list), invocation_.shard, claims_);
    return std::nullopt;
}

void BatchCommand::start()
{
    // Set in full before the first thread starts and counted down later by queued calls, so an
    // early finisher cannot bring it to zero too soon.
    workersRunning_ = filesInFlightLimit(availableProcessorCount());
    for (int i = 0; i < workersRunning_; ++i)
        workers_.emplace_back([this, stop = stop_.get_token()] { work(stop); });
}

void BatchCommand::work(const std::stop_token& stop)
{
    while (auto file = feed_->next(stop)) {
        Outcome outcome = compress(*file, stop);
        ThreadHandOver::release();
        QMetaObject::invokeMethod(
            this,
            [this, outcome = std::move(outcome)] {
                ThreadHandOver::acquire();
                report(outcome);
            },
            Qt::QueuedConnection);
    }
    ImageCompressionEngine::releaseThreadResources();
    // Qt delivers one thread's queued calls to an object in order, so this arrives after all of
    // that worker's reports.
    QMetaObject::invokeMethod(this, &BatchCommand::workerEnded, Qt::QueuedConnection);
}

BatchCommand::Outcome BatchCommand::compress(const QueuedFile& file, const std::stop_token& stop)
{
    Outcome outcome{CompressionItem(file.url)};
    outcome.item.relativeFolder = file.relativeFolder;
    if (journal_) {
        const auto stamp = fileStamp(file.url);
        outcome.finishedEarlier = stamp && journal_->hasFinished(file.url, *stamp);
        if (outcome.finishedEarlier)
            return outcome;
    }
    // Only a file found by a scan may go below the output folder.
    const CompressionOptions& options = invocation_.options;
    const CompressionResult result =
        file.relativeFolder.empty()
            ? ImageCompressionEngine::shared().compress(file.url, options, stop, &claims_)
            : ImageCompressionEngine::shared().compress(file.url, options.forFileFoundIn(file.relativeFolder), stop,
                                                       &claims_);
    applyResultToItem(outcome.item, result);
    // The stamp the source has now: a replaced original is recorded as the result it became.
    if (journal_ && result.kind != CompressionResult::Kind::cancelled) {
        if (const auto stamp = fileStamp(file.url); !stamp || !journal_->record(outcome.item, *stamp))
            writeTo(stderr, "ostrel-compress: "
                                + filledIn(QCoreApplication::translate("CommandLine", "could not record %1 in the journal")
                                               .toStdString(),
                                           {file.url.string()})
                                + "\n");
    }
    return outcome;
}

void BatchCommand::interrupt(int signalNumber)
{
    // The first signal decides the exit status; later ones change nothing.
    if (done_ || interruptedBy_ != 0)
        return;
    interruptedBy_ = signalNumber;
    stop_.request_stop(); // runEnded follows when the last worker has stopped
}

void BatchCommand::report(const Outcome& outcome)
{
    const CompressionItem& item = outcome.item;
    statistics_.add(item);
    finishedEarlier_ += outcome.finishedEarlier ? 1 : 0;
    const bool finishedNow = !item.status.is(ItemStatus::Kind::ready);
    reported_ += finishedNow || outcome.finishedEarlier ? 1 : 0;
    if (outcome.finishedEarlier) {
        if (!invocation_.quiet)
            writeOutput(finishedEarlierLine(item, invocation_.json));
    } else if (invocation_.json) {
        writeOutput(jsonLine(item)); // a file the interrupt stopped says "ready"
    } else if (!invocation_.quiet && finishedNow) {
        writeOutput(plainLine(item));
    }
    if (showsProgress_ && !done_) {
        // The total is what the feed has handed out so far, so the share can fall as well as rise:
        // 3 of 4 is 0.75, then 4 of 8 is 0.5.
        const int found = feed_->handedOut();
        writeProgress(progressLine(reported_, found, found > 0 ? static_cast<double>(reported_) / found : 0,
                                   statistics_.totalSavingsBytes()));
    }
}

void BatchCommand::workerEnded()
{
    if (--workersRunning_ == 0)
        runEnded();
}

void BatchCommand::runEnded()
{
    if (done_)
        return;
    // After an interrupt an empty feed proves nothing, as the search may have been cut short.
    if (interruptedBy_ == 0 && !feed_->foundAny()) {
        writeTo(stderr, "ostrel-compress: "
                            + QCoreApplication::translate("FolderScanner", noSupportedImagesMessage).toStdString() + "\n");
        finish(1);
        return;
    }
    const RunTotals runTotals = totals();
    writeOutput(invocation_.json ? jsonSummary(runTotals) : plainSummary(runTotals));
    // SIGINT, number 2, gives 130. outputClosed_ is tested too because the summary's own write may
    // have failed just now, and the interrupt() it queued will find done_ set.
    if (interruptedBy_ != 0)
        finish(128 + interruptedBy_);
    else if (outputClosed_)
        finish(128 + SIGPIPE);
    else
        finish(runTotals.failed > 0 ? 1 : 0);
}

void BatchCommand::finish(int exitStatus)
{
    done_ = true;
    clearProgress();
    workers_.clear(); // each has posted its last call: joining waits only for its last instructions
    // Queued, so whoever handles the signal runs after the calls that led here have returned.
    QMetaObject::invokeMethod(this, [this, exitStatus] { Q_EMIT finished(exitStatus); }, Qt::QueuedConnection);
}

void BatchCommand::writeOutput(const std::string& text)
{
    // The progress line goes first, or the report would be appended to it on a shared terminal.
    clearProgress();
    if (outputClosed_ || writeTo(stdout, text))
        return;
    // Nobody reads the report any more (e.g. "| head -1"): stop the run as Ctrl-C would. From the
    // event loop: this write may come from inside a report.
    outputClosed_ = true;
    QMetaObject::invokeMethod(this, [this] { interrupt(SIGPIPE); }, Qt::QueuedConnection);
}

void BatchCommand::writeProgress(const std::string& line)
{
    writeTo(stderr, "\r\033[K" + line);
    progressVisible_ = true;
}

void BatchCommand::clearProgress()
{
    if (!progressVisible_)
        return;
    writeTo(stderr, "\r\033[K");
    progressVisible_ = false;
}

RunTotals BatchCommand::totals() const
{
    RunTotals totals;
    totals.compressed = statistics_.completedCount;
    // Files the journal let us pass over never had a result applied, so they are counted
    // separately and added to the skipped here.
    totals.skipped = statistics_.skippedCount + finishedEarlier_;
    totals.failed = statistics_.failedCount;
    totals.originalBytes = statistics_.totalOriginalBytes;
    totals.compressedBytes = statistics_.totalCompressedBytes;
    totals.savedBytes = statistics_.totalSavingsBytes();
    totals.savedPercentage = statistics_.overallSavingsPercentage();
    return totals;
}

} // namespace ostrel::cli
