#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The queue's rows as the file table shows them. While `paced` (during a run), a row's result waits
// for the next redraw tick (RedrawPace) and the rows changed meanwhile are announced together, still
// one dataChanged per row: a run of small files costs a few frames a second, not one per result.
// Selection and changes of many rows at once answer the user and pass at once; so does everything
// once `paced` turns off.
class PacedItemListModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool paced READ isPaced WRITE setPaced NOTIFY pacedChanged)

public:
    explicit PacedItemListModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;

    bool isPaced() const { return paced_; }
    void setPaced(bool paced);

Q_SIGNALS:
    void pacedChanged();

private:
    void takeSourceChange(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    bool waitsForTick(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) const;
    void hold(const QPersistentModelIndex& row, const QList<int>& roles);
    void announceHeld();

    bool paced_ = false;
    // Source rows with changes not yet announced, and their roles (empty: all).
    QHash<QPersistentModelIndex, QList<int>> held_;
    QTimer tick_;
};

} // namespace ostrel
