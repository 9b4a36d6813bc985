#pragma once

class QQmlApplicationEngine;

namespace ostrel {

class CompressionQueue;

// Application identity and controls style; call before the QGuiApplication is made.
void prepareInterface();

// Hands the queue to QML and loads the main window, the same way for the app and its tests.
void loadMainWindow(QQmlApplicationEngine& engine, CompressionQueue& queue);

} // namespace ostrel
