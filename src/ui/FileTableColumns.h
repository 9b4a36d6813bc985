#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace ostrel {

// Widths of the file table's six columns for the width the table has. Columns start at their ideal
// widths; the "File Name" column takes what is left over; when the table is narrower, columns the
// user has not sized shrink toward their floors, and below the sum of the minimums the table scrolls
// sideways. A column's floor is its minimum, or more when its title or its content needs more to
// show whole (the names elide instead); the floors give way to the minimums only when even they do
// not fit. A column the user widened or narrowed keeps that width (never below its minimum).
class FileTableColumns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY widthsChanged)
    Q_PROPERTY(QList<qreal> widths READ widths NOTIFY widthsChanged)
    Q_PROPERTY(qreal totalWidth READ totalWidth NOTIFY widthsChanged)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    enum Column { FileName, Original, Compressed, Savings, Status, Actions };
    Q_ENUM(Column)
    static constexpr int count = 6;
    // The minimums fit the table beside the compact sidebar in the smallest window, Actions included;
    // the name column keeps enough for a name elided in the middle to tell files apart.
    static constexpr std::array<qreal, count> minimumWidths{160, 64, 72, 66, 104, 86};
    static constexpr std::array<qreal, count> idealWidths{260, 90, 100, 85, 170, 96};

    using QObject::QObject;

    qreal availableWidth() const { return availableWidth_; }
    void setAvailableWidth(qreal width);
    QList<qreal> widths() const;
    qreal totalWidth() const;
    QStringList titles() const;

    // The user dragged the right edge of `column` to make it `width` wide.
    Q_INVOKABLE void resizeColumn(int column, qreal width);
    // What the title of `column` needs on one line, and what its widest content needs, margins included.
    Q_INVOKABLE void setTitleWidth(int column, qreal width);
    Q_INVOKABLE void setContentWidth(int column, qreal width);

Q_SIGNALS:
    void widthsChanged();

private:
    qreal floorOf(int column) const;
    // Narrows the unsized columns by up to `excess` in all, none below `limit(*this, column)`; returns
    // what is left of the excess.
    template <class Limit>
    qreal shrinkToward(QList<qreal>& widths, qreal excess, Limit limit) const;
    void setNeed(std::array<qreal, count>& needs, int column, qreal width);

    qreal availableWidth_ = 0;
    std::array<std::optional<qreal>, count> userWidths_{};
    std::array<qreal, count> titleWidths_{};
    std::array<qreal, count> contentWidths_{};
};

} // namespace ostrel
