#include "MainWindowLoader.h"

#include "QueueQmlTypes.h"
#include "QuickAccessibility.h"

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

void loadMainWindow(QQmlApplicationEngine& engine, CompressionQueue& queue)
{
    prepareEngine(engine);
    CompressionQueueForeign::setInstance(&queue);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/MainWindow.qml")));
}

} // namespace ostrel
