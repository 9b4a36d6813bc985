#pragma once

#include "QueueStatistics.h"
#include "model/CompressionItem.h"
#include "model/Uuid.h"

#include <QAbstractListModel>

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace ostrel {

// The queue's rows as a list model. Every change touches exactly the rows concerned: one appended
// range per intake, dataChanged for one row per result, exact ranges for removals; never a reset.
class CompressionItemListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // A row's status as the views compare it (statusKind), declared from ItemStatus's cases.
    enum class Status { OSTREL_ITEM_STATUS_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(Status)
    // Why a skipped row was skipped (skipKind), declared from the model's cases; None for the other rows.
    enum class SkipKind { None, OSTREL_SKIP_KIND_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(SkipKind)

    enum Role {
        IdRole = Qt::UserRole + 1,
        FileNameRole,
        PathRole,
        FolderRole,
        BadgeRole,
        BadgeColorRole,
        OriginalSizeTextRole,
        CompressedSizeTextRole,
        HasCompressedSizeRole,
        SavingsTextRole,
        SavingsPercentageRole,
        StatusKindRole,
        SkipKindRole,
        ErrorMessageRole,
        ResultNoteRole,
        ResultNoteDescriptionRole,
        DestinationPathRole,
        SelectedRole,
        ResizedDimensionsTextRole,
        MadeWithOtherSettingsRole,
    };

    explicit CompressionItemListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<CompressionItem>& items() const { return items_; }
    const QueueStatistics& statistics() const { return statistics_; }

    void append(std::vector<CompressionItem> newItems);
    // Replaces the row at `row` (same id); signals only when something changed.
    void replace(std::size_t row, CompressionItem item);
    // Removes the rows whose id is in the set, one removal per contiguous run of rows.
    void remove(const std::unordered_set<Uuid>& ids);
    void clear();
    // Applies `change` to every row and signals the changed rows as one range.
    void modifyEach(const std::function<void(CompressionItem&)>& change);
    // The ids shown as selected; signals the rows whose selected state changed.
    void setSelection(const std::unordered_set<Uuid>& ids);

    // The settings a new run would use: finished rows made with others say so
    // (MadeWithOtherSettingsRole).
    void setCurrentOptions(const CompressionOptions& options);

    // First row with this id.
    std::optional<std::size_t> findRow(const Uuid& id) const;

Q_SIGNALS:
    void statisticsChanged();
    void countChanged();

private:
    void updateStatistics(const QueueStatistics& before, std::size_t countBefore);

    std::vector<CompressionItem> items_;
    std::unordered_set<Uuid> selection_;
    QueueStatistics statistics_;
    std::optional<CompressionOptions> currentOptions_;
};

} // namespace ostrel
