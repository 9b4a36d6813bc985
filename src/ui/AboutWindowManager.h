#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ostrel {

class DesktopServices;

// The about window: one window while it is open, brought forward by every show(); closing it drops
// the window, so the next show() builds and centres a fresh one.
class AboutWindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWindow* window READ window NOTIFY windowChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)

public:
    // One instance per process, made over the engine that builds the window and the desktop that opens
    // its links; QML gets that instance through create().
    AboutWindowManager(QQmlEngine& engine, DesktopServices& desktopServices, QObject* parent = nullptr);
    ~AboutWindowManager() override;

    static AboutWindowManager* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    Q_INVOKABLE void show();
    Q_INVOKABLE void close();
    QQuickWindow* window() const { return window_; }

    // The project's version, compiled in.
    static QString version();
    QUrl iconSource() const { return iconSource_; }

    // The first candidate file that exists, as a URL the QML image loads; empty when none does.
    static QUrl lookUpIcon(const QStringList& candidates);
    // The bundle's icon, the installed theme icon, then the one compiled into the program.
    static QStringList iconCandidates();
    // For tests: where the icon is looked for (default iconCandidates()).
    void setIconCandidates(const QStringList& candidates);

Q_SIGNALS:
    void windowChanged();

private:
    QQuickWindow* build();
    void forget();

    QQmlEngine& engine_;
    DesktopServices& desktopServices_;
    QPointer<QQuickWindow> window_;
    QUrl iconSource_;
};

} // namespace ostrel
