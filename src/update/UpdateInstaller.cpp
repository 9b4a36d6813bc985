#include "UpdateInstaller.h"

#include "BundleSignature.h"
#include "ZipUnpacker.h"
#include "model/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <filesystem>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

const QString notFoundMessage = QStringLiteral("Ostrel Compressor.app was not found in the downloaded archive.");

QString failedMessage(const QString& description)
{
    return QStringLiteral("Auto-update failed: ") + description;
}

enum class PackageKind { zip, diskImage, unknown };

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
    for (auto it = fs::recursive_directory_iterator(folder.toStdString(), error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".app" && !it->is_symlink() && it->is_directory())
            return QString::fromStdString(it->path().string());
    }
    return std::nullopt;
}

QString handOffScriptText()
{
    QFile script(QStringLiteral(":/ostrel/update/handoff.sh"));
    script.open(QIODevice::ReadOnly);
    return QString::fromUtf8(script.readAll());
}

std::optional<QString> writeHandOffScript(const QString& path)
{
    QSaveFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write(handOffScriptText().toUtf8()) < 0
        || !script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || !script.commit())
        return script.errorString();
    return std::nullopt;
}

struct Failure {
    QString message;
};

// Everything up to the start of the hand-off; the caller cleans up after a failure.
std::optional<Failure> prepareAndHandOff(const InstallRequest& request, const QString& workFolder, const QString& uuid)
{
    if (!QDir().mkpath(workFolder))
        return Failure{failedMessage(QStringLiteral("The folder \"%1\" could not be created.").arg(workFolder))};
    // Disk images cannot be opened here; they end like a package without the application.
    if (packageKind(request.packagePath) != PackageKind::zip || unpackZip(request.packagePath, workFolder))
        return Failure{notFoundMessage};
    const std::optional<QString> bundle = firstApplicationBundle(workFolder);
    if (!bundle)
        return Failure{notFoundMessage};
    if (std::optional<QString> refusal = BundleSignature::verifyBundle(*bundle, request.publicKey))
        return Failure{failedMessage(*refusal)};
    // Checked only now that the bundle is known to be the publisher's; the hand-off starts it.
    if (!QFileInfo(*bundle + QStringLiteral("/Contents/bin/launch")).isExecutable())
        return Failure{notFoundMessage};

    const QString scriptPath = QDir(QDir::tempPath()).filePath(QStringLiteral("ostrel_handoff_") + uuid + QStringLiteral(".sh"));
    if (std::optional<QString> error = writeHandOffScript(scriptPath))
        return Failure{failedMessage(*error)};
    const QStringList arguments{scriptPath, QString::number(request.processId), *bundle, request.targetPath,
                                workFolder, request.packagePath};
    if (!QProcess::startDetached(QStringLiteral("/bin/bash"), arguments)) {
        QFile::remove(scriptPath);
        return Failure{failedMessage(QStringLiteral("The hand-off to the new version could not be started."))};
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> installAndHandOff(const InstallRequest& request)
{
    const QString uuid = QString::fromStdString(Uuid::random().toString());
    const QString workFolder = QDir(QDir::tempPath()).filePath(QStringLiteral("ostrel_update_") + uuid);
    const std::optional<Failure> failure = prepareAndHandOff(request, workFolder, uuid);
    if (!failure)
        return std::nullopt;
    QDir(workFolder).removeRecursively();
    QFile::remove(request.packagePath);
    return failure->message;
}

} // namespace ostrel
