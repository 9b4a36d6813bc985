/*
 * Builds installed bundles and signed release packages for the update tests, and reads back what
 * an installation left on disk. A package starts as a bundle folder, is signed in place, becomes a
 * list of entries and is then written as a zip, so the entry list is the common form between
 * folder and archive. Settings for the install command travel through the process environment,
 * where withTestUpdateSettings picks them up. A zip or text file that cannot be opened for writing
 * ends the process through qFatal.
 */
#include "UpdateFixtures.h"

#include "TestUpdateSettings.h"

#include "update/BundleSignature.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

#include <filesystem>

namespace ostrel::test {

void writeZip(const QString& zipPath, const QList<ZipEntry>& entries)
{
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    if (archive_write_open_filename(zip, zipPath.toLocal8Bit().constData()) != ARCHIVE_OK)
        qFatal("cannot write %s", qPrintable(zipPath));
    for (const ZipEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.constData());
        archive_entry_set_perm(entry, static_cast<mode_t>(item.mode));
        if (item.kind == 'd') {
            archive_entry_set_filetype(entry, AE_IFDIR);
        } else if (item.kind == 'l') {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.content.constData());
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size is part of the entry, so it has to be set before the header is written and
            // the data follows.
            archive_entry_set_size(entry, item.content.size());
        }
        archive_write_header(zip, entry);
        if (item.kind == 'f')
            archive_write_data(zip, item.content.constData(), static_cast<size_t>(item.content.size()));
        archive_entry_free(entry);
    }
    // Closing finishes the archive with its central directory, so the file is complete when the
    // function returns.
    archive_write_close(zip);
    archive_write_free(zip);
}

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

QList<ZipEntry> zipEntriesOf(const QString& folder, const QByteArray& prefix)
{
    QList<ZipEntry> entries;
    // Links are listed but not entered, since FollowSymlinks is not given. System also brings in
    // links whose target does not exist.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QByteArray path = prefix + QDir(folder).relativeFilePath(info.filePath()).toUtf8();
        const int mode = modeOf(info.filePath());
        // The link test comes first because isDir() follows links: a link to a folder would
        // otherwise be packed as a folder. The raw target is stored, so a relative link stays
        // relative.
        if (info.isSymLink())
            entries.append({path, 'l', QByteArray::fromStdString(std::filesystem::read_symlink(info.filePath().toStdString()).string()), 0777});
        else if (info.isDir())
            entries.append({path, 'd', {}, mode});
        else
            entries.append({path, 'f', readBytes(info.filePath()), mode});
    }
    return entries;
}

QString makeBundle(const QString& parent, const QString& version, const QString& launchMarker)
{
    const QString bundle = QDir(parent).filePath(QStringLiteral("Ostrel Compressor.app"));
    QDir().mkpath(bundle + QStringLiteral("/Contents/bin"));
    QDir().mkpath(bundle + QStringLiteral("/Contents/Resources"));
    writeText(bundle + QStringLiteral("/Contents/VERSION"), version.toUtf8() + '\n');
    writeText(bundle + QStringLiteral("/Contents/bin/ostrel-compressor"), "#!/bin/sh\nexit 0\n");
    // The script finds VERSION from its own location, so the marker tells which bundle was
    // started.
    writeText(bundle + QStringLiteral("/Contents/bin/launch"),
              "#!/bin/bash\ncat \"$(dirname \"$0\")/../VERSION\" > '" + launchMarker.toUtf8() + "'\n");
    writeText(bundle + QStringLiteral("/Contents/Resources/ostrel-compressor.svg"), "<svg/>\n");
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(bundle + QStringLiteral("/Contents/bin/ostrel-compressor"), executable);
    QFile::setPermissions(bundle + QStringLiteral("/Contents/bin/launch"), executable);
    // The target is a bare file name, so the link still resolves after the bundle has been moved.
    QFile::link(QStringLiteral("ostrel-compressor"), bundle + QStringLiteral("/Contents/bin/ostrel"));
    return bundle;
}

int modeOf(const QString& path)
{
    struct stat status {};
    // lstat describes a link itself, not its target. If it fails, the zeroed struct makes the
    // result 0.
    lstat(QFile::encodeName(path).constData(), &status);
    return static_cast<int>(status.st_mode & 0777);
}

BundleManifest::Identity releaseOf(const QString& version)
{
    return {BundleManifest::productId, version.toUtf8()};
}

QByteArray signedReleasePackage(const QString& workFolder, const BundleManifest::Identity& identity,
                                const QString& launchMarker, const QByteArray& secretKey)
{
    QDir(workFolder).removeRecursively();
    QDir().mkpath(workFolder);
    const QString bundle = makeBundle(workFolder, QString::fromUtf8(identity.version), launchMarker);
    // Signing comes after the bundle is complete and before it is zipped. A set result means
    // failure.
    if (BundleSignature::signBundle(bundle, secretKey, identity))
        qFatal("cannot sign the test bundle");
    const QString package = QDir(workFolder).filePath(QStringLiteral("package.zip"));
    writeZip(package, zipEntriesOf(bundle, "Ostrel Compressor " + identity.version + "/Ostrel Compressor.app/"));
    return readBytes(package);
}

void useTestUpdateSettings(const QByteArray& publicKey, const QString& runningVersion, const QString& installTarget)
{
    qputenv(installTargetVariable, installTarget.toUtf8());
    // Hex keeps the binary key intact in an environment variable; withTestUpdateSettings decodes
    // it with fromHex.
    qputenv(publicKeyVariable, publicKey.toHex());
    qputenv(runningVersionVariable, runningVersion.toUtf8());
}

bool waitUntilFileExists(const QString& path)
{
    // The size is tested, not mere existence, because the launcher's shell redirection creates the
    // marker empty before cat fills it.
    return QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 30000);
}

QString readText(const QString& path)
{
    return QString::fromUtf8(readBytes(path));
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace ostrel::test
