#include "FileTableColumns.h"

#include <algorithm>
#include <numeric>

namespace ostrel {

namespace {
constexpr int fileNameColumn = 0;
}

void FileTableColumns::setAvailableWidth(qreal width)
{
    if (qFuzzyCompare(availableWidth_, width))
        return;
    availableWidth_ = width;
    Q_EMIT widthsChanged();
}

QList<qreal> FileTableColumns::widths() const
{
    QList<qreal> widths(count);
    for (int column = 0; column < count; ++column)
        widths[column] = userWidths_[column].value_or(idealWidths[column]);
    const qreal preferred = std::accumulate(widths.begin(), widths.end(), qreal(0));

    if (preferred <= availableWidth_) {
        // Once the user has sized the name column it keeps that width and the rest stays empty.
        if (!userWidths_[fileNameColumn])
            widths[fileNameColumn] += availableWidth_ - preferred;
        return widths;
    }
    // Shrink the columns the user left alone, each in proportion to what it can give up.
    qreal slack = 0;
    for (int column = 0; column < count; ++column) {
        if (!userWidths_[column])
            slack += widths[column] - minimumWidths[column];
    }
    if (slack <= 0)
        return widths;
    const qreal share = std::min<qreal>(1, (preferred - availableWidth_) / slack);
    for (int column = 0; column < count; ++column) {
        if (!userWidths_[column])
            widths[column] -= (widths[column] - minimumWidths[column]) * share;
    }
    return widths;
}

qreal FileTableColumns::totalWidth() const
{
    const QList<qreal> all = widths();
    return std::accumulate(all.begin(), all.end(), qreal(0));
}

QStringList FileTableColumns::titles() const
{
    return {tr("File Name"), tr("Original"), tr("Compressed"), tr("Savings"), tr("Status"), tr("Actions")};
}

void FileTableColumns::resizeColumn(int column, qreal width)
{
    if (column < 0 || column >= count)
        return;
    userWidths_[column] = std::max(width, minimumWidths[column]);
    Q_EMIT widthsChanged();
}

} // namespace ostrel
