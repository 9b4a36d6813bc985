#include "CompressionQueue.h"

#include "engine/ImageCompressionEngine.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace ostrel {

namespace {

constexpr int maxFilesInFlight = 4;

void applyToItem(CompressionItem& item, const CompressionResult& result)
{
    switch (result.kind) {
    case CompressionResult::Kind::success:
        item.compressedSize = result.compressedSize;
        item.destinationURL = result.destinationURL;
        item.status = ItemStatus::completed();
        item.errorMessage.reset();
        break;
    case CompressionResult::Kind::skipped:
        item.status = ItemStatus::skipped(result.text);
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

} // namespace

int CompressionQueue::concurrencyLimit() const
{
    return std::clamp(processorCount_(), 1, maxFilesInFlight);
}

void CompressionQueue::startCompression(bool forceRecompressAll)
{
    if (items().empty() || isProcessing_)
        return;
    if (auto error = options_.value().validationError()) {
        Q_EMIT alertRaised(QString::fromStdString(*error));
        return;
    }
    prepareRowsForRun(forceRecompressAll);

    BatchRun run;
    run.options = std::make_shared<const CompressionOptions>(options_.value());
    std::vector<std::filesystem::path> queuedSources;
    for (std::size_t row = 0; row < items().size(); ++row) {
        const CompressionItem& item = items()[row];
        run.indexCache.emplace(item.id, row);
        queuedSources.push_back(item.url);
        if (item.status.is(ItemStatus::Kind::ready) && !cancelledFilesInFlight_.contains(item.id))
            run.pending.push_back({item.id, item.url});
    }
    if (run.pending.empty())
        return;
    // Every row's original is protected, not only those of this run: none is anyone's output.
    run.claims = std::make_shared<DestinationClaims>(queuedSources);
    run.id = Uuid::random();
    currentRunID_ = run.id;
    run_ = std::move(run);
    setIsProcessing(true);
    setProgress(0);
    for (int started = 0, limit = concurrencyLimit(); started < limit; ++started)
        enqueueNext();
}

void CompressionQueue::prepareRowsForRun(bool forceRecompressAll)
{
    if (forceRecompressAll || !hasPendingItems()) {
        resetAllStatuses();
        return;
    }
    // Completed rows keep their results; the others run again, keeping their last sizes until then.
    model_.modifyEach([](CompressionItem& item) {
        if (item.status.is(ItemStatus::Kind::completed))
            return;
        item.status = ItemStatus::ready();
        item.errorMessage.reset();
    });
}

void CompressionQueue::enqueueNext()
{
    BatchRun& run = *run_;
    if (run.nextIndex >= run.pending.size())
        return;
    const PendingFile& file = run.pending[run.nextIndex++];
    if (auto row = resolveIndex(file.id))
        updateRow(*row, [](CompressionItem& item) { item.status = ItemStatus::processing(0); });
    ++run.inFlight;

    QPointer<CompressionQueue> queue(this);
    workers_.start([queue, compressor = compressor_, runID = run.id, file, options = run.options,
                    stop = run.stop.get_token(), claims = run.claims](std::stop_token) {
        CompressionResult result = compressor(file.url, *options, stop, *claims);
        ImageCompressionEngine::releaseThreadResources();
        if (CompressionQueue* receiver = queue.data()) {
            QMetaObject::invokeMethod(
                receiver,
                [queue, runID, id = file.id, result = std::move(result)] {
                    if (queue)
                        queue->applyResult(runID, id, result);
                },
                Qt::QueuedConnection);
        }
    });
}

void CompressionQueue::applyResult(const Uuid& runID, const Uuid& itemID, const CompressionResult& result)
{
    if (!run_ || currentRunID_ != runID) {
        applyLateResult(itemID, result);
        return;
    }
    BatchRun& run = *run_;
    --run.inFlight;
    const auto row = resolveIndex(itemID);
    if (result.kind == CompressionResult::Kind::cancelled) {
        if (row && items()[*row].status.is(ItemStatus::Kind::processing))
            updateRow(*row, [](CompressionItem& item) { item.status = ItemStatus::ready(); });
    } else {
        ++run.processed;
        if (row)
            updateRow(*row, [&](CompressionItem& item) { applyToItem(item, result); });
        setProgress(static_cast<double>(run.processed) / static_cast<double>(run.pending.size()));
        enqueueNext();
    }
    if (run.inFlight == 0)
        finishRun();
}

void CompressionQueue::applyLateResult(const Uuid& itemID, const CompressionResult& result)
{
    if (cancelledFilesInFlight_.erase(itemID) == 0)
        return;
    // A file written before the cancel reached it is on disk: the row says so. Any other outcome of a
    // cancelled file is the cancel's doing, and the row stays ready.
    if (result.kind == CompressionResult::Kind::success) {
        if (auto row = model_.findRow(itemID))
            updateRow(*row, [&](CompressionItem& item) { applyToItem(item, result); });
    }
    if (cancelledFilesInFlight_.empty())
        Q_EMIT cancelledFilesSettled();
}

void CompressionQueue::finishRun()
{
    returnProcessingRowsToReady();
    run_.reset();
    setIsProcessing(false);
    setProgress(1.0);
    Q_EMIT compressionFinished();
}

void CompressionQueue::cancelCompression()
{
    currentRunID_.reset();
    if (run_) {
        // The workers see the stop at their next checkpoint; nobody waits for them here, but their
        // files are remembered until they report back.
        for (const CompressionItem& item : items())
            if (item.status.is(ItemStatus::Kind::processing))
                cancelledFilesInFlight_.insert(item.id);
        run_->stop.request_stop();
        run_.reset();
    }
    setIsProcessing(false);
    setProgress(0);
    returnProcessingRowsToReady();
}

void CompressionQueue::returnProcessingRowsToReady()
{
    model_.modifyEach([](CompressionItem& item) {
        if (item.status.is(ItemStatus::Kind::processing))
            item.status = ItemStatus::ready();
    });
}

std::optional<std::size_t> CompressionQueue::resolveIndex(const Uuid& id)
{
    auto& cache = run_->indexCache;
    if (auto cached = cache.find(id); cached != cache.end()) {
        if (cached->second < items().size() && items()[cached->second].id == id)
            return cached->second;
    }
    auto row = model_.findRow(id);
    if (row)
        cache[id] = *row;
    return row;
}

} // namespace ostrel
