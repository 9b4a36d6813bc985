/*
 * Turns the values set by the build and the path of the running executable into the settings the
 * updater works with. fromBuild() splits the server list, decodes the key and derives from the
 * executable's path the bundle to replace, the install command and whether dpkg lists this copy.
 * The download addresses are built from the server list on request, and its first entry serves as
 * the primary host.
 */
#include "UpdateConfiguration.h"

#include "UpdateBuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cctype>

namespace ostrel {

namespace {

constexpr auto installToolName = "ostrel-install-update";

QList<QUrl> serverBaseURLsFromBuild()
{
    QList<QUrl> bases;
    // The build checked each base (src/update/CMakeLists.txt).
    for (const QString& text : QStringLiteral(OSTREL_UPDATE_BASE_URLS).split(u';', Qt::SkipEmptyParts))
        bases.append(QUrl(text, QUrl::StrictMode));
    return bases;
}

// Joins as text instead of resolving, so a path in the base survives: a base ending in "/pub"
// gives "/pub/downloads/", where resolving "/downloads/" against it would drop "/pub".
QUrl withPath(const QUrl& base, const QString& suffix)
{
    return QUrl(base.toString() + suffix, QUrl::StrictMode);
}

} // namespace

UpdateLimits UpdateLimits::fromBuild()
{
    // Filled by position: the first four limits share one type, so a swapped pair would still
    // compile.
    return {OSTREL_UPDATE_MAX_DOWNLOAD_BYTES, OSTREL_UPDATE_MAX_DOCUMENT_BYTES, OSTREL_UPDATE_MAX_UNPACKED_BYTES,
            OSTREL_UPDATE_MAX_UNPACKED_ENTRIES, std::chrono::seconds(OSTREL_UPDATE_MAX_DOWNLOAD_SECONDS)};
}

UpdateConfiguration UpdateConfiguration::fromBuild()
{
    UpdateConfiguration configuration;
    configuration.serverBaseURLs = serverBaseURLsFromBuild();
    configuration.currentVersion = QStringLiteral(OSTREL_VERSION);
    configuration.publicKey = bytesFromHex(QByteArrayLiteral(OSTREL_UPDATE_PUBLIC_KEY), 32);
    const QString executable = QCoreApplication::applicationFilePath();
    configuration.installTarget = installTargetForExecutable(executable);
    configuration.packageManaged = isPackageManaged(executable);
    configuration.installTool = installToolForExecutable(executable);
    configuration.processId = QCoreApplication::applicationPid();
    return configuration;
}

QList<QUrl> UpdateConfiguration::candidateURLs() const
{
    QList<QUrl> candidates;
    for (const QUrl& base : serverBaseURLs)
        candidates.append(withPath(base, QStringLiteral("/downloads/README.md")));
    for (const QUrl& base : serverBaseURLs)
        candidates.append(withPath(base, QStringLiteral("/downloads/")));
    return candidates;
}

QUrl UpdateConfiguration::baseDownloadFolderURL() const
{
    return serverBaseURLs.isEmpty() ? QUrl() : withPath(serverBaseURLs.constFirst(), QStringLiteral("/downloads/"));
}

QString installToolForExecutable(const QString& executablePath)
{
    return QFileInfo(executablePath).absoluteDir().filePath(QString::fromLatin1(installToolName));
}

QString installTargetForExecutable(const QString& executablePath)
{
    // <bundle>.app/Contents/bin/<executable>
    const QFileInfo bin(QFileInfo(executablePath).absolutePath());
    const QFileInfo contents(bin.absolutePath());
    const QFileInfo bundle(contents.absolutePath());
    // "/opt/A.app/Contents/bin/a" gives "/opt/A.app"; "/opt/A/bin/a" fails the name tests and
    // gives an empty target.
    const bool inBundle = bin.fileName() == QLatin1String("bin") && contents.fileName() == QLatin1String("Contents")
        && bundle.fileName().endsWith(QLatin1String(".app"));
    return inBundle ? bundle.absoluteFilePath() : QString();
}

bool isPackageManaged(const QString& executablePath)
{
    // Cleaned first, so that "/usr/../opt/a" does not pass for a path under /usr.
    if (!QDir::cleanPath(executablePath).startsWith(QLatin1String("/usr/")))
        return false;
    QProcess dpkg;
    dpkg.setStandardOutputFile(QProcess::nullDevice());
    dpkg.setStandardErrorFile(QProcess::nullDevice());
    dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-S"), QStringLiteral("--"), executablePath});
    // A dpkg that cannot be started or outlasts the wait counts as "not package-managed".
    return dpkg.waitForFinished() && dpkg.exitStatus() == QProcess::NormalExit && dpkg.exitCode() == 0;
}

QByteArray bytesFromHex(const QByteArray& hex, qsizetype expectedLength)
{
    const QByteArray trimmed = hex.trimmed();
    // fromHex() skips characters that are not hex digits, so they are refused here; a 32-byte key
    // needs exactly 64 digits.
    const bool isHex = std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!isHex || trimmed.size() != 2 * expectedLength)
        return {};
    return QByteArray::fromHex(trimmed);
}

} // namespace ostrel
