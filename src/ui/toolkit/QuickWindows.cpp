#include "QuickWindows.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace ostrel {

QQuickWindow* createQuickWindow(QQmlEngine& engine, const QUrl& source, const QVariantMap& initialProperties)
{
    QQmlComponent component(&engine, source);
    // Qt 6.4 crashes when a component that failed to load is given initial properties.
    if (!component.isReady()) {
        qWarning().noquote() << "Could not load" << source.toString() << component.errorString();
        return nullptr;
    }
    QObject* created = component.createWithInitialProperties(initialProperties);
    auto* window = qobject_cast<QQuickWindow*>(created);
    if (!window) {
        // A broken window is a fault of the build; say so where the developer looks.
        qWarning().noquote() << "Could not create a window from" << source.toString() << component.errorString();
        delete created;
    }
    return window;
}

bool screenCanBlend()
{
    // Wayland compositors and the other platforms always blend; only X11 may run without a compositor.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native && native->nativeResourceForScreen("compositingenabled", QGuiApplication::primaryScreen());
}

void centreOnScreen(QQuickWindow& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    window.setPosition(available.center() - QPoint(window.width() / 2, window.height() / 2));
}

void bringForward(QQuickWindow& window)
{
    window.show();
    window.raise();
    window.requestActivate();
}

} // namespace ostrel
