/*
 * Keeps the window's state in step with the queue and tells QML what changed. Writes go through
 * setters that ignore a value equal to the current one. Selected ids arrive as text, are parsed to
 * Uuid and passed on to the item model. In the other direction, the model's countChanged prunes
 * selection and preview, and its dataChanged repeats previewItemChanged for the previewed row.
 */
#include "WindowModel.h"

#include "model/ImageFormat.h"
#include "queue/CompressionQueue.h"

#include <QMimeDatabase>

#include <utility>

namespace ostrel {

namespace {


// Texts that do not parse are skipped and duplicates collapse, so the set can be smaller than the
// list.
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

// Only a reference to the queue is kept, so the queue has to outlive this model.
WindowModel::WindowModel(CompressionQueue& queue, QObject* parent) : QObject(parent), queue_(queue)
{
    connect(&queue, &CompressionQueue::alertRaised, this, &WindowModel::raiseAlert);
    connect(queue.itemModel(), &CompressionItemListModel::countChanged, this, &WindowModel::dropRemovedRows);
    connect(queue.itemModel(), &QAbstractItemModel::dataChanged, this, &WindowModel::followRowChanges);
}

template <class T>
void WindowModel::assignProperty(T& field, const T& value, void (WindowModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    // Emitted after the field is set, so a handler that reads the property gets the new value.
    Q_EMIT(this->*changed)();
}

void WindowModel::setShowSidebar(bool show)
{
    assignProperty(showSidebar_, show, &WindowModel::showSidebarChanged);
}

void WindowModel::setIsDropTargeted(bool targeted)
{
    assignProperty(isDropTargeted_, targeted, &WindowModel::isDropTargetedChanged);
}

void WindowModel::setAlertMessage(const QString& message)
{
    assignProperty(alertMessage_, message, &WindowModel::alertMessageChanged);
}

void WindowModel::setShowAlert(bool show)
{
    assignProperty(showAlert_, show, &WindowModel::showAlertChanged);
}

void WindowModel::raiseAlert(const QString& message)
{
    // Text before flag: whoever reacts to showAlertChanged already finds the new message.
    setAlertMessage(message);
    setShowAlert(true);
}

void WindowModel::setSelectedItemIDs(std::unordered_set<Uuid> ids)
{
    if (selectedItemIDs_ == ids)
        return;
    selectedItemIDs_ = std::move(ids);
    // The model gets the selection before the signal, so handlers see the two agree.
    queue_.itemModel()->setSelection(selectedItemIDs_);
    Q_EMIT selectedItemIDsChanged();
}

QStringList WindowModel::selectedIds() const
{
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(selectedItemIDs_.size()));
    // The order is the set's own, not that of the rows.
    for (const Uuid& id : selectedItemIDs_)
        ids.append(QString::fromStdString(id.toString()));
    return ids;
}

void WindowModel::setSelectedIds(const QStringList& ids)
{
    setSelectedItemIDs(parseIds(ids));
}

std::optional<CompressionItem> WindowModel::previewItem() const
{
    if (!previewItemID_)
        return std::nullopt;
    return queue_.item(*previewItemID_);
}

void WindowModel::setPreviewItemID(std::optional<Uuid> id)
{
    // Only an actual id is checked: nullopt passes, which lets clearPreviewItem work after the row
    // has gone.
    if (id && !queue_.itemModel()->findRow(*id))
        return;
    if (previewItemID_ == id)
        return;
    previewItemID_ = id;
    Q_EMIT previewItemChanged();
}

QString WindowModel::previewItemId() const
{
    return previewItemID_ ? QString::fromStdString(previewItemID_->toString()) : QString();
}

void WindowModel::previewItemWithId(const QString& id)
{
    if (const auto parsed = Uuid::fromString(id.toStdString()))
        setPreviewItemID(*parsed);
}

void WindowModel::previewSelectedItem()
{
    if (selectedItemIDs_.empty())
        return;
    // With several rows selected this is whichever id the set yields first, not necessarily the
    // topmost.
    setPreviewItemID(*selectedItemIDs_.begin());
}

void WindowModel::dropRemovedRows()
{
    if (selectedItemIDs_.empty() && !previewItemID_)
        return;
    std::unordered_set<Uuid> present;
    present.reserve(queue_.items().size());
    for (const CompressionItem& item : queue_.items())
        present.insert(item.id);
    // Pruned as a copy, so that setSelectedItemIDs can compare it with the current set. When rows
    // were only added the two are equal and nothing is signalled.
    std::unordered_set<Uuid> selection = selectedItemIDs_;
    std::erase_if(selection, [&](const Uuid& id) { return !present.contains(id); });
    setSelectedItemIDs(std::move(selection));
    if (previewItemID_ && !present.contains(*previewItemID_))
        clearPreviewItem();
}

void WindowModel::followRowChanges(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!previewItemID_)
        return;
    // The range is inclusive: rows 2 to 4 check three items. Row numbers index items() directly,
    // so model rows and queue items must share one order.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (queue_.items()[static_cast<std::size_t>(row)].id == *previewItemID_) {
            Q_EMIT previewItemChanged();
            return;
        }
    }
}

void WindowModel::presentOpenPanel(bool selectFolders)
{
    if (selectFolders)
        Q_EMIT openPanelRequested(true, tr("Select folders to scan recursively for supported image files"), {});
    else
        Q_EMIT openPanelRequested(false, tr("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue"),
                                openPanelNameFilters());
}

QStringList WindowModel::openPanelNameFilters()
{
    // One filter holding every pattern, limited to extensions the intake accepts (the system's
    // types also list *.jpe or *.dib, which the scan would drop again).
    QMimeDatabase database;
    QStringList patterns;
    for (const std::string& name : ImageFormat::openPanelContentTypes()) {
        const QMimeType type = database.mimeTypeForName(QString::fromStdString(name));
        if (!type.isValid())
            continue;
        for (const QString& pattern : type.globPatterns()) {
            // mid(2) cuts the "*." so that "*.JPG" is looked up as "jpg"; patterns of another form
            // are left out.
            const bool accepted = pattern.startsWith(QStringLiteral("*."))
                && ImageFormat::supportedInputExtensions().contains(pattern.mid(2).toLower().toStdString());
            if (accepted && !patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    return {patterns.join(QLatin1Char(' '))};
}

} // namespace ostrel
