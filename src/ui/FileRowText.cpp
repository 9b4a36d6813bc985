#include "FileRowText.h"

#include <QFileInfo>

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
