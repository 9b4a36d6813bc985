#include "Application.h"

#include "AppDelegate.h"
#include "SingleInstance.h"
#include "queue/CompressionQueue.h"
#include "ui/Appearance.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/WindowModel.h"
#include "update/UpdateManager.h"
#include "update/window/UpdateDesktopHooks.h"
#include "update/window/UpdateWindowController.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_UpdatePlugin)

namespace {

// Files and folders named on the command line, as the desktop passes them when opening with the app.
// Made absolute here: a running instance that receives them has its own working folder.
QStringList absolutePaths(const QStringList& arguments)
{
    QStringList paths;
    for (const QString& argument : arguments)
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

void bringForward(QQuickWindow* window)
{
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace

int ostrel::runApplication(QGuiApplication& app, UpdateConfiguration updateConfiguration)
{
    const QStringList paths = absolutePaths(app.arguments().mid(1));

    // A second launch gives its files to the window already open and ends. Should the hand-off fail
    // for another reason, this launch still works on its own.
    ostrel::SingleInstance instance;
    if (instance.start(paths) == ostrel::SingleInstance::Role::handedOff)
        return 0;

    ostrel::AppDelegate delegate;
    delegate.openFiles(paths);
    QObject::connect(&instance, &ostrel::SingleInstance::pathsReceived, &delegate, &ostrel::AppDelegate::openFiles);

    ostrel::Appearance appearance(QDBusConnection::sessionBus());
    ostrel::SystemDesktopServices desktopServices(QDBusConnection::sessionBus());
    ostrel::CompressionQueue queue;
    ostrel::WindowModel windowModel(queue);
    QObject::connect(&queue, &ostrel::CompressionQueue::compressionFinished, &desktopServices,
                     &ostrel::DesktopServices::playCompletionSound);

    // Made before the engine, so that the windows it drives go first at the end.
    ostrel::UpdateManager updates(std::move(updateConfiguration), ostrel::updateDesktopHooks(desktopServices));

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices});
    auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    // Closing the main window ends the application, also while the about window is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(window, &QWindow::visibleChanged, &app, [](bool visible) {
        if (!visible)
            QCoreApplication::quit();
    });
    QObject::connect(&instance, &ostrel::SingleInstance::pathsReceived, window, [window] { bringForward(window); });

    ostrel::UpdateWindowController updateWindow(updates, engine);
    if (QObject* menuBar = window->findChild<QObject*>(QStringLiteral("appMenuBar")))
        menuBar->setProperty("updateManager", QVariant::fromValue<QObject*>(&updates));

    delegate.attachQueue(&queue);
    // The silent check starts once the event loop runs, after the window has been shown.
    QTimer::singleShot(0, &updates, [&updates] { updates.checkForUpdates(false); });
    return app.exec();
}
