#pragma once

class QQmlApplicationEngine;
class QQmlEngine;

namespace ostrel {

class Appearance;
class CompressionQueue;
class DesktopServices;
class UpdateCommands;
class WindowModel;

// The application's objects the main window reaches; it hands each view what that view shows.
struct MainWindowObjects {
    CompressionQueue& queue;
    WindowModel& windowModel;
    Appearance& appearance;
    DesktopServices& desktopServices;
    UpdateCommands& updateCommands;
};

// Application identity and controls style; call before the QGuiApplication is made.
void prepareInterface();

// Lets the engine find the modules "Ostrel", "Ostrel.Toolkit" … in the resources (Qt 6.4 does not look there by itself).
void prepareEngine(QQmlEngine& engine);

// Loads the main window over the given objects, with its about window manager, the same way for the
// app and its tests.
void loadMainWindow(QQmlApplicationEngine& engine, const MainWindowObjects& objects);

} // namespace ostrel
