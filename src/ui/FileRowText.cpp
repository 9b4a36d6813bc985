/*
 * Works out the texts of a table row from values passed in, and keeps no state. The badge text
 * hands skipped rows on to the skip label. The column-width text runs both over the values
 * registered with Qt's meta-object system, so a status or skip kind added to those enums is
 * measured without a second list to extend here.
 */
#include "FileRowText.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QStringList>

namespace ostrel {

QString FileRowText::statusBadgeText(CompressionItemListModel::Status status,
                                     CompressionItemListModel::SkipKind skipKind)
{
    using Status = CompressionItemListModel::Status;
    switch (status) {
    case Status::Ready: return tr("Ready");
    case Status::Processing: return tr("Compressing...");
    case Status::Completed: return tr("Done");
    case Status::Skipped: return skipLabel(skipKind);
    case Status::Failed: return tr("Failed");
    }
    return tr("Ready");
}

QString FileRowText::skipLabel(CompressionItemListModel::SkipKind skipKind)
{
    using SkipKind = CompressionItemListModel::SkipKind;
    switch (skipKind) {
    case SkipKind::AlreadyOptimal: return tr("Skipped • Optimal");
    case SkipKind::QualityBelowMinimum: return tr("Skipped • Quality limit");
    case SkipKind::DestinationExists:
    case SkipKind::OverwriteDisabled: return tr("Skipped • Exists");
    case SkipKind::FramesNotKept: return tr("Skipped • Frames");
    case SkipKind::DestinationIsQueuedOriginal:
    case SkipKind::DestinationClaimed:
    case SkipKind::None: break;
    }
    return tr("Skipped");
}

QString FileRowText::statusLines(bool finished)
{
    using Status = CompressionItemListModel::Status;
    using SkipKind = CompressionItemListModel::SkipKind;
    const QMetaEnum statuses = QMetaEnum::fromType<Status>();
    const QMetaEnum skipKinds = QMetaEnum::fromType<SkipKind>();
    QStringList labels;
    for (int index = 0; index < statuses.keyCount(); ++index) {
        const auto status = Status(statuses.value(index));
        // Ready and Processing are the unfinished pair: with `finished` true they are passed over,
        // with false every other status is.
        if ((status == Status::Ready || status == Status::Processing) == finished)
            continue;
        // Just Skipped looks at the kind, so the other statuses add the same label once per kind;
        // the repeats go in removeDuplicates() below.
        for (int kind = 0; kind < skipKinds.keyCount(); ++kind)
            labels.append(statusBadgeText(status, SkipKind(skipKinds.value(kind))));
    }

    const QString bullet = QStringLiteral(" \u2022");
    QStringList lines;
    for (const QString& label : labels) {
        // "Skipped • Quality limit" splits into "Skipped" and "Quality limit", and each part but
        // the last gets its bullet back: "Skipped •", "Quality limit". A label without a bullet
        // stays one line.
        const QStringList parts = label.split(bullet + QLatin1Char(' '));
        for (qsizetype part = 0; part < parts.size(); ++part)
            lines.append(part + 1 < parts.size() ? parts[part] + bullet : parts[part]);
    }
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}

QString FileRowText::convertedMarker(const QString& sourcePath, const QString& destinationPath)
{
    if (destinationPath.isEmpty())
        return {};
    const QString output = QFileInfo(destinationPath).suffix();
    // a.PNG to a.png gives no marker, a.png to a.jpg gives "JPG".
    if (output.compare(QFileInfo(sourcePath).suffix(), Qt::CaseInsensitive) == 0)
        return {};
    return output.toUpper();
}

} // namespace ostrel
