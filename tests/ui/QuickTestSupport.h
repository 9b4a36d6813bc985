#pragma once

#include "support/EventLoop.h"

#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace ostrel::test {

// Depth-first over visual children, which also reaches delegates and popup contents.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
QQuickItem* findItemWithText(QQuickItem* root, const QString& text);

void clickItem(QQuickWindow* window, QQuickItem* item);

} // namespace ostrel::test
