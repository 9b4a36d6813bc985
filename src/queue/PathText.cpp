/*
 * Converts between file name bytes, Qt text and file URLs without losing a byte. Text carries each
 * malformed byte as one lone low surrogate, and URLs carry it percent-encoded.
 */
#include "PathText.h"

#include "model/Text.h"

#include <QByteArray>

namespace ostrel {

namespace {

// Added to the byte's value: 0xE9 becomes U+DCE9, and subtracting the base gives 0xE9 back.
constexpr char16_t escapedByteBase = 0xDC00;

// Starts at 0x80 because lower bytes are ASCII and so never need escaping.
bool isEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

} // namespace

QString losslessText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes at the very next one and a valid
            // character there survives.
            text.append(QChar(static_cast<char16_t>(escapedByteBase + static_cast<unsigned char>(bytes[0]))));
            bytes.remove_prefix(1);
            continue;
        }
        text.append(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length)));
        bytes.remove_prefix(length);
    }
    return text;
}

std::string losslessBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        bytes += QStringView(text).mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A low surrogate right after a high one is half of a real character, not an escaped byte.
        const bool pairedLow = i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
        if (!isEscapedByte(unit) || pairedLow)
            continue;
        // Text before the escaped byte must be written first to keep the order. For "a", U+DCE9,
        // "b" this writes "a", then the byte 0xE9, and the final flush adds "b".
        flushRun(i);
        bytes += static_cast<char>(unit - escapedByteBase);
        runStart = i + 1;
    }
    flushRun(text.size());
    return bytes;
}

QString pathText(const std::filesystem::path& path) { return losslessText(path.native()); }

std::filesystem::path pathFromText(const QString& text) { return losslessBytes(text); }

std::filesystem::path localPath(const QUrl& url)
{
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return {};
    // The fully encoded path is pure ASCII, so toLatin1 loses nothing and %E9 decodes to the
    // single byte 0xE9.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QUrl fileUrl(const std::filesystem::path& path)
{
    // Slashes stay as separators. The path must be absolute, since the first part of a relative
    // one would be read as the host.
    const QByteArray encoded = QByteArray::fromStdString(path.native()).toPercentEncoding("/");
    return QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
}

} // namespace ostrel
