#pragma once

#include <QUrl>
#include <QVariantMap>

class QQmlEngine;
class QQuickWindow;

namespace ostrel {

// Builds the top-level window a QML file describes, with its initial properties. Null, with the
// reason in the log, when the file does not load or does not describe a window.
QQuickWindow* createQuickWindow(QQmlEngine& engine, const QUrl& source, const QVariantMap& initialProperties);

// Places the window in the middle of its screen.
void centreOnScreen(QQuickWindow& window);

// Whether the screen blends a window's transparent parts with what lies below: false on an X server
// without a compositing manager, which shows them black.
bool screenCanBlend();

// Shows the window in front of the others and gives it the focus.
void bringForward(QQuickWindow& window);

} // namespace ostrel
