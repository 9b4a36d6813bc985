#pragma once

#include "preview/PreviewBackend.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace ostrel::test {

// Delayed actions that pass only when the test fires them.
class ManualDelays {
public:
    PreviewBackend::MakeDelayedAction function();
    // How many actions wait with that delay.
    std::size_t pendingCount(std::chrono::milliseconds delay) const;
    // Runs the one action waiting with that delay; false when there is none.
    bool fire(std::chrono::milliseconds delay);

private:
    class Action;
    std::shared_ptr<std::vector<Action*>> actions_ = std::make_shared<std::vector<Action*>>();
};

} // namespace ostrel::test
