/*
 * Holds the queue's rows and offers them to views through roles, along with running statistics, a
 * selection kept by id and the settings now in force. Each change to the items first copies the
 * statistics, then updates rows and totals together, sends the row notices Qt requires, and ends
 * in updateStatistics(), which reports only what differs. Rows are identified by id, because
 * positions shift when others are removed.
 */
#include "CompressionItemListModel.h"

#include "LocalizedText.h"
#include "PathText.h"
#include "QtText.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace ostrel {

namespace {

// The views' enumerations are declared from the model's case lists, so a case converts by its number.
CompressionItemListModel::Status statusOf(ItemStatus::Kind kind)
{
    return static_cast<CompressionItemListModel::Status>(kind);
}

// The views' list starts with None, one before the model's first case.
CompressionItemListModel::SkipKind skipKindOf(const ItemStatus& status)
{
    using RowSkip = CompressionItemListModel::SkipKind;
    return status.skipKind() ? static_cast<RowSkip>(static_cast<int>(*status.skipKind()) + 1) : RowSkip::None;
}

bool isFinished(const ItemStatus& status)
{
    return status.is(ItemStatus::Kind::completed) || status.is(ItemStatus::Kind::skipped)
        || status.is(ItemStatus::Kind::failed);
}

} // namespace

CompressionItemListModel::CompressionItemListModel(QObject* parent) : QAbstractListModel(parent) {}

int CompressionItemListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: Qt passes a valid parent to ask for a row's children, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant CompressionItemListModel::data(const QModelIndex& index, int role) const
{
    // Rejects stale positions and indexes nested below a row before items_ is read without a range
    // check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CompressionItem& item = items_[static_cast<std::size_t>(index.row())];
    switch (role) {
    // Views that know only Qt's standard roles get the file name.
    case Qt::DisplayRole:
    case FileNameRole: return toQString(item.fileName);
    case IdRole: return toQString(item.id.toString());
    case PathRole: return pathText(item.url);
    case FolderRole: return pathText(item.url.parent_path());
    case BadgeRole: return toQString(item.sourceFormat.displayBadge());
    case BadgeColorRole: return toQString(item.sourceFormat.badgeColor());
    case OriginalSizeTextRole: return byteSizeText(item.originalSize);
    case CompressedSizeTextRole: return compressedSizeText(item);
    case HasCompressedSizeRole: return item.compressedSize.has_value();
    case SavingsTextRole: return savingsText(item.shownSavingsPercentage());
    case SavingsPercentageRole: return item.savingsPercentage();
    case StatusKindRole: return static_cast<int>(statusOf(item.status.kind()));
    case SkipKindRole: return static_cast<int>(skipKindOf(item.status));
    case ErrorMessageRole: return translated(item.errorMessage);
    case ResultNoteRole: return rowNote(item);
    case ResultNoteDescriptionRole: return rowNoteDescription(item);
    case DestinationPathRole: return item.destinationURL ? pathText(*item.destinationURL) : QString();
    case SelectedRole: return selection_.contains(item.id);
    case ResizedDimensionsTextRole: return toQString(item.formattedResizedDimensions());
    case MadeWithOtherSettingsRole:
        // A row without recorded settings, or a list not yet given current ones, counts as up to
        // date. The settings are compared by value, so an equal copy is no difference.
        return isFinished(item.status) && item.madeWith && currentOptions_ && *item.madeWith != *currentOptions_;
    default: return {};
    }
}

// QML delegates look roles up by these names at run time, so the C++ compiler does not notice a
// rename that breaks them. This table replaces Qt's default names, so the display role has no name
// here.
QHash<int, QByteArray> CompressionItemListModel::roleNames() const
{
    return {
        {IdRole, "itemId"},
        {FileNameRole, "fileName"},
        {PathRole, "path"},
        {FolderRole, "folder"},
        {BadgeRole, "badge"},
        {BadgeColorRole, "badgeColor"},
        {OriginalSizeTextRole, "originalSizeText"},
        {CompressedSizeTextRole, "compressedSizeText"},
        {HasCompressedSizeRole, "hasCompressedSize"},
        {SavingsTextRole, "savingsText"},
        {SavingsPercentageRole, "savingsPercentage"},
        {StatusKindRole, "statusKind"},
        {SkipKindRole, "skipKind"},
        {ErrorMessageRole, "errorMessage"},
        {ResultNoteRole, "resultNote"},
        {ResultNoteDescriptionRole, "resultNoteDescription"},
        {DestinationPathRole, "destinationPath"},
        {SelectedRole, "selected"},
        {ResizedDimensionsTextRole, "resizedDimensionsText"},
        {MadeWithOtherSettingsRole, "madeWithOtherSettings"},
    };
}

void CompressionItemListModel::append(std::vector<CompressionItem> newItems)
{
    // With no items the announced range would end before it starts, which Qt does not accept.
    if (newItems.empty())
        return;
    const QueueStatistics before = statistics_;
    const std::size_t countBefore = items_.size();
    const int first = static_cast<int>(countBefore);
    // Qt must hear of the rows before they are added, and it counts the last one in: 3 items after
    // 5 existing rows are announced as 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(newItems.size()) - 1);
    items_.reserve(countBefore + newItems.size());
    for (auto& item : newItems) {
        // Counted before the move below empties the item.
        statistics_.add(item);
        items_.push_back(std::move(item));
    }
    endInsertRows();
    updateStatistics(before, countBefore);
}

void CompressionItemListModel::replace(std::size_t row, CompressionItem item)
{
    // Throws if the row is out of range.
    CompressionItem& current = items_.at(row);
    if (current == item)
        return;
    const QueueStatistics before = statistics_;
    // The old item has to leave the totals before it is overwritten, or its share would stay in
    // them.
    statistics_.remove(current);
    statistics_.add(item);
    current = std::move(item);
    const QModelIndex changed = index(static_cast<int>(row));
    Q_EMIT dataChanged(changed, changed);
    updateStatistics(before, items_.size());
}

// Removes neighbouring rows together, since Qt announces one unbroken range at a time. With rows A
// B C D E and the ids of B, C and E, row 4 goes first, then rows 1 to 2. Ids that have no row are
// ignored.
void CompressionItemListModel::remove(const std::unordered_set<Uuid>& ids)
{
    if (ids.empty())
        return;
    const QueueStatistics before = statistics_;
    const std::size_t countBefore = items_.size();
    // From the end, so the positions of runs not yet removed stay valid.
    std::size_t end = items_.size();
    while (end > 0) {
        if (!ids.contains(items_[end - 1].id)) {
            --end;
            continue;
        }
        std::size_t begin = end - 1;
        while (begin > 0 && ids.contains(items_[begin - 1].id))
            --begin;
        beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end) - 1);
        // Totals and selection need the items' contents and ids, so they are updated before the
        // erase.
        for (std::size_t row = begin; row < end; ++row) {
            statistics_.remove(items_[row]);
            selection_.erase(items_[row].id);
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(begin),
                     items_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = begin;
    }
    // Sent once after the last range, so listeners get one count change however many ranges were
    // removed.
    updateStatistics(before, countBefore);
}

void CompressionItemListModel::clear()
{
    if (items_.empty())
        return;
    const QueueStatistics before = statistics_;
    const std::size_t countBefore = items_.size();
    beginRemoveRows({}, 0, static_cast<int>(items_.size()) - 1);
    items_.clear();
    selection_.clear();
    // Nothing is left to count, so the totals restart from their defaults instead of subtracting
    // each item.
    statistics_ = {};
    endRemoveRows();
    updateStatistics(before, countBefore);
}

// Runs the function on a copy of each row and stores the copy only if it differs. The views get a
// single notice from the first changed row to the last: changes in rows 2 and 7 announce 2 to 7,
// and the unchanged rows between are merely read again. The function must not add or remove rows,
// as the loop is walking the list.
void CompressionItemListModel::modifyEach(const std::function<void(CompressionItem&)>& change)
{
    const QueueStatistics before = statistics_;
    std::optional<std::size_t> firstChanged;
    std::size_t lastChanged = 0;
    for (std::size_t row = 0; row < items_.size(); ++row) {
        CompressionItem changed = items_[row];
        change(changed);
        if (changed == items_[row])
            continue;
        statistics_.remove(items_[row]);
        statistics_.add(changed);
        items_[row] = std::move(changed);
        if (!firstChanged)
            firstChanged = row;
        lastChanged = row;
    }
    if (!firstChanged)
        return;
    Q_EMIT dataChanged(index(static_cast<int>(*firstChanged)), index(static_cast<int>(lastChanged)));
    updateStatistics(before, items_.size());
}

void CompressionItemListModel::setSelection(const std::unordered_set<Uuid>& ids)
{
    const std::unordered_set<Uuid> previous = std::exchange(selection_, ids);
    const QList<int> roles{SelectedRole};
    for (std::size_t row = 0; row < items_.size(); ++row) {
        const Uuid& id = items_[row].id;
        // Only rows that enter or leave the selection are announced: going from A and B to B and C
        // announces A and C, but not B.
        if (previous.contains(id) != selection_.contains(id)) {
            const QModelIndex changed = index(static_cast<int>(row));
            Q_EMIT dataChanged(changed, changed, roles);
        }
    }
}

void CompressionItemListModel::setCurrentOptions(const CompressionOptions& options)
{
    // Before the first call there are no current settings, which never equal given ones, so that
    // call always goes through.
    if (currentOptions_ == options)
        return;
    currentOptions_ = options;
    // The answer may change for any row, so the whole list is announced. An empty list has no
    // valid first or last index.
    if (!items_.empty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(items_.size()) - 1), {MadeWithOtherSettingsRole});
}

std::optional<std::size_t> CompressionItemListModel::findRow(const Uuid& id) const
{
    // A search from the front, so its cost grows with the queue; BatchRun keeps a cache of
    // positions to avoid it.
    auto found = std::find_if(items_.begin(), items_.end(), [&](const CompressionItem& item) { return item.id == id; });
    if (found == items_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - items_.begin());
}

// Call it once the rows and totals are final, because listeners may read both. A replacement
// passes the present size as countBefore, so it can report changed statistics but no changed
// count.
void CompressionItemListModel::updateStatistics(const QueueStatistics& before, std::size_t countBefore)
{
    if (items_.size() != countBefore)
        Q_EMIT countChanged();
    if (!(statistics_ == before))
        Q_EMIT statisticsChanged();
}

} // namespace ostrel
