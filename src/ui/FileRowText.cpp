/*
 * Derives a file row's short texts from its status, reason text and paths, without keeping any
 * state.
 */
#include "FileRowText.h"

#include <QFileInfo>

#include <algorithm>
#include <initializer_list>

namespace ostrel {

QString FileRowText::statusBadgeText(CompressionItemListModel::Status status, const QString& statusText)
{
    using Status = CompressionItemListModel::Status;
    switch (status) {
    case Status::Ready: return QStringLiteral("Ready");
    case Status::Processing: return QStringLiteral("Compressing...");
    case Status::Completed: return QStringLiteral("Done");
    // Here statusText is the skip reason; for the other statuses it is not used.
    case Status::Skipped: return skipLabel(statusText);
    case Status::Failed: return QStringLiteral("Failed");
    }
    // Reached if the value matches none of the enumerators, which a cast can produce.
    return QStringLiteral("Ready");
}

QString FileRowText::skipLabel(const QString& reason)
{
    // Reasons are recognised by words in them, in any case, and the first matching group wins: one
    // naming both "larger" and "quality" becomes "Skipped • Optimal". Rewording a reason elsewhere
    // can therefore change its label.
    const QString lower = reason.toLower();
    const auto containsAny = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* word) { return lower.contains(QLatin1String(word)); });
    };
    if (containsAny({"optimal", "larger"}))
        return QStringLiteral("Skipped • Optimal");
    if (containsAny({"quality"}))
        return QStringLiteral("Skipped • Quality limit");
    if (containsAny({"exists", "overwrite"}))
        return QStringLiteral("Skipped • Exists");
    return QStringLiteral("Skipped");
}

QString FileRowText::convertedMarker(const QString& sourcePath, const QString& destinationPath)
{
    if (destinationPath.isEmpty())
        return {};
    const QString output = QFileInfo(destinationPath).suffix();
    // suffix() is the part after the last dot, so "photo.PNG" and "photo.png" count as the same
    // format.
    if (output.compare(QFileInfo(sourcePath).suffix(), Qt::CaseInsensitive) == 0)
        return {};
    return output.toUpper();
}

} // namespace ostrel
