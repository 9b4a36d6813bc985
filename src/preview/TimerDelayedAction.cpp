#include "TimerDelayedAction.h"

namespace ostrel {

TimerDelayedAction::TimerDelayedAction()
{
    timer_.setSingleShot(true);
    // Precise timing keeps the debounce at its stated length instead of the coarse timer's ±5 %.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The action may start this timer again, so it runs from a copy.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        if (action)
            action();
    });
}

void TimerDelayedAction::start(std::chrono::milliseconds delay, std::function<void()> action)
{
    action_ = std::move(action);
    timer_.start(delay);
}

void TimerDelayedAction::cancel()
{
    timer_.stop();
    action_ = nullptr;
}

} // namespace ostrel
