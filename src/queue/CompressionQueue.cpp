#include "CompressionQueue.h"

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
    connect(&model_, &QAbstractItemModel::dataChanged, this, &CompressionQueue::followRowChanges);
    connect(&run_, &BatchRun::isProcessingChanged, this, [this] {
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

void CompressionQueue::setSelectedItemIDs(std::unordered_set<Uuid> ids)
{
    if (selectedItemIDs_ == ids)
        return;
    selectedItemIDs_ = std::move(ids);
    model_.setSelection(selectedItemIDs_);
    Q_EMIT selectedItemIDsChanged();
}

QStringList CompressionQueue::selectedIds() const
{
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(selectedItemIDs_.size()));
    for (const Uuid& id : selectedItemIDs_)
        ids.append(QString::fromStdString(id.toString()));
    return ids;
}

namespace {

std::unordered_set<Uuid> parseIds(const QStringList& texts)
{
    std::unordered_set<Uuid> ids;
    for (const QString& text : texts) {
        if (auto id = Uuid::fromString(text.toStdString()))
            ids.insert(*id);
    }
    return ids;
}

} // namespace

void CompressionQueue::setSelectedIds(const QStringList& ids)
{
    setSelectedItemIDs(parseIds(ids));
}

std::optional<CompressionItem> CompressionQueue::previewItem() const
{
    if (!previewItemID_)
        return std::nullopt;
    if (auto row = model_.findRow(*previewItemID_))
        return items()[*row];
    return std::nullopt;
}

void CompressionQueue::setPreviewItemID(std::optional<Uuid> id)
{
    if (id && !model_.findRow(*id))
        return;
    if (previewItemID_ == id)
        return;
    previewItemID_ = id;
    Q_EMIT previewItemChanged();
}

QString CompressionQueue::previewItemId() const
{
    return previewItemID_ ? QString::fromStdString(previewItemID_->toString()) : QString();
}

void CompressionQueue::previewItemWithId(const QString& id)
{
    if (const auto parsed = Uuid::fromString(id.toStdString()))
        setPreviewItemID(*parsed);
}

void CompressionQueue::followRowChanges(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!previewItemID_)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (items()[static_cast<std::size_t>(row)].id == *previewItemID_) {
            Q_EMIT previewItemChanged();
            return;
        }
    }
}

void CompressionQueue::updateSampleFileName()
{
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
    std::unordered_set<Uuid> selection = selectedItemIDs_;
    std::erase_if(selection, [&](const Uuid& id) { return ids.contains(id); });
    setSelectedItemIDs(std::move(selection));
    if (previewItemID_ && ids.contains(*previewItemID_))
        clearPreviewItem();
}

void CompressionQueue::removeItemsWithIds(const QStringList& ids)
{
    removeItems(parseIds(ids));
}

void CompressionQueue::clearAll()
{
    if (isProcessing())
        return;
    model_.clear();
    setSelectedItemIDs({});
    clearPreviewItem();
    run_.resetProgress();
}

void CompressionQueue::clearCompleted()
{
    if (isProcessing())
        return;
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

void CompressionQueue::previewSelectedItem()
{
    if (selectedItemIDs_.empty())
        return;
    setPreviewItemID(*selectedItemIDs_.begin());
}

void CompressionQueue::startCompression(bool forceRecompressAll)
{
    if (items().empty() || isProcessing())
        return;
    if (auto error = options_.value().validationError()) {
        Q_EMIT alertRaised(QString::fromStdString(*error));
        return;
    }
    prepareRowsForRun(forceRecompressAll);
    run_.start(options_.value());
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
