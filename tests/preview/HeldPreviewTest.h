#pragma once

#include "HeldPreviewCalls.h"
#include "ManualDelays.h"
#include "ManualRunner.h"
#include "QueuedFile.h"
#include "TestImages.h"
#include "preview/PreviewViewModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace ostrel::test {

// A preview model over one queued item whose engine calls, background jobs and delays are
// stand-ins that finish only when the test says so.
class HeldPreviewTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        source = std::filesystem::path(folder.path().toStdString()) / "photo.png";
        std::ofstream(source) << "not decoded by the stand-ins";
        itemId = queueFile(queue, source);
        ASSERT_FALSE(itemId.isEmpty());
        model = std::make_unique<PreviewViewModel>(PreviewBackend{
            calls.function(),
            [this](const std::filesystem::path&) {
                return sourceDecodes ? std::optional(solidImage(sourceWidth_, sourceHeight_)) : std::nullopt;
            },
            delays.function(), runner.function()});
    }

    void TearDown() override
    {
        model.reset();
        calls.answerAll(PreviewOutcome::cancelled());
    }

    // Every job but the source load is a preview.
    std::size_t previewJobCount() const { return runner.jobCount() - 1; }

    // Answers the latest engine call and delivers the latest job.
    void finishLatestPreview(PreviewOutcome outcome)
    {
        ASSERT_TRUE(calls.waitForCalls(previewJobCount()));
        calls.answer(calls.callCount() - 1, std::move(outcome));
        ASSERT_TRUE(runner.deliver(runner.jobCount() - 1));
    }

    // Starts a batch run whose files finish only when the run is cancelled.
    void startRunUntilCancelled()
    {
        queue.setCompressor([](const std::filesystem::path&, const CompressionOptions&, std::stop_token stop,
                               DestinationClaims&) {
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return CompressionResult::cancelled();
        });
        queue.startCompression(false);
    }

    QTemporaryDir folder;
    std::filesystem::path source;
    CompressionQueue queue;
    QString itemId;
    bool sourceDecodes = true;
    // The engine calls outlive the runner, whose threads wait in them until TearDown answers.
    HeldPreviewCalls calls;
    ManualRunner runner;
    ManualDelays delays;
    std::unique_ptr<PreviewViewModel> model;

protected:
    // The source decodes (while sourceDecodes holds) to a solid image of this size.
    HeldPreviewTest(int sourceWidth, int sourceHeight) : sourceWidth_(sourceWidth), sourceHeight_(sourceHeight) {}

private:
    int sourceWidth_;
    int sourceHeight_;
};

} // namespace ostrel::test
