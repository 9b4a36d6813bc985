/*
 * Recognises a lone Alt tap by filtering the events of one window: an Alt press arms it, a click
 * or loss of focus disarms it, and an Alt release while armed emits the signal.
 */
#include "AltKeyTap.h"

#include <QKeyEvent>

namespace ostrel {

void AltKeyTap::setWindow(QQuickWindow* window)
{
    if (window == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    armed_ = false;
    if (window_)
        window_->installEventFilter(this);
    Q_EMIT windowChanged();
}

bool AltKeyTap::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Another key, or Alt with a further modifier held, disarms; auto-repeats of a held key
        // leave the state alone.
        if (!key->isAutoRepeat())
            armed_ = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && armed_) {
            armed_ = false;
            Q_EMIT tapped();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        armed_ = false;
        break;
    default:
        break;
    }
    // The event is never consumed, so the window still handles it.
    return false;
}

} // namespace ostrel
