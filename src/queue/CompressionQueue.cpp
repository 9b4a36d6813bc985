/*
 * Ties together the list of images, the options and the batch run, and passes their signals on to
 * the views. Starting checks the options, prepares the rows and then hands a run the current
 * options. While a run is active the options are locked, and removing, clearing or resetting rows
 * is refused without a message.
 */
#include "CompressionQueue.h"

#include "LocalizedText.h"
#include "engine/AvailableOutputFormats.h"

#include <utility>

namespace ostrel {

CompressionQueue::CompressionQueue(QObject* parent)
    : QObject(parent),
      options_(availableOutputFormatModes()),
      run_(model_)
{
    connect(&model_, &CompressionItemListModel::countChanged, this, &CompressionQueue::itemCountChanged);
    connect(&model_, &CompressionItemListModel::statisticsChanged, this, &CompressionQueue::statisticsChanged);
    connect(&model_, &CompressionItemListModel::countChanged, this, &CompressionQueue::updateSampleFileName);
    // Given once by hand, as valueChanged reports only later changes and the model would otherwise
    // not know the initial options.
    model_.setCurrentOptions(options_.value());
    connect(&options_, &CompressionOptionsModel::valueChanged, this,
            [this] { model_.setCurrentOptions(options_.value()); });
    connect(&run_, &BatchRun::isProcessingChanged, this, [this] {
        // Locked or unlocked before the signal is passed on, so listeners find the options already
        // in the matching state.
        options_.setLocked(run_.isProcessing());
        Q_EMIT isProcessingChanged();
    });
    connect(&run_, &BatchRun::progressChanged, this, &CompressionQueue::progressChanged);
    connect(&run_, &BatchRun::finished, this, &CompressionQueue::compressionFinished);
    connect(&run_, &BatchRun::cancelledFilesSettled, this, &CompressionQueue::cancelledFilesSettled);
}

CompressionQueue::~CompressionQueue() = default;

void CompressionQueue::setIsScanning(bool scanning)
{
    if (isScanning_ == scanning)
        return;
    isScanning_ = scanning;
    Q_EMIT isScanningChanged();
}

// Returns a copy, which stays valid when the rows change afterwards; empty for an unknown id.
std::optional<CompressionItem> CompressionQueue::item(const Uuid& id) const
{
    if (auto row = model_.findRow(id))
        return items()[*row];
    return std::nullopt;
}

void CompressionQueue::updateSampleFileName()
{
    // front() must not be called on an empty list. The empty name sent instead makes the options
    // fall back to their default sample.
    options_.setSampleFileName(items().empty() ? QString() : QString::fromStdString(items().front().fileName));
}

std::vector<CompressionItem> CompressionQueue::completedItems() const
{
    std::vector<CompressionItem> completed;
    for (const CompressionItem& item : items()) {
        if (item.status.is(ItemStatus::Kind::completed))
            completed.push_back(item);
    }
    return completed;
}

void CompressionQueue::removeItems(const std::unordered_set<Uuid>& ids)
{
    if (isProcessing())
        return;
    model_.remove(ids);
}

void CompressionQueue::clearAll()
{
    if (isProcessing())
        return;
    model_.clear();
    run_.resetProgress();
}

void CompressionQueue::clearCompleted()
{
    if (isProcessing())
        return;
    // The ids are collected first and removed in one call, since removing rows inside the loop
    // would invalidate its iterators.
    std::unordered_set<Uuid> completed;
    for (const CompressionItem& item : items()) {
        if (item.status.is(ItemStatus::Kind::completed))
            completed.insert(item.id);
    }
    removeItems(completed);
}

void CompressionQueue::resetAllStatuses()
{
    if (isProcessing())
        return;
    model_.modifyEach([](CompressionItem& item) {
        item.status = ItemStatus::ready();
        item.compressedSize.reset();
        item.destinationURL.reset();
        item.errorMessage.reset();
    });
    run_.resetProgress();
}

void CompressionQueue::startCompression(bool forceRecompressAll)
{
    if (items().empty() || isProcessing())
        return;
    // Checked afresh instead of using the stored text, because the answer depends on the disk,
    // which may have changed since the last edit.
    if (auto error = options_.value().validationError()) {
        Q_EMIT alertRaised(translated(*error));
        return;
    }
    // Must come before start, while resetting rows is still permitted.
    prepareRowsForRun(forceRecompressAll);
    run_.start(options_.value());
}

// With three of five rows completed, a forced start resets all five; an unforced one with items
// pending resets only the other two. With nothing pending, the whole queue starts over.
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
        // Unlike resetAllStatuses, this leaves the destination in place as well.
        item.status = ItemStatus::ready();
        item.errorMessage.reset();
    });
}

void CompressionQueue::cancelCompression()
{
    run_.cancel();
}

void CompressionQueue::setCompressor(Compressor compressor)
{
    run_.setCompressor(std::move(compressor));
}

void CompressionQueue::setProcessorCount(std::function<int()> processorCount)
{
    run_.setProcessorCount(std::move(processorCount));
}

} // namespace ostrel
