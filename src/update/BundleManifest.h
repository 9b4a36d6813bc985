#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace ostrel {

// The list of every file of an application bundle, as the publisher signs it and as the installer
// checks it. Three header lines name what the bundle is, so that a signature cannot be replayed for an
// older release or another product of the same publisher:
//   OSTREL-MANIFEST 2
//   product  <product id>
//   version  <digits and dots>
// then one line per entry, sorted by path, fields separated by a tab:
//   d  -            path     a folder
//   f  <sha256>     path     a file
//   x  <sha256>     path     an executable file (any execute bit set)
//   l  <target>     path     a symbolic link and its target text
// Paths are relative to the bundle folder, separated by "/". The manifest itself (Contents/MANIFEST)
// and its signature (Contents/MANIFEST.sig) are not listed. Names holding a tab or a line break are not
// allowed in a bundle.
class BundleManifest {
public:
    // What the publisher says the bundle is.
    struct Identity {
        QByteArray product;
        QByteArray version;

        friend bool operator==(const Identity&, const Identity&) = default;
    };

    struct Entry {
        char kind = 'f';
        QByteArray detail;
        QByteArray path;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // This application's product id (also its AppStream id).
    static constexpr auto productId = "example.ostrel.Compressor";
    static constexpr auto manifestPath = "Contents/MANIFEST";
    static constexpr auto signaturePath = "Contents/MANIFEST.sig";

    // What is on disk under `bundle`, named `identity`; nothing (and why in `error`) when a name cannot be
    // listed, a file cannot be read or the identity cannot be written in the format above.
    static std::optional<BundleManifest> scan(const QString& bundle, Identity identity, QString* error);
    // The manifest in `text`; nothing when it is not exactly in the format above.
    static std::optional<BundleManifest> parse(const QByteArray& text);
    // True for a product id or a version that the header can hold.
    static bool isValid(const Identity& identity);

    QByteArray text() const;
    const Identity& identity() const { return identity_; }
    const QList<Entry>& entries() const { return entries_; }

    // The first path at which the two list different entries, or nothing when they list the same.
    std::optional<QByteArray> firstDifference(const BundleManifest& other) const;

private:
    BundleManifest(Identity identity, QList<Entry> entries);

    Identity identity_;
    QList<Entry> entries_;
};

} // namespace ostrel
