#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace ostrel {

// The list of every file of an application bundle, as the publisher signs it and as the installer
// checks it: one line per entry after the header "OSTREL-MANIFEST 1", sorted by path, fields separated
// by a tab:
//   d  -            path     a folder
//   f  <sha256>     path     a file
//   x  <sha256>     path     an executable file (any execute bit set)
//   l  <target>     path     a symbolic link and its target text
// Paths are relative to the bundle folder, separated by "/". The manifest itself (Contents/MANIFEST)
// and its signature (Contents/MANIFEST.sig) are not listed. Names holding a tab or a line break are not
// allowed in a bundle.
class BundleManifest {
public:
    struct Entry {
        char kind = 'f';
        QByteArray detail;
        QByteArray path;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr auto manifestPath = "Contents/MANIFEST";
    static constexpr auto signaturePath = "Contents/MANIFEST.sig";

    // What is on disk under `bundle`; nothing (and why in `error`) when a name cannot be listed or a file
    // cannot be read.
    static std::optional<BundleManifest> scan(const QString& bundle, QString* error);
    // The manifest in `text`; nothing when it is not exactly in the format above.
    static std::optional<BundleManifest> parse(const QByteArray& text);

    QByteArray text() const;
    const QList<Entry>& entries() const { return entries_; }

    // The first path at which the two differ, or nothing when they are the same.
    std::optional<QByteArray> firstDifference(const BundleManifest& other) const;

private:
    explicit BundleManifest(QList<Entry> entries);

    QList<Entry> entries_;
};

} // namespace ostrel
