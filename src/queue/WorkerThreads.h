#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <thread>

namespace ostrel {

// Background threads that belong to one owner. Starting one never waits; threads that have ended
// are reaped at the next start. When the owner goes away it asks the remaining ones to stop and
// waits for them, so no thread outlives the object it reports to.
class WorkerThreads {
public:
    WorkerThreads() = default;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() = default; // each jthread requests stop and joins

    // `work` receives a token that is stopped when the owner is destroyed.
    void start(std::function<void(std::stop_token)> work);

private:
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };

    void reapFinished();

    std::list<Worker> workers_;
};

} // namespace ostrel
