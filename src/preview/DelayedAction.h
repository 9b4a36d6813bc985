#pragma once

#include <chrono>
#include <functional>

namespace ostrel {

// One action that runs once after a delay on the GUI thread. Starting it again, or cancelling it,
// drops the action still waiting: at most one is pending.
class DelayedAction {
public:
    virtual ~DelayedAction() = default;
    virtual void start(std::chrono::milliseconds delay, std::function<void()> action) = 0;
    virtual void cancel() = 0;
};

} // namespace ostrel
