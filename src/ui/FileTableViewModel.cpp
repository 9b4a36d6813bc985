/*
 * Translates between the row numbers the view uses and the item ids that the selection, the
 * current row and the menu targets are kept in. Clicks and key moves turn a row into an id, write
 * the new selection to the window model, and then move the current row. The selection itself lives
 * in the window model, while the current row, the anchor and the menu targets live here. The menu
 * works in two steps: preparing it fixes the targets, and the titles and menu actions then read
 * those.
 */
#include "FileTableViewModel.h"

#include "WindowModel.h"
#include "queue/CompressionQueue.h"

#include <algorithm>

namespace ostrel {

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

void FileTableViewModel::setWindowModel(WindowModel* windowModel)
{
    if (windowModel_ == windowModel)
        return;
    // queue() goes through windowModel_, so the old model has to be disconnected before the
    // pointer is replaced.
    if (windowModel_)
        disconnect(queue()->itemModel(), nullptr, this, nullptr);
    windowModel_ = windowModel;
    // Both ids belong to the old window's queue and would match no row in another one.
    current_.reset();
    anchor_.reset();
    if (windowModel_) {
        // The current row's number moves when rows before it come or go.
        QAbstractItemModel* rows = queue()->itemModel();
        connect(rows, &QAbstractItemModel::rowsInserted, this, &FileTableViewModel::currentRowChanged);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &FileTableViewModel::currentRowChanged);
        connect(rows, &QAbstractItemModel::modelReset, this, &FileTableViewModel::currentRowChanged);
    }
    Q_EMIT windowModelChanged();
    Q_EMIT currentRowChanged();
}

// Null without a window model. Methods that first get an id from idAt() need no check of their
// own, since it gives none in that case.
CompressionQueue* FileTableViewModel::queue() const
{
    return windowModel_ ? &windowModel_->queue() : nullptr;
}

int FileTableViewModel::currentRow() const
{
    // Also -1 once the current item has left the queue, because its id is then no longer found.
    return rowOf(current_).value_or(-1);
}

std::optional<Uuid> FileTableViewModel::idAt(int row) const
{
    if (!windowModel_ || row < 0 || row >= queue()->itemCount())
        return std::nullopt;
    return queue()->items()[static_cast<std::size_t>(row)].id;
}

std::optional<int> FileTableViewModel::rowOf(const std::optional<Uuid>& id) const
{
    if (!windowModel_ || !id)
        return std::nullopt;
    const auto row = queue()->itemModel()->findRow(*id);
    return row ? std::optional<int>(static_cast<int>(*row)) : std::nullopt;
}

void FileTableViewModel::select(std::unordered_set<Uuid> ids)
{
    windowModel_->setSelectedItemIDs(std::move(ids));
}

void FileTableViewModel::setCurrent(const std::optional<Uuid>& id)
{
    if (current_ == id)
        return;
    current_ = id;
    Q_EMIT currentRowChanged();
}

// Takes the two ends in either order, both included: 5 and 2 select rows 2 to 5. Both must be rows
// of the table, as the ids are dereferenced unchecked; the callers pass rows that were looked up
// or clamped.
void FileTableViewModel::selectRange(int from, int to, bool addToSelection)
{
    std::unordered_set<Uuid> ids = addToSelection ? windowModel_->selectedItemIDs() : std::unordered_set<Uuid>{};
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        ids.insert(*idAt(row));
    select(std::move(ids));
}

void FileTableViewModel::clickRow(int row, int modifiers)
{
    const auto id = idAt(row);
    if (!id)
        return;
    const bool control = modifiers & Qt::ControlModifier;
    if (modifiers & Qt::ShiftModifier) {
        // The anchor stays where it is, so a second Shift+click replaces the range instead of
        // continuing it: click 2, Shift+click 5, Shift+click 1 selects 2 to 5, then 1 to 2.
        // Without an anchor in the table the range is the clicked row alone.
        selectRange(rowOf(anchor_).value_or(row), row, control);
    } else if (control) {
        auto ids = windowModel_->selectedItemIDs();
        // erase() returns how many ids it removed, so 0 means the row was not selected and is to
        // be added. The row becomes the anchor in both cases.
        if (!ids.erase(*id))
            ids.insert(*id);
        select(std::move(ids));
        anchor_ = id;
    } else {
        select({*id});
        anchor_ = id;
    }
    setCurrent(id);
}

void FileTableViewModel::selectAll()
{
    if (!windowModel_)
        return;
    std::unordered_set<Uuid> ids;
    for (const CompressionItem& item : queue()->items())
        ids.insert(item.id);
    select(std::move(ids));
}

void FileTableViewModel::moveCurrentRow(int delta, bool extendSelection)
{
    if (!windowModel_ || queue()->itemCount() == 0)
        return;
    const auto current = rowOf(current_);
    // Without a current row, Down starts at the first row and Up at the last. Steps past either
    // end are clamped by moveCurrentRowTo().
    moveCurrentRowTo(current ? *current + delta : (delta >= 0 ? 0 : queue()->itemCount() - 1), extendSelection);
}

void FileTableViewModel::moveCurrentRowTo(int row, bool extendSelection)
{
    if (!windowModel_ || queue()->itemCount() == 0)
        return;
    const auto current = rowOf(current_);
    // The check for an empty table above must come first: with no rows the upper bound would be
    // -1, below the lower one, which std::clamp does not allow.
    const int target = std::clamp(row, 0, queue()->itemCount() - 1);
    const auto id = idAt(target);
    if (extendSelection) {
        const int anchor = rowOf(anchor_).value_or(current.value_or(target));
        // Remembers where the first extension began, so later ones grow from the same row: from
        // current row 3 with no anchor, Shift+Down twice selects 3 to 4, then 3 to 5.
        if (!anchor_)
            anchor_ = idAt(anchor);
        selectRange(anchor, target, false);
    } else {
        select({*id});
        anchor_ = id;
    }
    setCurrent(id);
}

void FileTableViewModel::previewRow(int row)
{
    if (const auto id = idAt(row))
        windowModel_->setPreviewItemID(*id);
}

void FileTableViewModel::removeRow(int row)
{
    if (const auto id = idAt(row))
        queue()->removeItems({*id});
}

void FileTableViewModel::deleteSelection()
{
    if (!windowModel_ || queue()->isProcessing() || windowModel_->selectedItemIDs().empty())
        return;
    // A copy: the removal changes the selection it would otherwise read from.
    const std::unordered_set<Uuid> selection = windowModel_->selectedItemIDs();
    queue()->removeItems(selection);
}

// Needs a window model, which callers make sure of. Empty when the item is no longer in the queue.
QString FileTableViewModel::revealPathOf(const Uuid& id) const
{
    const auto row = queue()->itemModel()->findRow(id);
    if (!row)
        return {};
    const CompressionItem& item = queue()->items()[*row];
    return pathText(item.destinationURL.value_or(item.url));
}

QString FileTableViewModel::revealPath(int row) const
{
    const auto id = idAt(row);
    return id ? revealPathOf(*id) : QString();
}

// The set has no order of its own, so the queue is walked instead. This makes the first context
// target the topmost one, and ids no longer in the queue drop out.
std::vector<Uuid> FileTableViewModel::itemsInQueueOrder(const std::unordered_set<Uuid>& ids) const
{
    std::vector<Uuid> ordered;
    for (const CompressionItem& item : queue()->items()) {
        if (ids.contains(item.id))
            ordered.push_back(item.id);
    }
    return ordered;
}

void FileTableViewModel::prepareContextMenu(int clickedRow)
{
    contextIds_.clear();
    contextTargets_.clear();
    if (windowModel_) {
        const auto clicked = idAt(clickedRow);
        const auto& selection = windowModel_->selectedItemIDs();
        // Any row number outside the table gives no id and so counts as blank space. The ids are
        // copied, so a later change of the selection leaves the open menu's targets as they are.
        if (clicked && !selection.contains(*clicked))
            contextIds_ = {*clicked};
        else
            contextIds_ = selection;
        contextTargets_ = itemsInQueueOrder(contextIds_);
    }
    Q_EMIT contextMenuChanged();
}

QString FileTableViewModel::contextRevealTitle() const
{
    const int count = static_cast<int>(contextTargets_.size());
    // tr() puts the count in place of %n and uses it to pick the plural form in translations.
    return count == 1 ? tr("Show in File Manager") : tr("Show %n Items in File Manager", "", count);
}

QString FileTableViewModel::contextRemoveTitle() const
{
    const int count = static_cast<int>(contextTargets_.size());
    return count == 1 ? tr("Remove") : tr("Remove %n Items", "", count);
}

void FileTableViewModel::previewContextTarget()
{
    if (windowModel_ && !contextTargets_.empty())
        windowModel_->setPreviewItemID(contextTargets_.front());
}

QStringList FileTableViewModel::contextRevealPaths() const
{
    QStringList paths;
    if (!windowModel_)
        return paths;
    for (const Uuid& id : contextTargets_) {
        // Targets removed since the menu was prepared have no path and are left out, so the list
        // can be shorter than the target count.
        if (QString path = revealPathOf(id); !path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QString FileTableViewModel::contextCopyPath() const
{
    // The same condition as contextCanCopyPath(). The path is the source's even when an output
    // exists, unlike the reveal paths.
    if (!windowModel_ || contextTargets_.size() != 1)
        return {};
    const auto row = queue()->itemModel()->findRow(contextTargets_.front());
    return row ? pathText(queue()->items()[*row].url) : QString();
}

void FileTableViewModel::removeContextTargets()
{
    if (windowModel_)
        queue()->removeItems(contextIds_);
}

} // namespace ostrel
