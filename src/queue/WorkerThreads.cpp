#include "WorkerThreads.h"

#include <utility>

namespace ostrel {

void WorkerThreads::start(std::function<void(std::stop_token)> work)
{
    reapFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({finished, std::jthread([work = std::move(work), finished](std::stop_token stop) {
                            work(stop);
                            finished->store(true, std::memory_order_release);
                        })});
}

void WorkerThreads::reapFinished()
{
    // A thread flagged finished is past its work; joining it waits only for its last instructions.
    workers_.remove_if([](const Worker& worker) { return worker.finished->load(std::memory_order_acquire); });
}

} // namespace ostrel
