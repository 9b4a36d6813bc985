#include "SpinnerClock.h"

namespace ostrel {

SpinnerClock::SpinnerClock(QObject* parent) : QObject(parent)
{
    timer_.setInterval(125);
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
        timer_.start();
}

void SpinnerClock::forget(QObject* spinner)
{
    disconnect(spinner, nullptr, this, nullptr);
    shown_.remove(spinner);
    if (shown_.isEmpty())
        timer_.stop();
}

void SpinnerClock::advance()
{
    step_ = (step_ + 1) % stepsPerTurn();
    Q_EMIT stepChanged();
}

} // namespace ostrel
