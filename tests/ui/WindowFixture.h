#pragma once

#include "QueueFixture.h"
#include "RecordingDesktopServices.h"
#include "RecordingUpdateCommands.h"

#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QQmlApplicationEngine>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace ostrel::test {

// The main window loaded as the app loads it, over a real queue and real image files.
class WindowFixture : public QueueFixture {
protected:
    void SetUp() override;

    QQuickItem* item(const QString& objectName) const;
    // The "text" of the item with that name; fails the test when there is none.
    QString textOf(const QString& objectName) const;
    bool isShown(const QString& objectName) const;
    // Writes the window's picture, light and dark, to the build folder as NAME-light.png and
    // NAME-dark.png, for a person to look at.
    void screenshots(const QString& name);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    RecordingDesktopServices desktopServices;
    RecordingUpdateCommands updateCommands;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

// The main window tall enough that the whole settings sidebar is on screen for the pointer.
class SidebarWindowFixture : public WindowFixture {
protected:
    void SetUp() override;

    CompressionOptionsModel& options() { return *queue->options(); }
    // The item with that name; fails the test when there is none.
    QQuickItem* control(const char* objectName) const;
};

} // namespace ostrel::test
