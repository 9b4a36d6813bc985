// The preview model over the real engine and the real pngquant, on real files.

#include "QueuedFile.h"
#include "support/Files.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"
#include "engine/AvailableOutputFormats.h"
#include "preview/PreviewViewModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using State = PreviewViewModel::ComparisonState;

// Shared fixture: a scratch folder, a queue and a model working on it. Members are destroyed in
// reverse order, so the model goes before the queue it was opened with, and the queue before the
// folder. Tests set the queue's options first and then call openAndWait().
class PreviewEngineTest : public ::testing::Test {
protected:
    // Opens a model for the file as the sheet does and waits until both the source and the first
    // preview have arrived.
    void openAndWait(const fs::path& file)
    {
        const QString itemId = test::queueFile(queue, file);
        ASSERT_FALSE(itemId.isEmpty());
        model.open(&queue, itemId);
        waitForPreview();
    }

    void waitForPreview()
    {
        // qWaitFor keeps processing events while it polls, so results posted to this thread can
        // arrive. The source and the preview have separate loading flags, and both must be down
        // before a test reads the model.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isLoading() && !model.isLoadingOriginal(); },
                                    test::eventuallyTimeoutMs));
    }

    test::ScratchFolder folder;
    CompressionQueue queue;
    PreviewViewModel model;
};

TEST_F(PreviewEngineTest, QualityLimitOutOfReach_FailsUntilIgnoredThenSucceeds)
{
    const fs::path file = folder / "noise.png";
    fs::copy_file(fs::path(OSTREL_ENGINE_FIXTURES) / "noise.png", file);
    CompressionOptions options;
    // A minimum equal to the maximum of 100 leaves the encoder no room, which makes the noise
    // image fail the limit.
    options.minQuality = 100;
    options.maxQuality = 100;
    queue.options()->setValue(options);

    openAndWait(file);
    ASSERT_EQ(model.comparisonState(), State::Error);
    EXPECT_TRUE(model.isQualityThresholdError());
    // Only the start of the message is compared; what follows the percentage is left open.
    EXPECT_TRUE(model.errorMessage().startsWith(QStringLiteral("Unable to satisfy minimum quality 100%")))
        << model.errorMessage().toStdString();

    model.ignoreQualityLimitAndRetry();
    // This also guards the wait below: if loading were not yet flagged, waitForPreview() could
    // return at once and the checks would read the old error state.
    EXPECT_TRUE(model.isLoading()) << "the retry starts at once";
    waitForPreview();

    EXPECT_EQ(model.comparisonState(), State::Comparison);
    EXPECT_FALSE(model.previewUseQualityLimit());
    EXPECT_EQ(model.activeTargetFormat(), PreviewViewModel::Format::Png);
    EXPECT_EQ(model.compressedImage().width(), model.originalImage().width());
}

// One row of the source table: how to make the file, which output to ask for and what the model
// must then report.
struct SourceCase {
    std::string name;
    std::string fileName;
    std::function<void(const fs::path&)> make;
    State state;
    PreviewViewModel::Format targetFormat;
    bool lossyQuality;
    QString error;
    // Last and defaulted, so rows that keep the original format can leave it out.
    OutputFormatMode output = OutputFormatMode::keepOriginal;
};

// Uses WithParamInterface because PreviewEngineTest already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class PreviewSourceTest : public PreviewEngineTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(PreviewSourceTest, ShowsTheSourceAgainstItsPreview)
{
    const SourceCase& c = GetParam();
    const auto& writable = availableOutputFormatModes();
    // Writable formats differ between machines, so a missing one skips the row before any file is
    // made instead of failing it.
    if (std::ranges::find(writable, c.output) == writable.end())
        GTEST_SKIP() << "this machine cannot write " << c.output.id();
    const fs::path file = folder / c.fileName;
    c.make(file);
    CompressionOptions options;
    options.outputFormat = c.output;
    queue.options()->setValue(options);

    openAndWait(file);

    EXPECT_EQ(model.comparisonState(), c.state);
    EXPECT_EQ(model.activeTargetFormat(), c.targetFormat);
    EXPECT_EQ(model.activeTargetSupportsLossyQuality(), c.lossyQuality);
    EXPECT_EQ(model.errorMessage(), c.error);
    if (c.state == State::Comparison) {
        // 96 by 64 is the size savePhoto() writes; change both together.
        EXPECT_EQ(model.originalImage().width(), 96);
        EXPECT_EQ(model.originalImage().height(), 64);
        EXPECT_EQ(model.compressedImage().width(), 96);
        EXPECT_FALSE(model.compressedSizeText().isEmpty());
    } else {
        // The error row has no decodable source, so no original may be shown either.
        EXPECT_TRUE(model.originalImage().isNull());
    }
}

// The options text, such as "[Q=95]", goes to test::save as it is; the TIFF row passes none.
void savePhoto(const fs::path& file, const std::string& options = "")
{
    test::save(test::photoLike(96, 64), file, options);
}

// The lambda at the end turns each row's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores. The Unreadable row still expects Jpeg with lossy quality
// although its four bytes hold no image, and TiffTarget is the one row without lossy quality.
INSTANTIATE_TEST_SUITE_P(
    Sources, PreviewSourceTest,
    ::testing::Values(
        SourceCase{"Jpeg", "photo.jpg", [](const fs::path& f) { savePhoto(f, "[Q=95]"); }, State::Comparison,
                   PreviewViewModel::Format::Jpeg, true, {}},
        SourceCase{"Heic", "photo.heic", [](const fs::path& f) { savePhoto(f, "[Q=90]"); }, State::Comparison,
                   PreviewViewModel::Format::Heic, true, {}},
        SourceCase{"WebpTarget", "photo.jpg", [](const fs::path& f) { savePhoto(f, "[Q=95]"); }, State::Comparison,
                   PreviewViewModel::Format::Webp, true, {}, OutputFormatMode::webp},
        SourceCase{"JxlTarget", "photo.jpg", [](const fs::path& f) { savePhoto(f, "[Q=95]"); }, State::Comparison,
                   PreviewViewModel::Format::Jxl, true, {}, OutputFormatMode::jxl},
        SourceCase{"TiffTarget", "scan.tiff", [](const fs::path& f) { savePhoto(f); }, State::Comparison,
                   PreviewViewModel::Format::Tiff, false, {}},
        SourceCase{"Unreadable", "broken.jpg", [](const fs::path& f) { test::writeBytes(f, {'n', 'o', 'p', 'e'}); },
                   State::Error, PreviewViewModel::Format::Jpeg, true, QStringLiteral("Could not read image data.")}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ostrel
