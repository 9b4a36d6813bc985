#pragma once

#include "queue/CompressionQueue.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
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
        return CompressionResult::skipped("Already optimal (compressed was larger)");
    return CompressionResult::failure("Disk full");
}

// A compressor whose calls wait until the test releases them, so the test decides the order in
// which results arrive. Records every call with the quality of the options it was given.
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
    explicit ControlledCompressor(bool honourStop = false) : honourStop_(honourStop) {}

    CompressionQueue::Compressor compressor()
    {
        return [this](const std::filesystem::path& source, const CompressionOptions& options, std::stop_token stop,
                      DestinationClaims&) { return compress(source, options, stop); };
    }

    // Releases the first unreleased call of that file (and that quality, when given).
    bool release(const std::string& fileName, CompressionResult result, int lossyQuality = -1)
    {
        std::lock_guard lock(mutex_);
        for (Call& call : calls_) {
            if (!call.released && call.fileName == fileName
                && (lossyQuality < 0 || call.lossyQuality == lossyQuality)) {
                call.released = true;
                call.result = std::move(result);
                changed_.notify_all();
                return true;
            }
        }
        return false;
    }

    void releaseAll(const CompressionResult& result)
    {
        std::lock_guard lock(mutex_);
        releasingAll_ = true;
        allResult_ = result;
        changed_.notify_all();
    }

    std::vector<Call> calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int callCount() const
    {
        std::lock_guard lock(mutex_);
        return static_cast<int>(calls_.size());
    }
    int returnedCount() const
    {
        std::lock_guard lock(mutex_);
        return returned_;
    }
    int maxInFlight() const
    {
        std::lock_guard lock(mutex_);
        return maxInFlight_;
    }

private:
    CompressionResult compress(const std::filesystem::path& source, const CompressionOptions& options,
                               std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        const std::size_t index = calls_.size();
        calls_.push_back({source.filename().string(), options.lossyQuality, false, {}});
        maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
        const auto released = [&] { return calls_[index].released || releasingAll_; };
        if (honourStop_)
            changed_.wait(lock, stop, released);
        else
            changed_.wait(lock, released);
        --inFlight_;
        ++returned_;
        if (calls_[index].released)
            return calls_[index].result;
        return stop.stop_requested() ? CompressionResult::cancelled() : allResult_;
    }

    const bool honourStop_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Call> calls_;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
    int returned_ = 0;
    bool releasingAll_ = false;
    CompressionResult allResult_;
};

} // namespace ostrel::test
