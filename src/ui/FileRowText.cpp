#include "FileRowText.h"

#include <QFileInfo>

namespace ostrel {

QString FileRowText::statusBadgeText(CompressionItemListModel::Status status,
                                     CompressionItemListModel::SkipKind skipKind)
{
    using Status = CompressionItemListModel::Status;
    switch (status) {
    case Status::Ready: return QStringLiteral("Ready");
    case Status::Processing: return QStringLiteral("Compressing...");
    case Status::Completed: return QStringLiteral("Done");
    case Status::Skipped: return skipLabel(skipKind);
    case Status::Failed: return QStringLiteral("Failed");
    }
    return QStringLiteral("Ready");
}

QString FileRowText::skipLabel(CompressionItemListModel::SkipKind skipKind)
{
    using SkipKind = CompressionItemListModel::SkipKind;
    switch (skipKind) {
    case SkipKind::AlreadyOptimal: return QStringLiteral("Skipped • Optimal");
    case SkipKind::QualityBelowMinimum: return QStringLiteral("Skipped • Quality limit");
    case SkipKind::DestinationExists:
    case SkipKind::OverwriteDisabled: return QStringLiteral("Skipped • Exists");
    case SkipKind::FramesNotKept: return QStringLiteral("Skipped • Frames");
    case SkipKind::DestinationIsQueuedOriginal:
    case SkipKind::DestinationClaimed:
    case SkipKind::None: break;
    }
    return QStringLiteral("Skipped");
}

QString FileRowText::convertedMarker(const QString& sourcePath, const QString& destinationPath)
{
    if (destinationPath.isEmpty())
        return {};
    const QString output = QFileInfo(destinationPath).suffix();
    if (output.compare(QFileInfo(sourcePath).suffix(), Qt::CaseInsensitive) == 0)
        return {};
    return output.toUpper();
}

} // namespace ostrel
