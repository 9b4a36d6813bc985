/*
 * Turns finished items and run totals into the strings a run prints, either as aligned, translated
 * text for people or as JSON objects, one to a line, for scripts. The per-item functions choose
 * their words and members by the item's status. The JSON ones collect members in a JsonLine, which
 * passes keys and text through jsonString so that file name bytes outside UTF-8 survive. The JSON
 * summary holds just fixed keys and numbers, so it goes through Qt's own JSON writer. Nothing is
 * written to a stream here: the strings are returned to the caller.
 */
#include "Report.h"

#include "model/Text.h"
#include "queue/LocalizedText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>

namespace ostrel::cli {

namespace {

// These names stay in English whatever the language, since scripts read them. An item still
// processing is reported as ready, because it has no result to show.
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
    // The compact form has no newline of its own, so one is added to keep one object per line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

void appendEscapedUnit(std::string& json, unsigned unit)
{
    static constexpr char hex[] = "0123456789abcdef";
    json += "\\u";
    // Goes from the highest four bits to the lowest, so small values keep their leading zeros:
    // 0x1f gives the digits 001f.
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
    // Closes a copy and leaves json_ open, so the object itself is not changed.
    std::string end() const { return json_ + "}\n"; }

private:
    // Appends `value` as it is, so it must already be valid JSON: text() quotes and escapes it
    // first, number() passes bare digits.
    JsonLine& member(std::string_view key, const std::string& value)
    {
        // json_ starts as a lone brace, so a size above 1 means a member is already there and
        // needs a comma after it.
        json_ += json_.size() > 1 ? "," : "";
        json_ += jsonString(key) + ":" + value;
        return *this;
    }

    std::string json_ = "{";
};

constexpr ReasonText finishedEarlier{"finishedEarlier",
                                     OSTREL_TRANSLATE_NOOP("Reason", "Finished in an earlier run (journal).")};

std::string utf8(const QString& text) { return text.toStdString(); }

QString reportText(const char* text) { return QCoreApplication::translate("Report", text); }

// Brings its own leading spaces and is empty without a note, so it can be appended with no test.
std::string noteText(const CompressionItem& item)
{
    const QString note = rowNote(item);
    return note.isEmpty() ? std::string() : "  [" + utf8(note) + "]";
}

// The word that starts a file's line, padded so the paths after it line up whatever the language.
std::string statusColumn(const char* word)
{
    // Worked out on the first call and then kept, so translations must be installed before the
    // first line is formatted. With the English words the widest is "compressed" at 10 characters,
    // which makes the column 12 wide and gives "failed" six spaces.
    static const int width = [] {
        qsizetype widest = 0;
        for (const char* each : {QT_TRANSLATE_NOOP("Report", "compressed"), QT_TRANSLATE_NOOP("Report", "skipped"),
                                 QT_TRANSLATE_NOOP("Report", "failed"), QT_TRANSLATE_NOOP("Report", "not done")})
            widest = std::max(widest, reportText(each).size());
        return static_cast<int>(widest) + 2;
    }();
    // Padded while still a QString, because after the conversion to UTF-8 an accented letter would
    // count as several bytes.
    return utf8(reportText(word).leftJustified(width));
}

// A reason's members: its English text under `key`, and its id for scripts.
JsonLine& withReason(JsonLine& line, std::string_view key, const Reason& reason)
{
    line.text(key, reason.english());
    // A reason without an id gets its text alone, so readers of the JSON must accept a missing
    // reasonId.
    return reason.text.id.empty() ? line : line.text("reasonId", reason.text.id);
}

std::string sizeText(std::int64_t bytes) { return utf8(byteSizeText(bytes)); }

} // namespace

std::string jsonString(std::string_view bytes)
{
    std::string json = "\"";
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = utf8SequenceLength(bytes);
        // A length of 0 marks a byte that is not part of well-formed UTF-8. Such bytes are 0x80 or
        // above, so the sum lands in the surrogate range: 0xE9 becomes 0xDC00 + 0xE9 = 0xDCE9.
        if (length == 0)
            appendEscapedUnit(json, 0xDC00 + byte);
        else if (byte == '"' || byte == '\\')
            json += {'\\', static_cast<char>(byte)};
        else if (byte < 0x20)
            appendEscapedUnit(json, byte);
        else
            json.append(bytes.substr(0, length));
        // A malformed byte has length 0 but must still be consumed, or the loop would never end.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return json + "\"";
}

std::string plainLine(const CompressionItem& item)
{
    const std::string path = item.url.string();
    switch (item.status.kind()) {
    case ItemStatus::Kind::completed:
        // Without a recorded destination the item's own path is shown as the place written.
        return statusColumn("compressed") + path + "  " + sizeText(item.originalSize) + " \u2192 "
               + utf8(compressedSizeText(item)) + " (" + utf8(savingsText(item.shownSavingsPercentage())) + ")  "
               + item.destinationURL.value_or(item.url).string() + noteText(item) + "\n";
    case ItemStatus::Kind::skipped:
        return statusColumn("skipped") + path + "  " + translatedBytes(item.status.reason()) + "\n";
    case ItemStatus::Kind::failed:
        return statusColumn("failed") + path + "  " + translatedBytes(item.status.reason()) + "\n";
    case ItemStatus::Kind::ready:
    case ItemStatus::Kind::processing:
        return statusColumn("not done") + path + "\n";
    }
    return {};
}

std::string jsonLine(const CompressionItem& item)
{
    JsonLine line;
    line.text("file", item.url.native()).text("status", statusName(item.status.kind()));
    line.number("originalSize", item.originalSize);
    // The text of a skipped item goes under "reason" and that of a failed one under "error"; the
    // other states have neither member.
    if (item.status.is(ItemStatus::Kind::skipped))
        withReason(line, "reason", item.status.reason());
    if (item.status.is(ItemStatus::Kind::failed))
        withReason(line, "error", item.status.reason());
    // An absent value leaves its member out, so a reader can tell "not known" from a size of 0.
    if (item.status.is(ItemStatus::Kind::completed) && item.compressedSize)
        line.number("compressedSize", *item.compressedSize);
    if (item.status.is(ItemStatus::Kind::completed) && item.destinationURL)
        line.text("destination", item.destinationURL->native());
    if (const auto lossless = losslessPassName(item.losslessPass); !lossless.empty())
        line.text("lossless", lossless);
    if (!item.resultNote.empty())
        line.text("note", item.resultNote.english());
    if (item.status.is(ItemStatus::Kind::completed) && item.resizedDimensions)
        line.number("width", item.resizedDimensions->width).number("height", item.resizedDimensions->height);
    return line.end();
}

// The item's own status is not looked at: the line says skipped in both forms, with the same
// reason.
std::string finishedEarlierLine(const CompressionItem& item, bool json)
{
    if (!json)
        return statusColumn("skipped") + item.url.string() + "  " + translatedBytes(finishedEarlier) + "\n";
    JsonLine line;
    line.text("file", item.url.native()).text("status", "skipped").number("originalSize", item.originalSize);
    return withReason(line, "reason", finishedEarlier).end();
}

std::string plainSummary(const RunTotals& totals)
{
    // Each count is translated by itself, because %n selects the plural form for one number at a
    // time.
    const QString counts = QCoreApplication::translate("Report", "%n compressed", nullptr, totals.compressed)
                           + QStringLiteral(" \u2022 ")
                           + QCoreApplication::translate("Report", "%n skipped", nullptr, totals.skipped)
                           + QStringLiteral(" \u2022 ")
                           + QCoreApplication::translate("Report", "%n failed", nullptr, totals.failed);
    const QString sizes = QCoreApplication::translate("Report", "ORIGINAL → NEW  %1 → %2")
                              .arg(byteSizeText(totals.originalBytes), byteSizeText(totals.compressedBytes));
    // Both values go into a single arg() call, so a percent sign inside an inserted value is not
    // taken for a place marker.
    const QString saved = QCoreApplication::translate("Report", "TOTAL SAVED  %1 (%2)")
                              .arg(byteSizeText(totals.savedBytes), savedPercentText(totals.savedPercentage));
    return utf8(counts + "\n" + sizes + "\n" + saved + "\n");
}

std::string jsonSummary(const RunTotals& totals)
{
    // The casts pick QJsonValue's qint64 constructor, which would be ambiguous where std::int64_t
    // is a long. QJsonObject sorts its keys, so the members come out in alphabetical order, not in
    // the order written here as with JsonLine.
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
    // Cuts the fraction off instead of rounding, so 100 does not appear early: a progress of 0.999
    // gives 99.
    const int percent = static_cast<int>(std::trunc(progress * 100));
    // translate() fills %n from `total` before arg() fills the numbered markers. The result has no
    // newline at its end.
    return utf8(QCoreApplication::translate("Report", "%1/%n files  %2%  saved %3", nullptr, total)
                    .arg(QString::number(done), QString::number(percent), byteSizeText(savedBytes)));
}

} // namespace ostrel::cli
