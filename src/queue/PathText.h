#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrel {

// File names on Linux are bytes and need not be UTF-8, while Qt text is UTF-16. These conversions keep
// every byte: a byte that is not part of well-formed UTF-8 becomes the lone surrogate U+DC80–U+DCFF
// and turns back into the same byte (the convention of Python's "surrogateescape"). Qt's own
// conversions replace such bytes with U+FFFD, after which the name no longer names the file.
QString losslessText(std::string_view bytes);
std::string losslessBytes(const QString& text);

QString pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const QString& text);

// The local path of a file URL with its percent-encoded bytes as they are (QUrl::toLocalFile would
// decode them as UTF-8); empty for a URL that is not a local file, also for one naming another host
// (file://host/path is not this machine's /path).
std::filesystem::path localPath(const QUrl& url);
// A file URL for the path, every byte kept (percent-encoded where needed).
QUrl fileUrl(const std::filesystem::path& path);

} // namespace ostrel
