#pragma once

#include "RecordingDesktopServices.h"
#include "RecordingUpdateCommands.h"
#include "queue/CompressionQueue.h"
#include "ui/MainWindowLoader.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace ostrel::test {

// The main window loaded as the application loads it, over a real queue, an appearance that asks no
// desktop and a desktop that only records what it is asked.
struct LoadedMainWindow {
    LoadedMainWindow() { loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands}); }

    QQuickWindow* window() const
    {
        return engine.rootObjects().size() == 1 ? qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())
                                                : nullptr;
    }

    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    RecordingDesktopServices desktopServices;
    RecordingUpdateCommands updateCommands;
    CompressionQueue queue;
    WindowModel windowModel{queue};
    QQmlApplicationEngine engine;
};

} // namespace ostrel::test
