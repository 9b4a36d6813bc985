#pragma once

#include <QString>

#include <functional>
#include <ostream>

class QQuickItem;
class QQuickWindow;

namespace ostrel::test {

// Depth-first over visual children, which also reaches delegates and popup contents.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
QQuickItem* findItemWithText(QQuickItem* root, const QString& text);

void clickItem(QQuickWindow* window, QQuickItem* item);

// Runs the event loop until the condition holds; false after a generous limit.
bool waitUntil(const std::function<bool()>& condition);

} // namespace ostrel::test

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
