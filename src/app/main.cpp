#include "queue/CompressionQueue.h"
#include "ui/DesktopAppearance.h"
#include "ui/DesktopCompletionSound.h"
#include "ui/MainWindowLoader.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <filesystem>
#include <memory>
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

    // The appearance exists before the queue, whose construction applies the stored theme.
    ostrel::DesktopAppearance appearance(QDBusConnection::sessionBus());
    ostrel::CompressionQueue queue;
    queue.setCompletionSound(std::make_shared<ostrel::DesktopCompletionSound>());

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    ostrel::loadMainWindow(engine, queue);

    queue.addURLs(pathsFromArguments(app.arguments()));
    return app.exec();
}
