/*
 * Connects the manager's show and close signals to one QML window, which is handed the manager
 * itself as a property, so the manager must outlive the controller.
 */
#include "UpdateWindowController.h"

#include "ui/toolkit/QuickWindows.h"
#include "update/UpdateManager.h"

#include <QQuickWindow>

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
    // The QPointer is null when the window was never made or is already destroyed, and deleting
    // null does nothing.
    delete window_;
}

void UpdateWindowController::show()
{
    if (!window_)
        createWindow();
    // A window that could not be made leaves the pointer null; the next request tries again.
    if (!window_)
        return;
    centreOnScreen(*window_);
    bringForward(*window_);
}

void UpdateWindowController::close()
{
    if (window_)
        window_->hide();
}

void UpdateWindowController::createWindow()
{
    window_ = createQuickWindow(engine_, QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/Update/UpdateWindow.qml")),
                                {{QStringLiteral("manager"), QVariant::fromValue(&manager_)},
                                 {QStringLiteral("canBlend"), screenCanBlend()}});
}

} // namespace ostrel
