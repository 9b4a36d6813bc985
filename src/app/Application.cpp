#include "Application.h"

#include "AppDelegate.h"
#include "SingleInstance.h"
#include "UpdateDesktopHooks.h"
#include "UpdateManagerCommands.h"
#include "queue/CompressionQueue.h"
#include "queue/PathText.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/ViewModules.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"
#include "ui/toolkit/QuickWindows.h"
#include "update/UpdateManager.h"
#include "update/window/UpdateWindowController.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Ostrel_UpdatePlugin)

QStringList ostrel::launchPaths(int argc, char* argv[])
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths.append(pathText(std::filesystem::absolute(argv[i])));
    return paths;
}

int ostrel::runApplication(QGuiApplication& app, const QStringList& paths, UpdateConfiguration updateConfiguration)
{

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
    ostrel::UpdateManagerCommands updateCommands(updates);

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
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
    QObject::connect(&instance, &ostrel::SingleInstance::pathsReceived, window, [window] { ostrel::bringForward(*window); });

    ostrel::UpdateWindowController updateWindow(updates, engine);

    delegate.attachQueue(&queue);
    // The silent check starts once the event loop runs, after the window has been shown.
    QTimer::singleShot(0, &updates, [&updates] { updates.checkForUpdates(false); });
    return app.exec();
}
