#pragma once

#include "support/EventLoop.h"

#include <QColor>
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
