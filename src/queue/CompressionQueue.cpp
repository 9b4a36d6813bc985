#include "CompressionQueue.h"

#include "engine/ImageCompressionEngine.h"
#include "engine/ProcessRunner.h"

#include <utility>

namespace ostrel {

CompressionQueue::CompressionQueue(QObject* parent)
    : QObject(parent),
      options_(OutputFormatMode::availableCases()),
      compressor_([](const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop,
                     DestinationClaims& claims) {
          return ImageCompressionEngine::shared().compress(sourceURL, options, std::move(stop), &claims);
      }),
      processorCount_(&availableProcessorCount)
{
    connect(&model_, &CompressionItemListModel::countChanged, this, &CompressionQueue::itemCountChanged);
    connect(&model_, &CompressionItemListModel::statisticsChanged, this, &CompressionQueue::statisticsChanged);
    connect(&model_, &CompressionItemListModel::countChanged, this, &CompressionQueue::updateSampleFileName);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &CompressionQueue::followRowChanges);
}

CompressionQueue::~CompressionQueue()
{
    if (run_)
        run_->stop.request_stop();
}

void CompressionQueue::setProgress(double progress)
{
    assignProperty(progress_, progress, &CompressionQueue::progressChanged);
}

void CompressionQueue::setIsProcessing(bool processing)
{
    options_.setLocked(processing);
    assignProperty(isProcessing_, processing, &CompressionQueue::isProcessingChanged);
}

void CompressionQueue::setIsScanning(bool scanning)
{
    assignProperty(isScanning_, scanning, &CompressionQueue::isScanningChanged);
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
    if (isProcessing_)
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
    if (isProcessing_)
        return;
    model_.clear();
    setSelectedItemIDs({});
    clearPreviewItem();
    setProgress(0);
}

void CompressionQueue::clearCompleted()
{
    if (isProcessing_)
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
    if (isProcessing_)
        return;
    model_.modifyEach([](CompressionItem& item) {
        item.status = ItemStatus::ready();
        item.compressedSize.reset();
        item.destinationURL.reset();
        item.errorMessage.reset();
    });
    setProgress(0);
}

void CompressionQueue::previewSelectedItem()
{
    if (selectedItemIDs_.empty())
        return;
    setPreviewItemID(*selectedItemIDs_.begin());
}

void CompressionQueue::updateRow(std::size_t row, const std::function<void(CompressionItem&)>& change)
{
    CompressionItem item = items()[row];
    change(item);
    model_.replace(row, std::move(item));
}

void CompressionQueue::setCompressor(Compressor compressor)
{
    compressor_ = std::move(compressor);
}

void CompressionQueue::setProcessorCount(std::function<int()> processorCount)
{
    processorCount_ = std::move(processorCount);
}

} // namespace ostrel
