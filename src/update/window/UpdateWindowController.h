#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

class QQmlEngine;


namespace ostrel {

class UpdateManager;

// Owns the one floating update window and shows or hides it when the manager asks. The window is made
// at the first show and kept (hidden) for the next one.
class UpdateWindowController : public QObject {
    Q_OBJECT

public:
    // `engine` is the main window's (prepareEngine), whose Theme carries the appearance; it must
    // outlive the controller.
    UpdateWindowController(UpdateManager& manager, QQmlEngine& engine, QObject* parent = nullptr);
    ~UpdateWindowController() override;

    // Creates the window on first use; every time centres it on its screen, shows it in front and
    // activates it.
    void show();
    void close();

    // The window once it has been shown; null before.
    QQuickWindow* window() const { return window_; }

private:
    void createWindow();

    UpdateManager& manager_;
    QQmlEngine& engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace ostrel
