/*
 * Builds the list of a bundle's contents either by walking the folder on disk (scan) or by reading
 * manifest text (parse), so that the two can be compared. Both routes end in entries sorted by the
 * bytes of their paths, an order that text() writes out and firstDifference() relies on. The
 * helpers decide what a field may hold, and parse() takes only text that text() would write again
 * byte for byte.
 */
#include "BundleManifest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr auto header = "OSTREL-MANIFEST 2";
constexpr auto productField = "product";
constexpr auto versionField = "version";

// Tabs and line feeds are where parse() splits, so a field holding one would come back as
// different fields or lines.
bool isListableText(const QByteArray& text)
{
    return !text.isEmpty() && !text.contains('\t') && !text.contains('\n') && !text.contains('\r');
}

bool isConfinedPath(const QByteArray& path)
{
    if (path.startsWith('/'))
        return false;
    // A doubled, leading or trailing slash shows up as an empty component, so "a//b" and "a/" are
    // refused along with "a/../b". The empty path splits into one empty component and fails too.
    const QList<QByteArray> components = path.split('/');
    return std::none_of(components.begin(), components.end(), [](const QByteArray& component) {
        return component.isEmpty() || component == "." || component == "..";
    });
}

// Lower case only, because sha256Hex() writes lower case and entries are compared byte by byte.
bool isSha256Hex(const QByteArray& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

bool isWellFormed(const BundleManifest::Entry& entry)
{
    if (!isListableText(entry.path) || !isConfinedPath(entry.path))
        return false;
    switch (entry.kind) {
    case 'd':
        return entry.detail == "-";
    case 'f':
    case 'x':
        return isSha256Hex(entry.detail);
    case 'l':
        return isListableText(entry.detail);
    default:
        return false;
    }
}

bool isProductId(const QByteArray& text)
{
    // The cast matters: std::isalnum() is undefined for a negative char, which bytes above 127 are
    // where char is signed.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// Digits and dots, as the release documents name versions.
bool isVersion(const QByteArray& text)
{
    // "1.2" gives "1" and "2" and passes; "1..2" and "1." leave an empty piece and fail, as does
    // an empty text.
    const QList<QByteArray> numbers = text.split('.');
    return std::all_of(numbers.begin(), numbers.end(), [](const QByteArray& number) {
        return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

// The value of the header line "<name>\t<value>", or nothing when the line is not that.
std::optional<QByteArray> headerValue(const QByteArray& line, const char* name)
{
    // Exactly two fields, so a value that itself holds a tab is refused rather than cut short.
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 2 || fields[0] != name)
        return std::nullopt;
    return fields[1];
}

std::optional<QByteArray> sha256Hex(const fs::path& file)
{
    QFile input(QString::fromStdString(file.string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() reads the open file to its end and returns false when a read fails, so a partly
    // read file never yields a hash.
    if (!input.open(QIODevice::ReadOnly) || !hash.addData(&input))
        return std::nullopt;
    return hash.result().toHex();
}

std::optional<BundleManifest::Entry> entryOnDisk(const fs::directory_entry& item, const QByteArray& path, QString* error)
{
    std::error_code status;
    // Links are tested first because is_directory() and is_regular_file() follow them: a link to a
    // folder would otherwise be listed as a folder, and its target text would go unsigned.
    if (item.is_symlink(status)) {
        const QByteArray target = QByteArray::fromStdString(fs::read_symlink(item.path(), status).string());
        if (!status && isListableText(target))
            return BundleManifest::Entry{'l', target, path};
    } else if (item.is_directory(status)) {
        return BundleManifest::Entry{'d', "-", path};
    } else if (item.is_regular_file(status)) {
        const bool executable = (item.status().permissions() & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
        if (const std::optional<QByteArray> hash = sha256Hex(item.path()))
            return BundleManifest::Entry{executable ? 'x' : 'f', *hash, path};
    }
    *error = QCoreApplication::translate("UpdateFailure", "\"%1\" cannot be listed.").arg(QString::fromUtf8(path));
    return std::nullopt;
}

} // namespace

BundleManifest::BundleManifest(Identity identity, QList<Entry> entries)
    : identity_(std::move(identity))
    , entries_(std::move(entries))
{
    // A directory walk returns names in no defined order; comparing bytes gives the same order on
    // every machine, whatever its locale.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
}

bool BundleManifest::isValid(const Identity& identity)
{
    return isProductId(identity.product) && isVersion(identity.version);
}

std::optional<BundleManifest> BundleManifest::scan(const QString& bundle, Identity identity, QString* error)
{
    // Checked before the walk, since text() writes both values into the header without escaping
    // them.
    if (!isValid(identity)) {
        *error = QCoreApplication::translate("UpdateFailure", "\"%1\" version \"%2\" is not a product id and a version of digits and dots.")
                     .arg(QString::fromUtf8(identity.product), QString::fromUtf8(identity.version));
        return std::nullopt;
    }
    const fs::path root(bundle.toStdString());
    QList<Entry> entries;
    std::error_code walkError;
    // The iterator lists links to folders but does not enter them. A failed step ends the loop
    // through walkError, which is looked at again below so that a walk cut short is not taken for
    // a complete list.
    for (auto it = fs::recursive_directory_iterator(root, walkError); !walkError && it != fs::recursive_directory_iterator(); it.increment(walkError)) {
        const QByteArray path = QByteArray::fromStdString(it->path().lexically_relative(root).generic_string());
        // The manifest cannot hold its own hash, and the signature is made after the manifest, so
        // neither can be listed.
        if (path == manifestPath || path == signaturePath)
            continue;
        if (!isListableText(path)) {
            *error = QCoreApplication::translate("UpdateFailure", "\"%1\" has a name that cannot be listed.").arg(QString::fromUtf8(path));
            return std::nullopt;
        }
        std::optional<Entry> entry = entryOnDisk(*it, path, error);
        if (!entry)
            return std::nullopt;
        entries.append(*entry);
    }
    if (walkError) {
        *error = QString::fromStdString(walkError.message());
        return std::nullopt;
    }
    return BundleManifest(std::move(identity), std::move(entries));
}

std::optional<BundleManifest> BundleManifest::parse(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // Four pieces are the least: three header lines and the empty piece after the last line feed.
    // Requiring that piece to be empty refuses a text that was cut off inside its last line. The
    // take calls also remove what they test, so the lines left after the two header fields are the
    // entries.
    if (lines.size() < 4 || lines.takeFirst() != header || !lines.takeLast().isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> product = headerValue(lines.takeFirst(), productField);
    const std::optional<QByteArray> version = headerValue(lines.takeFirst(), versionField);
    if (!product || !version || !isValid({*product, *version}))
        return std::nullopt;
    QList<Entry> entries;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3 || fields[0].size() != 1)
            return std::nullopt;
        Entry entry{fields[0][0], fields[1], fields[2]};
        // Strictly ascending paths: one entry per path, in the one order text() writes.
        if (!isWellFormed(entry) || (!entries.isEmpty() && !(entries.constLast().path < entry.path)))
            return std::nullopt;
        entries.append(entry);
    }
    return BundleManifest({*product, *version}, std::move(entries));
}

QByteArray BundleManifest::text() const
{
    QByteArray text = QByteArray(header) + '\n' + productField + '\t' + identity_.product + '\n' + versionField + '\t'
        + identity_.version + '\n';
    for (const Entry& entry : entries_)
        text += QByteArray(1, entry.kind) + '\t' + entry.detail + '\t' + entry.path + '\n';
    return text;
}

std::optional<QByteArray> BundleManifest::firstDifference(const BundleManifest& other) const
{
    // Finds the first position where the sorted lists part. With a, c here and a, b, c there, it
    // stops at c against b, and the smaller path, b, is the one that only one side has. When the
    // paths are equal, the kind or detail differs and either path names it. The identities are not
    // compared.
    const auto [mine, theirs] = std::mismatch(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end());
    if (mine == entries_.end() && theirs == other.entries_.end())
        return std::nullopt;
    if (mine == entries_.end())
        return theirs->path;
    if (theirs == other.entries_.end())
        return mine->path;
    return std::min(mine->path, theirs->path);
}

} // namespace ostrel
