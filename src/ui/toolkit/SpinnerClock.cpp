/*
 * Keeps the set of shown spinners and one single-shot timer, which advance() rearms at each tick;
 * the first spinner shown starts it and the last one hidden stops it.
 */
#include "SpinnerClock.h"

#include "RedrawPace.h"

namespace ostrel {

SpinnerClock::SpinnerClock(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SpinnerClock::advance);
}

void SpinnerClock::setShown(QObject* spinner, bool shown)
{
    if (!spinner || shown == shown_.contains(spinner))
        return;
    if (!shown) {
        forget(spinner);
        return;
    }
    shown_.insert(spinner);
    connect(spinner, &QObject::destroyed, this, [this, spinner] { forget(spinner); });
    if (!timer_.isActive())
        startOnNextRedrawTick(timer_);
}

void SpinnerClock::forget(QObject* spinner)
{
    // Drops the destroyed() connection, so that a spinner shown and hidden many times does not
    // gather one per showing.
    disconnect(spinner, nullptr, this, nullptr);
    shown_.remove(spinner);
    if (shown_.isEmpty())
        timer_.stop();
}

void SpinnerClock::advance()
{
    // Before the signal: a spinner it hides may stop the clock.
    startOnNextRedrawTick(timer_);
    step_ = (step_ + 1) % stepsPerTurn();
    Q_EMIT stepChanged();
}

} // namespace ostrel
