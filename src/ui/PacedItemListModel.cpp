/*
 * Merges bursts of row changes from a source model into one round of announcements.
 * takeSourceChange() receives the source's dataChanged and either forwards it or adds it to held_
 * and starts tick_; the tick, or the end of pacing, empties held_ through announceHeld(). held_
 * keeps source indexes, which are mapped to this model only when announced.
 */
#include "PacedItemListModel.h"

#include "queue/CompressionItemListModel.h"
#include "ui/toolkit/RedrawPace.h"

#include <utility>

namespace ostrel {

PacedItemListModel::PacedItemListModel(QObject* parent) : QIdentityProxyModel(parent)
{
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, &PacedItemListModel::announceHeld);
}

void PacedItemListModel::setSourceModel(QAbstractItemModel* source)
{
    if (sourceModel())
        disconnect(sourceModel(), &QAbstractItemModel::dataChanged, this, &PacedItemListModel::takeSourceChange);
    // These rows belong to the old source and must not be announced once the new one is in place.
    held_.clear();
    tick_.stop();
    QIdentityProxyModel::setSourceModel(source);
    if (!source)
        return;
    // In place of the identity proxy's own forwarding of dataChanged, which cannot wait.
    disconnect(source, &QAbstractItemModel::dataChanged, this, nullptr);
    connect(source, &QAbstractItemModel::dataChanged, this, &PacedItemListModel::takeSourceChange);
}

void PacedItemListModel::setPaced(bool paced)
{
    if (paced_ == paced)
        return;
    // Set before the flush, so that a change a listener makes during it passes at once instead of
    // being held again.
    paced_ = paced;
    if (!paced_)
        announceHeld();
    Q_EMIT pacedChanged();
}

void PacedItemListModel::takeSourceChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles)
{
    if (!waitsForTick(topLeft, bottomRight, roles)) {
        Q_EMIT dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
        return;
    }
    hold(topLeft, roles);
    if (!tick_.isActive())
        startOnNextRedrawTick(tick_);
}

bool PacedItemListModel::waitsForTick(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) const
{
    // Only this exact list counts: SelectedRole together with another role waits, and so does an
    // empty list.
    const bool selectionOnly = roles == QList<int>{CompressionItemListModel::SelectedRole};
    return paced_ && topLeft.row() == bottomRight.row() && !selectionOnly;
}

void PacedItemListModel::hold(const QPersistentModelIndex& row, const QList<int>& roles)
{
    const auto held = held_.find(row);
    if (held == held_.end()) {
        held_.insert(row, roles);
        return;
    }
    QList<int>& heldRoles = held.value();
    // The empty list absorbs the others: held {a}, then {} gives {}, and a later {b} leaves it {}.
    if (heldRoles.isEmpty() || roles.isEmpty()) {
        heldRoles.clear();
        return;
    }
    for (const int role : roles) {
        if (!heldRoles.contains(role))
            heldRoles.append(role);
    }
}

void PacedItemListModel::announceHeld()
{
    tick_.stop();
    // Taken first: a listener may change rows again.
    const auto held = std::exchange(held_, {});
    for (auto row = held.cbegin(); row != held.cend(); ++row) {
        // A row removed meanwhile has nothing left to show.
        if (!row.key().isValid())
            continue;
        const QModelIndex changed = mapFromSource(row.key());
        Q_EMIT dataChanged(changed, changed, row.value());
    }
}

} // namespace ostrel
