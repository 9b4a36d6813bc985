#include "UpdateWindowController.h"

#include "update/UpdateManager.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace ostrel {

UpdateWindowController::UpdateWindowController(UpdateManager& manager, QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , manager_(manager)
    , engine_(engine)
{
    connect(&manager_, &UpdateManager::windowShowRequested, this, &UpdateWindowController::show);
    connect(&manager_, &UpdateManager::windowCloseRequested, this, &UpdateWindowController::close);
}

UpdateWindowController::~UpdateWindowController()
{
    delete window_;
}

void UpdateWindowController::show()
{
    if (!window_)
        createWindow();
    if (!window_)
        return;
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    window_->setPosition(available.center() - QPoint(window_->width() / 2, window_->height() / 2));
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void UpdateWindowController::close()
{
    if (window_)
        window_->hide();
}

void UpdateWindowController::createWindow()
{
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/Update/UpdateWindow.qml")));
    QObject* created = component.createWithInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(&manager_)}});
    window_ = qobject_cast<QQuickWindow*>(created);
    if (!window_) {
        // A broken window is a fault of the build; say so where the developer looks.
        qWarning("The update window could not be created: %s", qPrintable(component.errorString()));
        delete created;
    }
}

} // namespace ostrel
