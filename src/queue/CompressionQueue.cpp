#include "CompressionQueue.h"

#include "engine/ImageCompressionEngine.h"
#include "engine/ProcessRunner.h"

#include <QSettings>

#include <utility>

namespace ostrel {

namespace {

const QString themeSettingsKey = QStringLiteral("appTheme");

AppTheme storedTheme()
{
    const QString stored = QSettings().value(themeSettingsKey).toString();
    return AppTheme::fromRawValue(stored.toStdString()).value_or(AppTheme::system);
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CompressionQueue::CompressionQueue(QObject* parent)
    : QObject(parent),
      theme_(storedTheme()),
      compressor_([](const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop,
                     DestinationClaims& claims) {
          return ImageCompressionEngine::shared().compress(sourceURL, options, std::move(stop), &claims);
      }),
      processorCount_(&availableProcessorCount)
{
    connect(&model_, &CompressionItemListModel::countChanged, this, &CompressionQueue::itemCountChanged);
    connect(&model_, &CompressionItemListModel::statisticsChanged, this, &CompressionQueue::statisticsChanged);
    AppTheme::apply(theme_);
}

CompressionQueue::~CompressionQueue()
{
    if (run_)
        run_->stop.request_stop();
}

void CompressionQueue::setOptions(const CompressionOptions& options)
{
    assignProperty(options_, options, &CompressionQueue::optionsChanged);
}

void CompressionQueue::setShowSidebar(bool show)
{
    assignProperty(showSidebar_, show, &CompressionQueue::showSidebarChanged);
}

void CompressionQueue::setIsDropTargeted(bool targeted)
{
    assignProperty(isDropTargeted_, targeted, &CompressionQueue::isDropTargetedChanged);
}

void CompressionQueue::setAlertMessage(const QString& message)
{
    assignProperty(alertMessage_, message, &CompressionQueue::alertMessageChanged);
}

void CompressionQueue::setShowAlert(bool show)
{
    assignProperty(showAlert_, show, &CompressionQueue::showAlertChanged);
}

void CompressionQueue::raiseAlert(const QString& message)
{
    setAlertMessage(message);
    setShowAlert(true);
}

void CompressionQueue::setProgress(double progress)
{
    assignProperty(progress_, progress, &CompressionQueue::progressChanged);
}

void CompressionQueue::setIsProcessing(bool processing)
{
    assignProperty(isProcessing_, processing, &CompressionQueue::isProcessingChanged);
}

void CompressionQueue::setIsScanning(bool scanning)
{
    assignProperty(isScanning_, scanning, &CompressionQueue::isScanningChanged);
}

void CompressionQueue::setTheme(AppTheme theme)
{
    QSettings().setValue(themeSettingsKey, toQString(theme.rawValue()));
    const bool changed = theme_ != theme;
    theme_ = theme;
    AppTheme::apply(theme);
    if (changed)
        Q_EMIT themeChanged();
}

QString CompressionQueue::themeRawValue() const
{
    return toQString(theme_.rawValue());
}

void CompressionQueue::setThemeRawValue(const QString& rawValue)
{
    if (auto theme = AppTheme::fromRawValue(rawValue.toStdString()))
        setTheme(*theme);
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

void CompressionQueue::setPreviewItem(std::optional<CompressionItem> item)
{
    if (previewItem_ == item)
        return;
    previewItem_ = std::move(item);
    Q_EMIT previewItemChanged();
}

QString CompressionQueue::previewItemId() const
{
    return previewItem_ ? QString::fromStdString(previewItem_->id.toString()) : QString();
}

void CompressionQueue::previewItemWithId(const QString& id)
{
    const auto parsed = Uuid::fromString(id.toStdString());
    if (!parsed)
        return;
    if (auto row = model_.findRow(*parsed))
        setPreviewItem(items()[*row]);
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
    if (previewItem_ && ids.contains(previewItem_->id))
        setPreviewItem(std::nullopt);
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
    setPreviewItem(std::nullopt);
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
    if (auto row = model_.findRow(*selectedItemIDs_.begin()))
        setPreviewItem(items()[*row]);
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

void CompressionQueue::setCompletionSound(std::shared_ptr<CompletionSound> sound)
{
    completionSound_ = std::move(sound);
}

} // namespace ostrel
