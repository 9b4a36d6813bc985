#pragma once

#include "support/EventLoop.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

class QQuickItem;
class QQuickWindow;

namespace ostrel::test {

// Depth-first over visual children, which also reaches delegates and popup contents.
// Readies a test process before its application object exists: the offscreen platform unless one was
// chosen (test discovery runs without the CTest environment), the interface's own preparation, and
// settings of the process's own in `settingsFolder`. The queue stores the theme there: CTest runs
// several processes at once, and one's stored theme must never become another's starting theme.
void prepareTestProcess(const QTemporaryDir& settingsFolder);

QQuickItem* findItem(QQuickItem* root, const QString& objectName);
QQuickItem* findItemWithText(QQuickItem* root, const QString& text);

void clickItem(QQuickWindow* window, QQuickItem* item);
// Visits the item and all its visual descendants, depth-first.
void forEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

// WCAG 2 contrast ratio of two opaque colours.
double contrastRatio(const QColor& first, const QColor& second);
// `top` drawn over the opaque `bottom`.
QColor over(const QColor& top, const QColor& bottom);

} // namespace ostrel::test

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
