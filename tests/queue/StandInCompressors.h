#pragma once

#include "queue/CompressionQueue.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ostrel::test {

// Decides at once from the file name: done… is written at half its size, grew… at twice its size,
// skip… is skipped and fail… fails.
inline CompressionResult resultByFileName(const std::filesystem::path& source, const CompressionOptions&,
                                          std::stop_token, DestinationClaims&)
{
    const std::string name = source.filename().string();
    const auto size = static_cast<std::int64_t>(fileSizeOrZero(source));
    if (name.starts_with("done"))
        return CompressionResult::success(size / 2, source.parent_path() / ("min-" + name));
    if (name.starts_with("grew"))
        return CompressionResult::success(size * 2, source.parent_path() / ("min-" + name));
    if (name.starts_with("skip"))
        return CompressionResult::skipped(SkipKind::alreadyOptimal);
    return CompressionResult::failure(Reason::verbatim("test", "Disk full"));
}

// A compressor whose calls wait until the test releases them, so the test decides the order in
// which results arrive. Records every call with the quality of the options it was given.
//
// The calls' state is owned jointly by this object and every copy of `compressor()`: a worker may
// still be on its way into (or out of) a call when the test is over, and the run's worker threads
// hold their compressor until they end.
class ControlledCompressor {
public:
    struct Call {
        std::string fileName;
        int lossyQuality = 0;
        bool released = false;
        CompressionResult result;
    };

    // With honourStop, a waiting call returns `cancelled` as soon as its run is stopped; without it,
    // the call waits for its release like a file that finishes just after a cancel.
    explicit ControlledCompressor(bool honourStop = false) : state_(std::make_shared<State>(honourStop)) {}

    CompressionQueue::Compressor compressor() const
    {
        return [state = state_](const std::filesystem::path& source, const CompressionOptions& options,
                                std::stop_token stop, DestinationClaims&) { return state->compress(source, options, stop); };
    }

    // Releases the first unreleased call of that file (and that quality, when given).
    bool release(const std::string& fileName, CompressionResult result, int lossyQuality = -1)
    {
        std::lock_guard lock(state_->mutex);
        for (Call& call : state_->calls) {
            if (!call.released && call.fileName == fileName
                && (lossyQuality < 0 || call.lossyQuality == lossyQuality)) {
                call.released = true;
                call.result = std::move(result);
                state_->changed.notify_all();
                return true;
            }
        }
        return false;
    }

    // Releases every call, also those still to come.
    void releaseAll(const CompressionResult& result)
    {
        std::lock_guard lock(state_->mutex);
        state_->releasingAll = true;
        state_->allResult = result;
        state_->changed.notify_all();
    }

    std::vector<Call> calls() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->calls;
    }
    int callCount() const
    {
        std::lock_guard lock(state_->mutex);
        return static_cast<int>(state_->calls.size());
    }
    int returnedCount() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->returned;
    }
    int maxInFlight() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->maxInFlight;
    }

private:
    struct State {
        explicit State(bool honourStop) : honourStop(honourStop) {}

        CompressionResult compress(const std::filesystem::path& source, const CompressionOptions& options,
                                   std::stop_token stop)
        {
            std::unique_lock lock(mutex);
            const std::size_t index = calls.size();
            calls.push_back({source.filename().string(), options.lossyQuality, false, {}});
            maxInFlight = std::max(maxInFlight, ++inFlight);
            const auto isReleased = [&] { return calls[index].released || releasingAll; };
            if (honourStop)
                changed.wait(lock, stop, isReleased);
            else
                changed.wait(lock, isReleased);
            --inFlight;
            ++returned;
            if (calls[index].released)
                return calls[index].result;
            return stop.stop_requested() ? CompressionResult::cancelled() : allResult;
        }

        const bool honourStop;
        std::mutex mutex;
        std::condition_variable_any changed;
        std::vector<Call> calls;
        int inFlight = 0;
        int maxInFlight = 0;
        int returned = 0;
        bool releasingAll = false;
        CompressionResult allResult;
    };

    std::shared_ptr<State> state_;
};

} // namespace ostrel::test
