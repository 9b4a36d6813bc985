#include "queue/CompressionQueue.h"
#include "ui/Appearance.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/WindowModel.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <filesystem>
#include <vector>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

// Files and folders named on the command line, as the desktop passes them when opening with the app.
std::vector<std::filesystem::path> pathsFromArguments(const QStringList& arguments)
{
    std::vector<std::filesystem::path> paths;
    for (const QString& argument : arguments.mid(1))
        paths.emplace_back(QFileInfo(argument).absoluteFilePath().toStdString());
    return paths;
}

} // namespace

int main(int argc, char* argv[])
{
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);

    ostrel::Appearance appearance(QDBusConnection::sessionBus());
    ostrel::SystemDesktopServices desktopServices(QDBusConnection::sessionBus());
    ostrel::CompressionQueue queue;
    ostrel::WindowModel windowModel(queue);
    QObject::connect(&queue, &ostrel::CompressionQueue::compressionFinished, &desktopServices,
                     &ostrel::DesktopServices::playCompletionSound);

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices});

    queue.addURLs(pathsFromArguments(app.arguments()));
    return app.exec();
}
