/*
 * Works through the ready rows of the queue: they are listed once at the start, handed to workers
 * up to a limit, and each result comes back as a queued call that writes its row and starts the
 * next file. A random id ties a result to its run, so one that arrives after a cancel takes a
 * separate path. The count of busy workers belongs to the object, not to the run, which keeps the
 * limit valid when a new run follows a cancel.
 */
#include "BatchRun.h"

#include "engine/ImageCompressionEngine.h"
#include "engine/ProcessRunner.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace ostrel {

int filesInFlightLimit(int processorCount)
{
    // A count of 0 or less still gives 1, so a run can move on; 2 gives 2, and 16 gives 4.
    constexpr int maxFilesInFlight = 4;
    return std::clamp(processorCount, 1, maxFilesInFlight);
}

void applyResultToItem(CompressionItem& item, const CompressionResult& result,
                       const std::shared_ptr<const CompressionOptions>& madeWith)
{
    // Skips and failures record their settings too, which lets the list mark such rows once the
    // current settings differ.
    if (result.kind != CompressionResult::Kind::cancelled)
        item.madeWith = madeWith;
    item.losslessPass = result.lossless;
    item.resultNote = result.note;
    switch (result.kind) {
    case CompressionResult::Kind::success:
        item.compressedSize = result.compressedSize;
        item.destinationURL = result.destinationURL;
        item.resizedDimensions = result.resizedTo;
        item.status = ItemStatus::completed();
        item.errorMessage.reset();
        break;
    case CompressionResult::Kind::skipped:
        item.status = ItemStatus::skipped(*result.skipKind, result.text);
        item.errorMessage = result.text;
        break;
    case CompressionResult::Kind::failure:
        item.status = ItemStatus::failed(result.text);
        item.errorMessage = result.text;
        break;
    case CompressionResult::Kind::cancelled:
        break;
    }
}

BatchRun::BatchRun(CompressionItemListModel& rows, QObject* parent)
    : QObject(parent),
      rows_(rows),
      compressor_([](const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop,
                     DestinationClaims& claims) {
          return ImageCompressionEngine::shared().compress(sourceURL, options, std::move(stop), &claims);
      }),
      processorCount_(&availableProcessorCount)
{
}

BatchRun::~BatchRun()
{
    // A cancelled run was already told to stop in cancel(), so only the current one needs the
    // signal here.
    if (current_)
        current_->stop.request_stop();
}

void BatchRun::setCompressor(Compressor compressor)
{
    compressor_ = std::move(compressor);
}

void BatchRun::setProcessorCount(std::function<int()> processorCount)
{
    processorCount_ = std::move(processorCount);
}

void BatchRun::setProgress(double progress)
{
    if (progress_ == progress)
        return;
    progress_ = progress;
    Q_EMIT progressChanged();
}

void BatchRun::start(const CompressionOptions& options)
{
    if (current_)
        return;
    Run run;
    // One shared copy serves the workers and later the finished rows, so it can outlive the run.
    run.options = std::make_shared<const CompressionOptions>(options);
    std::vector<std::filesystem::path> queuedSources;
    const auto& items = rows_.items();
    for (std::size_t row = 0; row < items.size(); ++row) {
        const CompressionItem& item = items[row];
        run.indexCache.emplace(item.id, row);
        queuedSources.push_back(item.url);
        // A row cancelled a moment ago is ready again while its worker may still be writing;
        // taking it now could put two workers on the same file.
        if (item.status.is(ItemStatus::Kind::ready) && !cancelledFilesInFlight_.contains(item.id))
            run.pending.push_back({item.id, item.url, item.relativeFolder});
    }
    if (run.pending.empty())
        return;
    // Every row's original is protected, not only those of this run: none is anyone's output.
    run.claims = std::make_shared<DestinationClaims>(queuedSources);
    run.id = Uuid::random();
    // The run is in place before the signal, so a listener that asks isProcessing() gets true.
    current_ = std::move(run);
    Q_EMIT isProcessingChanged();
    setProgress(0);
    fillFreeSlots();
}

void BatchRun::fillFreeSlots()
{
    // The processor count is asked for at each fill. A lower count stops no running file, it only
    // holds back new ones.
    const int limit = filesInFlightLimit(processorCount_());
    // A late result also leads here, possibly with no run left, hence the test of current_. With a
    // limit of 4 and one cancelled file still busy, a new run starts 3 files at first.
    while (current_ && current_->nextIndex < current_->pending.size() && workersBusy_ < limit)
        startFile(current_->pending[current_->nextIndex++]);
}

void BatchRun::startFile(const PendingFile& file)
{
    Run& run = *current_;
    // If the row has been removed since the start, the file is still compressed and only the row
    // update falls away.
    if (auto row = resolveIndex(file.id))
        updateRow(*row, [](CompressionItem& item) { item.status = ItemStatus::processing(0); });
    ++run.inFlight;
    // Both counts come down in applyResult(). A cancel discards inFlight with its run, while
    // workersBusy_ goes on counting.
    ++workersBusy_;

    // Only a file found by a scan may go below the output folder, so only such a file gets its own copy.
    auto options = file.relativeFolder.empty()
                       ? run.options
                       : std::make_shared<const CompressionOptions>(run.options->forFileFoundIn(file.relativeFolder));
    QPointer<BatchRun> receiver(this);
    // The worker holds copies and shared pointers, nothing that lives inside the Run, because
    // cancel() destroys the Run while its workers go on. The run's own options travel back to the
    // row, not the copy made for a folder, so the row can be compared with the current settings.
    workers_.start([receiver, compressor = compressor_, runID = run.id, runOptions = run.options, file,
                    options = std::move(options), stop = run.stop.get_token(), claims = run.claims](std::stop_token) {
        CompressionResult result = compressor(file.url, *options, stop, *claims);
        ImageCompressionEngine::releaseThreadResources();
        if (BatchRun* target = receiver.data()) {
            QMetaObject::invokeMethod(
                target,
                [receiver, runID, runOptions, id = file.id, result = std::move(result)] {
                    if (receiver)
                        receiver->applyResult(runID, id, result, runOptions);
                },
                Qt::QueuedConnection);
        }
    });
}

void BatchRun::applyResult(const Uuid& runID, const Uuid& itemID, const CompressionResult& result,
                           const std::shared_ptr<const CompressionOptions>& runOptions)
{
    // The slot is freed first, whichever run the file came from, so that fillFreeSlots() can use
    // it below.
    --workersBusy_;
    if (!current_ || current_->id != runID) {
        applyLateResult(itemID, result, runOptions);
        fillFreeSlots();
        return;
    }
    Run& run = *current_;
    --run.inFlight;
    const auto row = resolveIndex(itemID);
    if (result.kind == CompressionResult::Kind::cancelled) {
        if (row && rows_.items()[*row].status.is(ItemStatus::Kind::processing))
            updateRow(*row, [](CompressionItem& item) { item.status = ItemStatus::ready(); });
    } else {
        ++run.processed;
        if (row)
            updateRow(*row, [&](CompressionItem& item) { applyResultToItem(item, result, runOptions); });
        // Cancelled files are not counted: if one of 4 is cancelled, progress gets to 0.75 here
        // and finish() sets it to 1.
        setProgress(static_cast<double>(run.processed) / static_cast<double>(run.pending.size()));
    }
    fillFreeSlots();
    if (run.inFlight == 0 && run.nextIndex >= run.pending.size())
        finish();
}

void BatchRun::applyLateResult(const Uuid& itemID, const CompressionResult& result,
                               const std::shared_ptr<const CompressionOptions>& runOptions)
{
    // A file whose row was removed before the cancel was never remembered, so its result is
    // dropped here.
    if (cancelledFilesInFlight_.erase(itemID) == 0)
        return;
    // A file written before the cancel reached it is on disk: the row says so. Any other outcome of a
    // cancelled file is the cancel's doing, and the row stays ready.
    if (result.kind == CompressionResult::Kind::success) {
        // resolveIndex() needs a current run, which may be gone by now, so the list is searched
        // directly.
        if (auto row = rows_.findRow(itemID))
            updateRow(*row, [&](CompressionItem& item) { applyResultToItem(item, result, runOptions); });
    }
    if (cancelledFilesInFlight_.empty())
        Q_EMIT cancelledFilesSettled();
}

void BatchRun::finish()
{
    returnProcessingRowsToReady();
    current_.reset();
    Q_EMIT isProcessingChanged();
    setProgress(1.0);
    // Sent last, so a listener may start another run at once: current_ is empty and the final
    // progress is already set.
    Q_EMIT finished();
}

void BatchRun::cancel()
{
    // The ids must be gathered while the rows still say processing, since
    // returnProcessingRowsToReady() below removes that mark.
    if (current_) {
        // Their files are remembered until they report back.
        for (const CompressionItem& item : rows_.items())
            if (item.status.is(ItemStatus::Kind::processing))
                cancelledFilesInFlight_.insert(item.id);
        current_->stop.request_stop();
        current_.reset();
        Q_EMIT isProcessingChanged();
    }
    setProgress(0);
    returnProcessingRowsToReady();
}

void BatchRun::returnProcessingRowsToReady()
{
    rows_.modifyEach([](CompressionItem& item) {
        if (item.status.is(ItemStatus::Kind::processing))
            item.status = ItemStatus::ready();
    });
}

void BatchRun::updateRow(std::size_t row, const std::function<void(CompressionItem&)>& change)
{
    // The change is made on a copy, so replace() can compare old with new and stay silent when
    // they are equal.
    CompressionItem item = rows_.items()[row];
    change(item);
    rows_.replace(row, std::move(item));
}

// Call it only while a run is current, as the cache belongs to the run. A cached position counts
// only if it is in range and still holds the id: when two earlier rows are removed, row 5 becomes
// row 3, the check fails, and the search stores 3.
std::optional<std::size_t> BatchRun::resolveIndex(const Uuid& id)
{
    auto& cache = current_->indexCache;
    const auto& items = rows_.items();
    if (auto cached = cache.find(id); cached != cache.end()) {
        if (cached->second < items.size() && items[cached->second].id == id)
            return cached->second;
    }
    auto row = rows_.findRow(id);
    if (row)
        cache[id] = *row;
    return row;
}

} // namespace ostrel
