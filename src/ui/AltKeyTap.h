#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// Tells when Alt is pressed and released on its own in a window, with no other key or click between:
// the desktop's gesture for the menu bar. It watches the window's events before any item sees them.
class AltKeyTap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);

Q_SIGNALS:
    void windowChanged();
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> window_;
    bool armed_ = false;
};

} // namespace ostrel
