/*
 * Computes the table's column widths afresh on each read from the available width, the widths set
 * by the user, and the needs reported for titles and contents. The setters store one of these
 * inputs and emit widthsChanged(), which makes bindings read the widths and their total again; no
 * result is cached, so the two cannot disagree.
 */
#include "FileTableColumns.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace ostrel {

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
        widths[column] = userWidths_[column].value_or(std::max(idealWidths[column], floorOf(column)));
    const qreal preferred = std::accumulate(widths.begin(), widths.end(), qreal(0));

    if (preferred <= availableWidth_) {
        // Once the user has sized the name column it keeps that width and the rest stays empty.
        if (!userWidths_[FileName])
            widths[FileName] += availableWidth_ - preferred;
        return widths;
    }
    // The columns the user left alone give way, each in proportion to what it can give up: first down
    // to their floors, then, when even those do not fit, down to their minimums.
    const qreal excess = shrinkToward(widths, preferred - availableWidth_, &FileTableColumns::floorOf);
    shrinkToward(widths, excess, [](const FileTableColumns&, int column) { return minimumWidths[column]; });
    return widths;
}

template <class Limit>
qreal FileTableColumns::shrinkToward(QList<qreal>& widths, qreal excess, Limit limit) const
{
    qreal slack = 0;
    for (int column = 0; column < count; ++column) {
        if (!userWidths_[column])
            slack += widths[column] - std::invoke(limit, *this, column);
    }
    // Also keeps the division below from a zero slack, as when the user has sized every column.
    if (slack <= 0 || excess <= 0)
        return excess;
    // The cap at 1 stops each column at its limit; what the slack could not cover is returned for
    // the next pass.
    const qreal share = std::min<qreal>(1, excess / slack);
    for (int column = 0; column < count; ++column) {
        if (!userWidths_[column])
            widths[column] -= (widths[column] - std::invoke(limit, *this, column)) * share;
    }
    return excess - slack * share;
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
    // Dragging Original to 50 stores 64. The floor is not applied here, so the user may make a
    // column narrower than its title or content.
    userWidths_[column] = std::max(width, minimumWidths[column]);
    Q_EMIT widthsChanged();
}

void FileTableColumns::setTitleWidth(int column, qreal width)
{
    setNeed(titleWidths_, column, width);
}

void FileTableColumns::setContentWidth(int column, qreal width)
{
    setNeed(contentWidths_, column, width);
}

void FileTableColumns::setNeed(std::array<qreal, count>& needs, int column, qreal width)
{
    if (column < 0 || column >= count || qFuzzyCompare(needs[column], width))
        return;
    needs[column] = width;
    Q_EMIT widthsChanged();
}

qreal FileTableColumns::floorOf(int column) const
{
    // Needs reported for the name column are stored but do not count here.
    if (column == FileName)
        return minimumWidths[column];
    return std::max({minimumWidths[column], titleWidths_[column], contentWidths_[column]});
}

} // namespace ostrel
