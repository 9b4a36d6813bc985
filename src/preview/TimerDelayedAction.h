#pragma once

#include "DelayedAction.h"

#include <QTimer>

namespace ostrel {

// A delayed action on a single-shot timer of the thread that made it.
class TimerDelayedAction : public DelayedAction {
public:
    TimerDelayedAction();
    void start(std::chrono::milliseconds delay, std::function<void()> action) override;
    void cancel() override;

private:
    QTimer timer_;
    std::function<void()> action_;
};

} // namespace ostrel
