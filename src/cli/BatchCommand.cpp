/*
 * Drives one command-line run by reacting to the queue's signals: start() queues the paths, the
 * end of the scan starts compression, changed rows are reported file by file, and the end of
 * processing brings the summary. Each way out goes through finish(), which sets done_ so that
 * later calls turn back, then destroys the queue from the event loop and emits finished. An
 * interrupt during compression still takes the route through runEnded; at other times it finishes
 * at once, without a summary.
 */
#include "BatchCommand.h"

#include "queue/CompressionQueue.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace ostrel::cli {

namespace {

// Decides which rows rowsChanged reports; files in other states are listed by runEnded, and only
// after an interrupt with JSON output.
bool isFinished(const ItemStatus& status)
{
    return status.is(ItemStatus::Kind::completed) || status.is(ItemStatus::Kind::skipped)
           || status.is(ItemStatus::Kind::failed);
}

// False when the text could not be written, e.g. because the reader of a pipe has gone.
bool writeTo(std::FILE* stream, const std::string& text)
{
    // A closed pipe may show only at the flush, as fwrite can succeed by filling the buffer. The
    // flush stands first in the condition so that it also runs after a short write.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

void warnAboutMissingPaths(const std::vector<std::filesystem::path>& paths)
{
    // Only warns: the path is still queued. With the error_code overload a failing lookup does not
    // throw but counts as missing.
    for (const auto& path : paths) {
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            writeTo(stderr, "ostrel-compress: no such file or folder: " + path.string() + "\n");
    }
}

} // namespace

BatchCommand::BatchCommand(Invocation invocation, QObject* parent)
    : QObject(parent), invocation_(std::move(invocation)), queue_(std::make_unique<CompressionQueue>())
{
    // The progress line is made of terminal escapes on stderr, so it needs a terminal there;
    // stdout may be piped all the same.
    showsProgress_ = !invocation_.json && !invocation_.quiet && isatty(STDERR_FILENO);
    // Kept because scanFinished prints it as the reason when nothing was queued or the run did not
    // start.
    connect(queue_.get(), &CompressionQueue::alertRaised, this, [this](const QString& message) { lastAlert_ = message; });
    connect(queue_.get(), &CompressionQueue::isScanningChanged, this, [this] {
        if (!queue_->isScanning())
            scanFinished();
    });
    connect(queue_->itemModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                rowsChanged(topLeft.row(), bottomRight.row());
            });
    connect(queue_.get(), &CompressionQueue::progressChanged, this, &BatchCommand::progressChanged);
    connect(queue_.get(), &CompressionQueue::isProcessingChanged, this, [this] {
        if (!queue_->isProcessing())
            runEnded();
    });
    // The second way to the summary: runEnded turns back while cancelled files are in flight, and
    // this signal calls it again once they have settled.
    connect(queue_.get(), &CompressionQueue::cancelledFilesSettled, this, [this] {
        if (!queue_->isProcessing())
            runEnded();
    });
}

// Defined here because deleting the queue needs its complete type, which the header only declares.
BatchCommand::~BatchCommand() = default;

void BatchCommand::start()
{
    warnAboutMissingPaths(invocation_.paths);
    queue_->options()->setValue(invocation_.options);
    queue_->addURLs(invocation_.paths);
}

void BatchCommand::interrupt(int signalNumber)
{
    // The first signal decides the exit status; a second one, or a SIGPIPE after Ctrl-C, changes
    // nothing.
    if (done_ || interruptedBy_ != 0)
        return;
    interruptedBy_ = signalNumber;
    if (queue_->isProcessing())
        queue_->cancelCompression(); // runEnded follows through isProcessingChanged
    else
        finish(128 + signalNumber);
}

void BatchCommand::scanFinished()
{
    // An interrupt during the scan has already called finish(), so no run may start now.
    if (done_ || interruptedBy_ != 0)
        return;
    if (queue_->itemCount() == 0) {
        writeTo(stderr, "ostrel-compress: " + lastAlert_.toStdString() + "\n");
        finish(1);
        return;
    }
    queue_->startCompression(false);
    // A refused start shows only in the queue's state. Without this exit no end-of-run signal
    // would be sure to come, and the process would wait on.
    if (!queue_->isProcessing()) {
        writeTo(stderr, "ostrel-compress: " + lastAlert_.toStdString() + "\n");
        finish(2);
    }
}

void BatchCommand::rowsChanged(int firstRow, int lastRow)
{
    const auto& items = queue_->items();
    for (int row = firstRow; row <= lastRow && row < static_cast<int>(items.size()); ++row) {
        const CompressionItem& item = items[static_cast<std::size_t>(row)];
        // A finished row can change again, so the set of ids lets each file through once. Testing
        // isFinished first keeps unfinished files out of reported_, whose size is also the
        // progress count.
        if (!isFinished(item.status) || !reported_.insert(item.id.toString()).second)
            continue;
        if (invocation_.json)
            writeOutput(jsonLine(item));
        else if (!invocation_.quiet)
            writeOutput(plainLine(item));
    }
}

void BatchCommand::progressChanged()
{
    if (!showsProgress_ || !queue_->isProcessing())
        return;
    writeProgress(progressLine(static_cast<int>(reported_.size()), queue_->itemCount(), queue_->progress(),
                               queue_->totalSavingsBytes()));
}

void BatchCommand::runEnded()
{
    // A cancelled file may still be written; the report waits for it to say what is on disk.
    if (done_ || queue_->hasCancelledFilesInFlight())
        return;
    // Files stopped by the interrupt were not reported by rowsChanged; listing them here gives
    // JSON readers a line for them too.
    if (interruptedBy_ != 0 && invocation_.json) {
        for (const CompressionItem& item : queue_->items())
            if (!isFinished(item.status))
                writeOutput(jsonLine(item));
    }
    const RunTotals runTotals = totals();
    writeOutput(invocation_.json ? jsonSummary(runTotals) : plainSummary(runTotals));
    // Read after the summary is written, since that write may be the one that finds the output
    // closed. The interrupt it queues then meets done_, so the status is set here: 128 + 13 = 141
    // for SIGPIPE.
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
    // Called from inside the queue's own notifications: let them return before the queue goes.
    // Destroying it waits for the files still in flight to stop, so nothing half-written or
    // temporary is left behind when the process exits.
    QMetaObject::invokeMethod(
        this,
        [this, exitStatus] {
            queue_.reset();
            Q_EMIT finished(exitStatus);
        },
        Qt::QueuedConnection);
}

void BatchCommand::writeOutput(const std::string& text)
{
    // Stdout and stderr often share one terminal; without this the report would be appended to the
    // progress line.
    clearProgress();
    if (outputClosed_ || writeTo(stdout, text))
        return;
    // Nobody reads the report any more (e.g. "| head -1"): stop the run as Ctrl-C would. From the
    // event loop: this write may come from inside the queue's own notifications.
    outputClosed_ = true;
    QMetaObject::invokeMethod(this, [this] { interrupt(SIGPIPE); }, Qt::QueuedConnection);
}

void BatchCommand::writeProgress(const std::string& line)
{
    // Returns to the line's start and erases to its end, so a shorter line leaves no remains of a
    // longer one. No newline follows, and the next update overwrites it in place.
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
    totals.compressed = queue_->completedCount();
    totals.skipped = queue_->skippedCount();
    totals.failed = queue_->failedCount();
    totals.originalBytes = queue_->totalOriginalBytes();
    totals.compressedBytes = queue_->totalCompressedBytes();
    totals.savedBytes = queue_->totalSavingsBytes();
    totals.savedPercentage = queue_->overallSavingsPercentage();
    return totals;
}

} // namespace ostrel::cli
