/*
 * Sets the application's identity and style, prepares a QML engine and loads the main window into
 * it. prepareInterface() has to run before any QML that uses Qt Quick Controls is loaded, since
 * the style cannot change after that. loadMainWindow() prepares the engine itself, so its callers
 * need not.
 */
#include "MainWindowLoader.h"

#include "AboutWindowManager.h"
#include "DesktopServices.h"
#include "QuickAccessibility.h"
#include "UpdateCommands.h"
#include "WindowModel.h"
#include "queue/CompressionQueue.h"
#include "ui/toolkit/Appearance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

namespace ostrel {

void prepareInterface()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel Compressor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel Compressor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ostrel-compressor"));
    // Fusion follows the application palette, which carries the light or dark appearance.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
}

void prepareEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    installQuickAccessibility();
}

void loadMainWindow(QQmlApplicationEngine& engine, const MainWindowObjects& objects)
{
    prepareEngine(engine);
    // Connected before the load, so a problem raised while the window is being built already
    // reaches the alert.
    QObject::connect(&objects.desktopServices, &DesktopServices::problemRaised, &objects.windowModel,
                     &WindowModel::raiseAlert);
    auto* about = new AboutWindowManager(engine, objects.desktopServices, &engine);
    // These must be set before load(), which applies them as it creates the root object; the names
    // have to match properties declared there. The values are pointers, so the objects must
    // outlive the window.
    engine.setInitialProperties({
        {QStringLiteral("queue"), QVariant::fromValue(&objects.queue)},
        {QStringLiteral("windowModel"), QVariant::fromValue(&objects.windowModel)},
        {QStringLiteral("appearance"), QVariant::fromValue(&objects.appearance)},
        {QStringLiteral("desktopServices"), QVariant::fromValue(&objects.desktopServices)},
        {QStringLiteral("updateCommands"), QVariant::fromValue(&objects.updateCommands)},
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/MainWindow.qml")));
    // The about window goes with the main window, while the engine that made both still exists.
    if (!engine.rootObjects().isEmpty())
        about->setParent(engine.rootObjects().constFirst());
}

} // namespace ostrel
