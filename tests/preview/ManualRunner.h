#pragma once

#include "preview/PreviewBackend.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace ostrel::test {

// Background jobs on threads of their own whose results reach the GUI thread only when the test
// delivers them, so the test decides the order in which results arrive.
class ManualRunner {
public:
    PreviewBackend::RunInBackground function();
    std::size_t jobCount() const { return jobs_.size(); }
    // Waits until the job's work has finished, then delivers its result here. False on timeout.
    bool deliver(std::size_t index);

private:
    struct Job {
        std::function<void()> deliver;
        std::atomic<bool> workDone = false;
        std::jthread thread;
    };
    std::vector<std::unique_ptr<Job>> jobs_;
};

} // namespace ostrel::test
