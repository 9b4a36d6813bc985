#pragma once

#include "preview/PreviewBackend.h"

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>

namespace ostrel::test {

// A stand-in for the engine's preview whose calls wait until the test answers them. Every call is
// recorded with its options and its stop token.
class HeldPreviewCalls {
public:
    struct Call {
        std::filesystem::path sourceURL;
        CompressionOptions options;
        std::stop_token stop;
    };

    PreviewBackend::GeneratePreview function();
    // False when the count is not reached within a generous limit.
    bool waitForCalls(std::size_t count);
    std::size_t callCount() const;
    Call call(std::size_t index) const;
    void answer(std::size_t index, PreviewOutcome outcome);
    // Answers every call, also those still to come.
    void answerAll(const PreviewOutcome& outcome);

private:
    struct Entry {
        Call call;
        std::optional<PreviewOutcome> answer;
    };
    PreviewOutcome wait(const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Entry> entries_;
    std::optional<PreviewOutcome> answerForAll_;
};

} // namespace ostrel::test
