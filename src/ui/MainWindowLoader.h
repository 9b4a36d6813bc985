#pragma once

class QQmlApplicationEngine;
class QQmlEngine;

namespace ostrel {

class CompressionQueue;

// Application identity and controls style; call before the QGuiApplication is made.
void prepareInterface();

// Lets the engine find the module "Ostrel" in the resources (Qt 6.4 does not look there by itself).
void prepareEngine(QQmlEngine& engine);

// Hands the queue to QML and loads the main window with its about window manager, the same way for
// the app and its tests.
void loadMainWindow(QQmlApplicationEngine& engine, CompressionQueue& queue);

} // namespace ostrel
