#pragma once

#include "update/BundleManifest.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ostrel::test {

struct ZipEntry {
    QByteArray path;
    char kind = 'f';       // 'f' file, 'd' folder, 'l' symbolic link (content = target)
    QByteArray content;
    int mode = 0644;
};

// A real zip archive written with libarchive, entries exactly as given (hostile ones included).
void writeZip(const QString& zipPath, const QList<ZipEntry>& entries);

// Every entry below `folder`, named `prefix` + its path relative to the folder.
QList<ZipEntry> zipEntriesOf(const QString& folder, const QByteArray& prefix);

// A bundle "Ostrel Compressor.app" in `parent` with the given version. Its launcher writes the
// bundle's version into `launchMarker` when started. It also holds a relative symbolic link.
QString makeBundle(const QString& parent, const QString& version, const QString& launchMarker);

// This product at `version`.
BundleManifest::Identity releaseOf(const QString& version);

// The bytes of a zip package holding a release bundle of `identity` (its version also in
// Contents/VERSION) in a sub-folder, signed with `secretKey`; the bundle is built in `workFolder`.
QByteArray signedReleasePackage(const QString& workFolder, const BundleManifest::Identity& identity,
                                const QString& launchMarker, const QByteArray& secretKey);

// The key, running version and target the install command built for the tests works with (the hand-off
// passes the environment on to it).
void useTestUpdateSettings(const QByteArray& publicKey, const QString& runningVersion, const QString& installTarget);

QString readText(const QString& path);
// Waits (with a generous limit) until a file with some content exists; false if it never does.
bool waitUntilFileExists(const QString& path);
// Permission bits (0777) of the entry itself, links not followed.
int modeOf(const QString& path);
void writeText(const QString& path, const QByteArray& text);

} // namespace ostrel::test
