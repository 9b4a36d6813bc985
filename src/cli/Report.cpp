#include "Report.h"

#include "model/Text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>

namespace ostrel::cli {

namespace {

const char* statusName(ItemStatus::Kind kind)
{
    switch (kind) {
    case ItemStatus::Kind::completed:
        return "completed";
    case ItemStatus::Kind::skipped:
        return "skipped";
    case ItemStatus::Kind::failed:
        return "failed";
    case ItemStatus::Kind::ready:
    case ItemStatus::Kind::processing:
        return "ready";
    }
    return "ready";
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

std::string percentText(double percentage) { return fixedDecimalText(percentage, 1); }

} // namespace

std::string plainLine(const CompressionItem& item)
{
    const std::string path = item.url.string();
    switch (item.status.kind()) {
    case ItemStatus::Kind::completed:
        return "compressed  " + path + "  " + item.formattedOriginalSize() + " \u2192 " + item.formattedCompressedSize()
               + " (" + item.formattedSavings() + ")  " + item.destinationURL.value_or(item.url).string() + "\n";
    case ItemStatus::Kind::skipped:
        return "skipped     " + path + "  " + item.status.label() + "\n";
    case ItemStatus::Kind::failed:
        return "failed      " + path + "  " + item.status.text() + "\n";
    case ItemStatus::Kind::ready:
    case ItemStatus::Kind::processing:
        return "not done    " + path + "\n";
    }
    return {};
}

std::string jsonLine(const CompressionItem& item)
{
    QJsonObject object{{"file", text(item.url.string())},
                       {"status", statusName(item.status.kind())},
                       {"originalSize", static_cast<qint64>(item.originalSize)}};
    if (item.status.is(ItemStatus::Kind::skipped))
        object["reason"] = text(item.status.text());
    if (item.status.is(ItemStatus::Kind::failed))
        object["error"] = text(item.status.text());
    if (item.status.is(ItemStatus::Kind::completed) && item.compressedSize)
        object["compressedSize"] = static_cast<qint64>(*item.compressedSize);
    if (item.status.is(ItemStatus::Kind::completed) && item.destinationURL)
        object["destination"] = text(item.destinationURL->string());
    return compact(object);
}

std::string plainSummary(const RunTotals& totals)
{
    std::string summary = std::to_string(totals.compressed) + " compressed \u2022 " + std::to_string(totals.skipped)
                          + " skipped \u2022 " + std::to_string(totals.failed) + " failed\n";
    summary += "ORIGINAL \u2192 NEW  " + CompressionItem::formatBytes(totals.originalBytes) + " \u2192 "
               + CompressionItem::formatBytes(totals.compressedBytes) + "\n";
    summary += "TOTAL SAVED  " + CompressionItem::formatBytes(totals.savedBytes) + " (-"
               + percentText(totals.savedPercentage) + "%)\n";
    return summary;
}

std::string jsonSummary(const RunTotals& totals)
{
    return compact(QJsonObject{{"summary", QJsonObject{{"compressed", totals.compressed},
                                                       {"skipped", totals.skipped},
                                                       {"failed", totals.failed},
                                                       {"originalSize", static_cast<qint64>(totals.originalBytes)},
                                                       {"compressedSize", static_cast<qint64>(totals.compressedBytes)},
                                                       {"savedBytes", static_cast<qint64>(totals.savedBytes)},
                                                       {"savedPercentage", totals.savedPercentage}}}});
}

std::string progressLine(int done, int total, double progress, std::int64_t savedBytes)
{
    const int percent = static_cast<int>(std::trunc(progress * 100));
    return std::to_string(done) + "/" + std::to_string(total) + " files  " + std::to_string(percent) + "%  saved "
           + CompressionItem::formatBytes(savedBytes);
}

} // namespace ostrel::cli
