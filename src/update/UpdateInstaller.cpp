/*
 * Takes a downloaded package to the point where a detached script can replace the running bundle.
 * installAndHandOff() makes a private work folder, and prepareAndHandOff() then unpacks, verifies
 * the bundle, settles which install command runs and with what rights, writes the script and
 * starts it. Each step depends on the one before, and the first failure ends the sequence with a
 * text to show. On failure the work folder and the package are removed here; after a successful
 * start both are left in place, because the script is given their paths.
 */
#include "UpdateInstaller.h"

#include "BundleSignature.h"
#include "InstallToolTrust.h"
#include "ZipUnpacker.h"
#include "model/Uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <variant>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

QString notFoundMessage()
{
    return QCoreApplication::translate("UpdateFailure", "Ostrel Compressor.app was not found in the downloaded archive.");
}

QString failedMessage(const QString& description)
{
    return QCoreApplication::translate("UpdateFailure", "Auto-update failed: %1").arg(description);
}

enum class PackageKind { zip, diskImage, unknown };

// Judges by the file name alone, not the content. The looser test for ".zip" anywhere in the name
// accepts "a.zip.1", whose suffix is "1"; since zip is tested first, "a.zip.dmg" also counts as a
// zip.
PackageKind packageKind(const QString& packagePath)
{
    const QFileInfo info(packagePath);
    const QString extension = info.suffix().toLower();
    const QString name = info.fileName().toLower();
    if (extension == QLatin1String("zip") || name.contains(QLatin1String(".zip")))
        return PackageKind::zip;
    if (extension == QLatin1String("dmg") || name.contains(QLatin1String(".dmg")))
        return PackageKind::diskImage;
    return PackageKind::unknown;
}

// The first folder named "….app" in the walk's order; links are not followed.
std::optional<QString> firstApplicationBundle(const QString& folder)
{
    std::error_code error;
    // A folder is visited before its contents, so an outer bundle is found before one nested
    // inside it. An error while walking ends the search as if there were no bundle.
    for (auto it = fs::recursive_directory_iterator(folder.toStdString(), error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".app" && !it->is_symlink() && it->is_directory())
            return QString::fromStdString(it->path().string());
    }
    return std::nullopt;
}

QString handOffScriptText()
{
    // The script comes from the application's own resources, not from the downloaded package.
    QFile script(QStringLiteral(":/ostrel/update/handoff.sh"));
    script.open(QIODevice::ReadOnly);
    return QString::fromUtf8(script.readAll());
}

std::optional<QString> writeHandOffScript(const QString& path)
{
    QFile script(path);
    const QByteArray text = handOffScriptText().toUtf8();
    // NewOnly makes an existing file an error instead of overwriting it. The flush brings out a
    // write error, such as a full disk, while it can still be reported; the destructor would lose
    // it.
    if (!script.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || script.write(text) != text.size() || !script.flush())
        return script.errorString();
    return std::nullopt;
}

// A new folder only this user can enter; an existing name is an error, never reused.
bool makePrivateFolder(const QString& path)
{
    // mkdir applies the mode as it creates the folder, so there is no moment at which others could
    // enter, and it fails when the name is already taken.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

QString folderFailure(const QString& path)
{
    return failedMessage(QCoreApplication::translate("UpdateFailure", "The folder \"%1\" could not be created.").arg(path));
}

// A type of its own, so that a failure text cannot be mistaken for a result in the optional and
// variant returns below.
struct Failure {
    QString message;
};

std::optional<Failure> unpack(const QString& packagePath, const QString& folder, const UpdateLimits& limits)
{
    if (!makePrivateFolder(folder))
        return Failure{folderFailure(folder)};
    // Disk images cannot be opened here; they end like a package without the application.
    if (packageKind(packagePath) != PackageKind::zip)
        return Failure{notFoundMessage()};
    const std::optional<UnpackFailure> failure = unpackZip(packagePath, folder, limits.unpackedBytes, limits.unpackedEntries);
    // Only a package that exceeds the limits is reported with its own reason; other unpacking
    // errors read as a package without the application.
    if (failure)
        return Failure{failure->overLimit ? failedMessage(failure->message) : notFoundMessage()};
    return std::nullopt;
}

struct InstallCommand {
    QString path;  // without links: what runs is what was checked
    bool asAdministrator = false;
};

// The installation's own install command, refused before the hand-off (and so before an administrator
// is asked for a password) when it would run as root but someone else could change it.
std::variant<InstallCommand, Failure> installCommand(const UpdateConfiguration& configuration)
{
    // Resolving links first means that the rights check below and the later run use the same real
    // path. The result is empty when the file does not exist.
    const QString tool = QFileInfo(configuration.installTool).canonicalFilePath();
    if (tool.isEmpty() || !QFileInfo(tool).isExecutable())
        return Failure{failedMessage(QCoreApplication::translate("UpdateFailure", "this installation has no \"%1\" to install the new version with.")
                                         .arg(configuration.installTool))};
    // The strict check of the command applies only when it would run as root; otherwise it runs
    // with the user's own rights.
    const bool asAdministrator = replacingNeedsAdministrator(configuration.installTarget);
    if (asAdministrator) {
        if (std::optional<QString> reason = administratorRefusal(tool))
            return Failure{failedMessage(
                QCoreApplication::translate("UpdateFailure", "the install command is not run with administrator rights, as %1.").arg(*reason))};
    }
    return InstallCommand{tool, asAdministrator};
}

// Everything up to the start of the hand-off; the caller cleans up after a failure.
std::optional<Failure> prepareAndHandOff(const InstallRequest& request, const QString& workFolder)
{
    const UpdateConfiguration& configuration = request.configuration;
    // The archive gets a subfolder to itself, so its entries cannot clash with handoff.sh, which
    // is written beside it.
    const QString unpacked = QDir(workFolder).filePath(QStringLiteral("package"));
    if (std::optional<Failure> failure = unpack(request.packagePath, unpacked, configuration.limits))
        return failure;
    const std::optional<QString> bundle = firstApplicationBundle(unpacked);
    if (!bundle)
        return Failure{notFoundMessage()};
    const BundleSignature::ReleaseExpectation expected{BundleManifest::productId, configuration.currentVersion,
                                                       request.advertisedVersion};
    // Must come before anything else uses the bundle. A valid signature alone is not enough: the
    // release must also be this product, newer than the running version and the very version
    // advertised.
    if (std::optional<QString> refusal = BundleSignature::verifyRelease(*bundle, configuration.publicKey, expected))
        return Failure{failedMessage(*refusal)};
    // Checked only now that the bundle is known to be the publisher's; the hand-off starts it.
    if (!QFileInfo(*bundle + QStringLiteral("/Contents/bin/launch")).isExecutable())
        return Failure{notFoundMessage()};
    const std::variant<InstallCommand, Failure> command = installCommand(configuration);
    if (const auto* failure = std::get_if<Failure>(&command))
        return *failure;
    const InstallCommand& tool = std::get<InstallCommand>(command);

    const QString scriptPath = QDir(workFolder).filePath(QStringLiteral("handoff.sh"));
    if (std::optional<QString> error = writeHandOffScript(scriptPath))
        return Failure{failedMessage(*error)};
    // The order is the script's interface. bash takes the first entry as the script, so the
    // process id arrives as $1, the new bundle as $2, the target as $3, the work folder as $4, the
    // package as $5, the install command as $6, the version as $7 and the rights as $8.
    const QStringList arguments{scriptPath, QString::number(configuration.processId), *bundle, configuration.installTarget,
                                workFolder, request.packagePath, tool.path, request.advertisedVersion,
                                tool.asAdministrator ? QStringLiteral("administrator") : QStringLiteral("user")};
    // Detached, because the script has to outlive this process. Success means only that bash
    // started; what the script does later is not reported here.
    if (!QProcess::startDetached(QStringLiteral("/bin/bash"), arguments))
        return Failure{failedMessage(QCoreApplication::translate("UpdateFailure", "The hand-off to the new version could not be started."))};
    return std::nullopt;
}

} // namespace

std::optional<QString> installAndHandOff(const InstallRequest& request)
{
    const QString uuid = QString::fromStdString(Uuid::random().toString());
    const QString workFolder = QDir(QDir::tempPath()).filePath(QStringLiteral("ostrel_update_") + uuid);
    // A name that exists already is not ours to use, nor to remove.
    if (!makePrivateFolder(workFolder)) {
        QFile::remove(request.packagePath);
        return folderFailure(workFolder);
    }
    const std::optional<Failure> failure = prepareAndHandOff(request, workFolder);
    if (!failure)
        return std::nullopt;
    // Covers a failure at any step, including a half-unpacked archive or a script that was written
    // but not started.
    QDir(workFolder).removeRecursively();
    QFile::remove(request.packagePath);
    return failure->message;
}

} // namespace ostrel
