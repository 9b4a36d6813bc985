#include "Report.h"

#include "model/Text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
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

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

void appendEscapedUnit(std::string& json, unsigned unit)
{
    static constexpr char hex[] = "0123456789abcdef";
    json += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        json += hex[(unit >> shift) & 0xF];
}

// One JSON object on one line, its members in the order given.
class JsonLine {
public:
    JsonLine& text(std::string_view key, std::string_view value)
    {
        return member(key, jsonString(value));
    }
    JsonLine& number(std::string_view key, std::int64_t value) { return member(key, std::to_string(value)); }
    std::string end() const { return json_ + "}\n"; }

private:
    JsonLine& member(std::string_view key, const std::string& value)
    {
        json_ += json_.size() > 1 ? "," : "";
        json_ += jsonString(key) + ":" + value;
        return *this;
    }

    std::string json_ = "{";
};

std::string percentText(double percentage) { return fixedDecimalText(percentage, 1); }

std::string noteText(const CompressionItem& item)
{
    const std::string note = rowNote(item);
    return note.empty() ? std::string() : "  [" + note + "]";
}

} // namespace

std::string jsonString(std::string_view bytes)
{
    std::string json = "\"";
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0)
            appendEscapedUnit(json, 0xDC00 + byte);
        else if (byte == '"' || byte == '\\')
            json += {'\\', static_cast<char>(byte)};
        else if (byte < 0x20)
            appendEscapedUnit(json, byte);
        else
            json.append(bytes.substr(0, length));
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return json + "\"";
}

std::string plainLine(const CompressionItem& item)
{
    const std::string path = item.url.string();
    switch (item.status.kind()) {
    case ItemStatus::Kind::completed:
        return "compressed  " + path + "  " + item.formattedOriginalSize() + " \u2192 " + item.formattedCompressedSize()
               + " (" + item.formattedSavings() + ")  " + item.destinationURL.value_or(item.url).string()
               + noteText(item) + "\n";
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
    JsonLine line;
    line.text("file", item.url.native()).text("status", statusName(item.status.kind()));
    line.number("originalSize", item.originalSize);
    if (item.status.is(ItemStatus::Kind::skipped))
        line.text("reason", item.status.text());
    if (item.status.is(ItemStatus::Kind::failed))
        line.text("error", item.status.text());
    if (item.status.is(ItemStatus::Kind::completed) && item.compressedSize)
        line.number("compressedSize", *item.compressedSize);
    if (item.status.is(ItemStatus::Kind::completed) && item.destinationURL)
        line.text("destination", item.destinationURL->native());
    if (const auto lossless = losslessPassName(item.losslessPass); !lossless.empty())
        line.text("lossless", lossless);
    if (!item.resultNote.empty())
        line.text("note", item.resultNote);
    if (item.status.is(ItemStatus::Kind::completed) && item.resizedDimensions)
        line.number("width", item.resizedDimensions->width).number("height", item.resizedDimensions->height);
    return line.end();
}

std::string finishedEarlierLine(const CompressionItem& item, bool json)
{
    static constexpr std::string_view reason = "Finished in an earlier run (journal).";
    if (!json)
        return "skipped     " + item.url.string() + "  " + std::string(reason) + "\n";
    return JsonLine()
        .text("file", item.url.native())
        .text("status", "skipped")
        .number("originalSize", item.originalSize)
        .text("reason", reason)
        .end();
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
