#include "ComponentVersions.h"

#include "engine/PngquantEngine.h"

#include <QProcess>
#include <QSysInfo>

#include <vips/vips.h>

namespace ostrel {

QString ComponentVersions::libvips()
{
    return QString::fromUtf8(vips_version_string());
}

QString ComponentVersions::pngquant()
{
    static const QString version = [] {
        auto executable = PngquantEngine::shared().resolvePngquantPath();
        return executable ? pngquantVersion(QString::fromStdString(executable->string())) : QString();
    }();
    return version;
}

QString ComponentVersions::platform()
{
    // The build's architecture in its usual spelling ("x86_64" is written "x86-64").
    QString architecture = QSysInfo::buildCpuArchitecture().replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral(OSTREL_SYSTEM_NAME " ") + architecture;
}

QString ComponentVersions::pngquantVersion(const QString& executable)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(executable, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    // A quantizer that hangs must not hold up the window that asks.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return output.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

} // namespace ostrel
