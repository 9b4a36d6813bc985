#include "ComponentVersions.h"

#include "engine/LibvipsVersion.h"
#include "engine/PngquantEngine.h"

#include <QMetaObject>
#include <QPointer>
#include <QSysInfo>

namespace ostrel {

ComponentVersions::ComponentVersions(QObject* parent)
    : ComponentVersions([](std::stop_token stop) { return PngquantEngine::shared().version(std::move(stop)); }, parent)
{
}

ComponentVersions::ComponentVersions(PngquantAsker askPngquant, QObject* parent) : QObject(parent)
{
    // Running the program takes a moment, and a broken one may never answer: never on the GUI thread.
    asking_.start([ask = std::move(askPngquant), receiver = QPointer(this)](std::stop_token stop) {
        const QString version = QString::fromStdString(ask(stop));
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            receiver, [receiver, version] {
                if (receiver)
                    receiver->setPngquant(version);
            },
            Qt::QueuedConnection);
    });
}

QString ComponentVersions::libvips()
{
    return QString::fromStdString(libvipsVersion());
}

QString ComponentVersions::platform()
{
    // The build's architecture in its usual spelling ("x86_64" is written "x86-64").
    QString architecture = QSysInfo::buildCpuArchitecture().replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral(OSTREL_SYSTEM_NAME " ") + architecture;
}

void ComponentVersions::setPngquant(const QString& version)
{
    if (pngquant_ == version)
        return;
    pngquant_ = version;
    Q_EMIT pngquantChanged();
}

} // namespace ostrel
