#include "AboutWindowManager.h"

#include "DesktopServices.h"
#include "ui/toolkit/QuickWindows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>

namespace ostrel {

namespace {

AboutWindowManager* theInstance = nullptr;
const QString iconFileName = QStringLiteral("ostrel-compressor.svg");

// Lays out the children before their parents, as the first frame would, so that the window has its
// final size before it is placed.
void layOutNow(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems())
        layOutNow(child);
    item->ensurePolished();
}

} // namespace

AboutWindowManager::AboutWindowManager(QQmlEngine& engine, DesktopServices& desktopServices, QObject* parent)
    : QObject(parent), engine_(engine), desktopServices_(desktopServices), iconSource_(lookUpIcon(iconCandidates()))
{
    theInstance = this;
}

AboutWindowManager::~AboutWindowManager()
{
    // A shown window hides while it is destroyed: by then it is no longer a QQuickWindow, so its
    // visibleChanged must not reach forget().
    if (QQuickWindow* window = window_.data()) {
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
    theInstance = nullptr;
}

AboutWindowManager* AboutWindowManager::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT(theInstance);
    QJSEngine::setObjectOwnership(theInstance, QJSEngine::CppOwnership);
    return theInstance;
}

void AboutWindowManager::show()
{
    if (!window_) {
        window_ = build();
        if (!window_)
            return;
        // Centred on the screen once, when built; a window brought forward keeps its place. Wrapped
        // texts settle their heights over two passes.
        layOutNow(window_->contentItem());
        layOutNow(window_->contentItem());
        centreOnScreen(*window_);
        Q_EMIT windowChanged();
    }
    bringForward(*window_);
}

void AboutWindowManager::close()
{
    if (window_)
        window_->close();
}

QQuickWindow* AboutWindowManager::build()
{
    QQuickWindow* window = createQuickWindow(engine_, QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/AboutWindow.qml")),
                                             {
                                                 {QStringLiteral("manager"), QVariant::fromValue(this)},
                                                 {QStringLiteral("desktopServices"), QVariant::fromValue(&desktopServices_)},
                                             });
    if (!window)
        return nullptr;
    // A closed window is hidden; the next show() builds a new one.
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            forget();
    });
    return window;
}

void AboutWindowManager::forget()
{
    if (!window_)
        return;
    window_->deleteLater();
    window_ = nullptr;
    Q_EMIT windowChanged();
}

QString AboutWindowManager::version()
{
    return QStringLiteral(OSTREL_VERSION);
}

QUrl AboutWindowManager::lookUpIcon(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        return candidate.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + candidate)
                                                      : QUrl::fromLocalFile(candidate);
    }
    return {};
}

QStringList AboutWindowManager::iconCandidates()
{
    // The program sits in Contents/bin of a bundle, or in bin/ of an installation prefix.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {
        programFolder + QStringLiteral("/../Resources/") + iconFileName,
        programFolder + QStringLiteral("/../share/icons/hicolor/scalable/apps/") + iconFileName,
        QStringLiteral(":/qt/qml/Ostrel/icons/") + iconFileName,
    };
}

void AboutWindowManager::setIconCandidates(const QStringList& candidates)
{
    iconSource_ = lookUpIcon(candidates);
}

} // namespace ostrel
