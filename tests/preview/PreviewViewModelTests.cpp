// The preview model where timing decides the outcome: engine calls, background jobs and delays
// are stand-ins that finish only when the test says so.

#include "HeldPreviewTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ostrel {
namespace {

using test::successOutcome;
using State = PreviewViewModel::ComparisonState;

// The two durations double as keys: the held delays are counted and fired by length, so a test can
// tell a pending debounce from a pending feedback period without any real time passing.
constexpr auto debounce = PreviewViewModel::debounceDelay;
constexpr auto feedback = PreviewViewModel::appliedFeedbackDuration;

// Shared start of the tests below. Nothing moves by itself: background jobs wait for
// runner.deliver(), engine calls for an answer and delays for delays.fire(), so each test spells
// out the order in which results arrive.
class PreviewViewModelTest : public test::HeldPreviewTest {
protected:
    PreviewViewModelTest() : HeldPreviewTest(8, 6) {}

    // Opens the model as the sheet does and delivers the source; the first preview stays with the
    // engine (call 0, the last job).
    void open()
    {
        // Job 0 is the loading of the source. A failed ASSERT leaves only this helper, not the
        // test that called it, so the failure is recorded but the test's own lines still run.
        model->open(&queue, itemId);
        ASSERT_TRUE(runner.deliver(0));
        // Tests read calls.call(0) right after open(), so the call has to be on record before this
        // returns.
        ASSERT_TRUE(calls.waitForCalls(1));
    }
};

TEST_F(PreviewViewModelTest, SliderDrag_RestartsTheWaitAndComputesOnceWithTheLastValues)
{
    open();
    // With the first preview finished, isLoading() can only become true again through the changes
    // that follow.
    finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));

    // Two parameters are changed in turn, colours twice. A single pending wait afterwards shows
    // that a change to one slider also replaces the wait begun by the other.
    model->setPreviewColors(200);
    model->setPreviewQuality(70);
    model->setPreviewColors(100);

    EXPECT_EQ(previewJobCount(), 1u) << "no preview may start before the pause";
    EXPECT_EQ(delays.pendingCount(debounce), 1u);
    EXPECT_TRUE(model->isLoading());
    EXPECT_EQ(model->comparisonState(), State::Comparison) << "the previous preview stays on screen";

    ASSERT_TRUE(delays.fire(debounce));
    // The count includes the preview that open() started, so 2 means that three changes led to a
    // single new job.
    ASSERT_EQ(previewJobCount(), 2u);
    ASSERT_TRUE(calls.waitForCalls(2));
    // The call carries 100, not the 200 set first: the intermediate value of the drag never
    // reaches the engine.
    EXPECT_EQ(calls.call(1).options.colors, 100);
    EXPECT_EQ(calls.call(1).options.maxQuality, 70);
    EXPECT_EQ(delays.pendingCount(debounce), 0u);
}

// One change to the model and how it should react: after the debounce wait, at once, or, with both
// flags false, not at all. No row sets both flags.
struct ChangeCase {
    std::string name;
    std::function<void(PreviewViewModel&)> change;
    bool debounced;
    bool immediate;
};

class PreviewChangeTest : public PreviewViewModelTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PreviewChangeTest, RecomputesOnlyForPreviewParameters)
{
    open();
    // The first preview must be out of the way: while it runs, isLoading() is true whatever the
    // change does, and the last check would fail for changes that start nothing.
    finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));

    GetParam().change(*model);

    EXPECT_EQ(delays.pendingCount(debounce), GetParam().debounced ? 1u : 0u);
    // One job exists since open(). A debounced change therefore still shows 1 here, because its
    // wait is pending and is not fired in this test.
    EXPECT_EQ(previewJobCount(), GetParam().immediate ? 2u : 1u);
    EXPECT_EQ(model->isLoading(), GetParam().debounced || GetParam().immediate);
}

// Slider values wait for a pause, while the limit switch and the retry are single presses and
// start at once. SameColorsAgain passes the current value back, so the setter has to compare
// before it starts a wait. The last argument makes each name part of the test's name, which is why
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, PreviewChangeTest,
    ::testing::Values(
        ChangeCase{"Colors", [](PreviewViewModel& m) { m.setPreviewColors(64); }, true, false},
        ChangeCase{"Quality", [](PreviewViewModel& m) { m.setPreviewQuality(90); }, true, false},
        ChangeCase{"LossyQuality", [](PreviewViewModel& m) { m.setPreviewLossyQuality(50); }, true, false},
        ChangeCase{"QualityLimitOff", [](PreviewViewModel& m) { m.setPreviewUseQualityLimit(false); }, false, true},
        ChangeCase{"IgnoreQualityLimit", [](PreviewViewModel& m) { m.ignoreQualityLimitAndRetry(); }, false, true},
        ChangeCase{"SameColorsAgain", [](PreviewViewModel& m) { m.setPreviewColors(m.previewColors()); }, false, false},
        ChangeCase{"ViewMode", [](PreviewViewModel& m) { m.setViewMode(PreviewViewModel::Layout::SideBySide); }, false, false},
        ChangeCase{"Background", [](PreviewViewModel& m) { m.setBackgroundStyle(PreviewViewModel::Backdrop::Dark); }, false, false},
        ChangeCase{"Zoom", [](PreviewViewModel& m) { m.zoomIn(); }, false, false},
        ChangeCase{"Split", [](PreviewViewModel& m) { m.dragSplit(10, 100); }, false, false},
        ChangeCase{"ToggleAB", [](PreviewViewModel& m) { m.toggleOriginalInToggle(); }, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreviewViewModelTest, ChangeDuringAPreview_StopsItAndItsLateResultChangesNothing)
{
    open();
    // The index is kept now because the second preview adds a job, after which jobCount() - 1
    // would point at that one.
    const std::size_t firstJob = runner.jobCount() - 1;

    model->setPreviewColors(32);
    EXPECT_TRUE(calls.call(0).stop.stop_requested()) << "the running preview is stopped at once";
    ASSERT_TRUE(delays.fire(debounce));
    // The newer preview finishes first, so the older result below arrives at a model that already
    // shows 500 bytes.
    finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));
    ASSERT_EQ(model->compressedSizeText(), QString::fromStdString(CompressionItem::formatBytes(500)));

    // The engine call has to be answered before its job can deliver. The size of 900 differs from
    // 500, so a stale result that got through would change the text.
    calls.answer(0, successOutcome(1000, 900, ImageFormat::png));
    ASSERT_TRUE(runner.deliver(firstJob));

    EXPECT_EQ(model->compressedSizeText(), QString::fromStdString(CompressionItem::formatBytes(500)));
    EXPECT_FALSE(model->isLoading());
}

TEST_F(PreviewViewModelTest, ClosingDuringAPreview_StopsItAndALateResultIsHarmless)
{
    open();
    model->setPreviewColors(32); // a pending wait as well

    // Destroying the model stands for closing the sheet. It has to stop the running call and drop
    // the pending wait, both checked below; from here on the test must not touch the model.
    model.reset();

    EXPECT_TRUE(calls.call(0).stop.stop_requested());
    calls.answer(0, successOutcome(1000, 500, ImageFormat::png));
    // The last job is still the first preview, since the wait for the changed colours never ended
    // and so added no job.
    EXPECT_TRUE(runner.deliver(runner.jobCount() - 1));
    EXPECT_EQ(delays.pendingCount(debounce), 0u);
}

TEST_F(PreviewViewModelTest, SourceArrivingAfterClose_IsDropped)
{
    // The model is opened directly instead of through open(), which would already deliver the
    // source.
    model->open(&queue, itemId);
    model.reset();
    // There is no model left to ask. The expectation says that the job was there to deliver, and
    // the delivery itself has to get by without the destroyed model.
    EXPECT_TRUE(runner.deliver(0));
}

// An outcome of the engine and the state of the sheet it should lead to. In the table the
// threshold flag goes only with the quality failure, and loading stays true only after a cancelled
// call.
struct OutcomeCase {
    std::string name;
    PreviewOutcome outcome;
    QString compressedSize; // empty: no result
    QString error;
    bool thresholdError;
    bool loading;
    State state;
};

class PreviewOutcomeTest : public PreviewViewModelTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Each outcome arrives after an earlier successful preview of 500 bytes.
TEST_P(PreviewOutcomeTest, SetsTheFieldsOfTheSheet)
{
    const OutcomeCase& c = GetParam();
    open();
    finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));
    // A retry starts a second preview at once, with no debounce to fire, so the next outcome goes
    // to that preview and not to the finished one.
    model->ignoreQualityLimitAndRetry();

    finishLatestPreview(c.outcome);

    EXPECT_EQ(model->compressedSizeText(), c.compressedSize);
    // Both expectations come from one field: an empty text in the table also means that the model
    // reports no result.
    EXPECT_EQ(model->hasPreviewResult(), !c.compressedSize.isEmpty());
    EXPECT_EQ(model->errorMessage(), c.error);
    EXPECT_EQ(model->isQualityThresholdError(), c.thresholdError);
    EXPECT_EQ(model->isLoading(), c.loading);
    EXPECT_EQ(model->comparisonState(), c.state);
}

// The expected text comes from the same formatter as the row sizes, so the table does not depend
// on how a size is spelled.
QString bytes(std::int64_t count)
{
    return QString::fromStdString(CompressionItem::formatBytes(count));
}

// Both failures expect an empty size although 500 bytes were shown before: an error takes the old
// result away. Cancelled expects the opposite, bytes(500) and no message.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PreviewOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Success", successOutcome(1000, 300, ImageFormat::png), bytes(300), {}, false, false,
                    State::Comparison},
        OutcomeCase{"QualityThreshold", PreviewOutcome::qualityThresholdFailed(Reason::verbatim("test", "Unable to satisfy minimum quality")),
                    {}, QStringLiteral("Unable to satisfy minimum quality"), true, false, State::Error},
        OutcomeCase{"Failure", PreviewOutcome::failure(Reason::verbatim("test", "Could not read image data.")), {},
                    QStringLiteral("Could not read image data."), false, false, State::Error},
        // A stopped engine call leaves everything as it was, still loading, until the next preview.
        OutcomeCase{"Cancelled", PreviewOutcome::cancelled(), bytes(500), {}, false, true, State::Comparison}),
    [](const auto& info) { return info.param.name; });

// What has arrived by the time the sheet is looked at: whether the source can be decoded, whether
// its loading has been delivered, and the first preview's outcome, where nullopt leaves that
// preview running.
struct SheetStateCase {
    std::string name;
    bool sourceDecodes;
    bool deliverSource;
    std::optional<PreviewOutcome> firstOutcome;
    State state;
};

class PreviewStateTest : public PreviewViewModelTest, public ::testing::WithParamInterface<SheetStateCase> {};

TEST_P(PreviewStateTest, ComparisonAreaShowsOneState)
{
    const SheetStateCase& c = GetParam();
    // Set before the model opens, so that the loading started by open() already finds it.
    sourceDecodes = c.sourceDecodes;
    model->open(&queue, itemId);
    if (c.deliverSource)
        ASSERT_TRUE(runner.deliver(0));
    // Source and preview arrive independently: the preview can be finished while job 0 is still
    // held back, which is how the two rows with an undelivered source come about.
    if (c.firstOutcome)
        finishLatestPreview(*c.firstOutcome);

    EXPECT_EQ(model->comparisonState(), c.state);
}

// The rows fix which state wins. An error shows even while the source loads, a finished preview
// still counts as loading until the source is there, and a source that cannot be decoded leaves
// nothing to compare with, so a successful preview ends in Unavailable.
INSTANTIATE_TEST_SUITE_P(
    States, PreviewStateTest,
    ::testing::Values(
        SheetStateCase{"FirstPreviewRunning", true, true, std::nullopt, State::Loading},
        SheetStateCase{"SourceStillLoading", true, false, successOutcome(10, 5, ImageFormat::png), State::Loading},
        SheetStateCase{"ErrorWhileSourceLoads", true, false, PreviewOutcome::failure(Reason::verbatim("test", "broken")), State::Error},
        SheetStateCase{"Both", true, true, successOutcome(10, 5, ImageFormat::png), State::Comparison},
        SheetStateCase{"SourceNotDecodable", false, true, successOutcome(10, 5, ImageFormat::png),
                       State::Unavailable}),
    [](const auto& info) { return info.param.name; });

// The minimum keeps the distance of the base range, 80 - 65 = 15, below the chosen maximum: 70
// gives 55. At 20 the result would be 5, so it stops at 10. A fractional slider value is cut, not
// rounded: 90.7 becomes 90 and the minimum 75.
struct RangeCase {
    double previewQuality;
    int minQuality;
    int maxQuality;
};

class PreviewRangeTest : public PreviewViewModelTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PreviewRangeTest, PreviewRangeFollowsTheMaximum)
{
    open();
    model->setPreviewQuality(50); // so that every case is a change
    model->setPreviewQuality(GetParam().previewQuality);
    // Both quality changes share one wait, so firing once leads to exactly one new call, number 1,
    // with the second value.
    ASSERT_TRUE(delays.fire(debounce));
    ASSERT_TRUE(calls.waitForCalls(2));

    const CompressionOptions options = calls.call(1).options;
    EXPECT_EQ(options.minQuality, GetParam().minQuality);
    EXPECT_EQ(options.maxQuality, GetParam().maxQuality);
}

// Base options: 65 to 80.
INSTANTIATE_TEST_SUITE_P(Ranges, PreviewRangeTest,
                         ::testing::Values(RangeCase{80, 65, 80}, RangeCase{70, 55, 70}, RangeCase{20, 10, 20},
                                           RangeCase{90.7, 75, 90}));

// The model is never opened here: previewOptions() needs only the parameters set on it and the
// base it is given.
TEST_F(PreviewViewModelTest, PreviewOptions_CarryThePreviewParametersAndKeepTheRest)
{
    CompressionOptions base;
    base.outputFormat = OutputFormatMode::jpeg;
    base.stripMetadata = false;
    base.dithering = false;
    // The slider works in doubles and the option in whole colours. The fraction is dropped, so
    // 128.9 has to arrive as 128 and not 129.
    model->setPreviewColors(128.9);
    model->setPreviewLossyQuality(55);
    model->setPreviewUseQualityLimit(false);

    const CompressionOptions options = model->previewOptions(base);

    EXPECT_EQ(options.colors, 128);
    EXPECT_EQ(options.lossyQuality, 55);
    EXPECT_FALSE(options.useQualityRange);
    EXPECT_EQ(options.outputFormat, OutputFormatMode::jpeg);
    EXPECT_FALSE(options.stripMetadata);
    EXPECT_FALSE(options.dithering);
}

// Which batch options an apply may write depends on the target format. PNG takes the quality range
// and the colours and leaves lossy quality at 78; JPEG and HEIC take lossy quality alone and keep
// 65 to 80 and 256 colours.
struct ApplyCase {
    std::string name;
    ImageFormat target;
    double previewQuality;
    int minQuality;
    int maxQuality;
    int lossyQuality;
    int colors;
};

class PreviewApplyTest : public PreviewViewModelTest, public ::testing::WithParamInterface<ApplyCase> {};

// Batch options before: balanced, 65 to 80, lossy 78, 256 colours. Preview: 64 colours, lossy 40.
TEST_P(PreviewApplyTest, WritesTheParametersOfTheTargetIntoTheBatchOptions)
{
    const ApplyCase& c = GetParam();
    open();
    // The format of the finished preview decides the target; the batch options themselves are not
    // changed to it.
    finishLatestPreview(successOutcome(1000, 500, c.target));
    model->setPreviewColors(64);
    model->setPreviewLossyQuality(40);
    // The waits started by these changes are never fired, so apply has to use the parameters as
    // they stand now and not those of the last computed preview.
    model->setPreviewQuality(c.previewQuality);

    model->applyToBatchOptions();

    const CompressionOptions& options = queue.options()->value();
    EXPECT_EQ(options.preset(), CompressionPreset::custom);
    EXPECT_EQ(options.minQuality, c.minQuality);
    EXPECT_EQ(options.maxQuality, c.maxQuality);
    EXPECT_EQ(options.lossyQuality, c.lossyQuality);
    EXPECT_EQ(options.colors, c.colors);
    EXPECT_TRUE(model->showAppliedFeedback());
    EXPECT_EQ(model->previewColors(), 64) << "applying leaves the preview's own parameters";
}

// The range follows the same rule as in the preview: a maximum of 90 gives 75, and 22 would give 7
// but is held at 10. For JPEG and HEIC the chosen 90 must leave no trace in the range.
INSTANTIATE_TEST_SUITE_P(
    Targets, PreviewApplyTest,
    ::testing::Values(ApplyCase{"PngSameMaximum", ImageFormat::png, 80, 65, 80, 78, 64},
                      ApplyCase{"PngHigherMaximum", ImageFormat::png, 90, 75, 90, 78, 64},
                      ApplyCase{"PngLowMaximum", ImageFormat::png, 22, 10, 22, 78, 64},
                      ApplyCase{"Jpeg", ImageFormat::jpeg, 90, 65, 80, 40, 256},
                      ApplyCase{"Heic", ImageFormat::heic, 90, 65, 80, 40, 256}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreviewViewModelTest, Apply_BeforeAnyPreview_UsesTheTargetOfTheBatchOptions)
{
    CompressionOptions options = queue.options()->value();
    options.outputFormat = OutputFormatMode::jpeg;
    // Written before open(). The first preview stays unanswered in this test, so no result can
    // name a format and the target has to come from this option.
    queue.options()->setValue(options);
    open();
    model->setPreviewLossyQuality(33);

    model->applyToBatchOptions();

    EXPECT_EQ(queue.options()->value().lossyQuality, 33);
    // The range staying at its old maximum shows that the JPEG rules applied and not those of PNG.
    EXPECT_EQ(queue.options()->value().maxQuality, 80);
}

TEST_F(PreviewViewModelTest, Apply_DuringABatchRun_ChangesNothing)
{
    open();
    startRunUntilCancelled();
    ASSERT_TRUE(queue.isProcessing());
    const CompressionOptions before = queue.options()->value();
    // A value other than the batch's own, so that an apply that went through would show in the
    // comparison below.
    model->setPreviewLossyQuality(20);

    model->applyToBatchOptions();

    EXPECT_EQ(queue.options()->value(), before);
    // The confirmation must not appear when nothing was written.
    EXPECT_FALSE(model->showAppliedFeedback());
    // The run was started to last until it is cancelled, so the test has to end it itself.
    queue.cancelCompression();
}

TEST_F(PreviewViewModelTest, AppliedFeedback_LastsOnePeriodAfterTheLastPress)
{
    model->triggerAppliedFeedback();
    model->triggerAppliedFeedback();

    EXPECT_TRUE(model->showAppliedFeedback());
    EXPECT_EQ(delays.pendingCount(feedback), 1u) << "the second press restarts the period";
    // Firing stands for the end of the period. As only one wait was pending, nothing is left that
    // could switch the feedback off a second time.
    ASSERT_TRUE(delays.fire(feedback));
    EXPECT_FALSE(model->showAppliedFeedback());
}

// Steps are carried out in order on a new model that was never opened; zooming needs neither a
// source nor a preview.
struct ZoomCase {
    std::string name;
    std::vector<std::function<void(PreviewViewModel&)>> steps;
    double scale;
    QString label;
    bool canZoomOut;
    bool canZoomIn;
};

class PreviewZoomTest : public PreviewViewModelTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(PreviewZoomTest, StepsWithinFitAndFourTimes)
{
    for (const auto& step : GetParam().steps)
        step(*model);

    EXPECT_DOUBLE_EQ(model->zoomScale(), GetParam().scale);
    EXPECT_EQ(model->zoomLabel(), GetParam().label);
    EXPECT_EQ(model->canZoomOut(), GetParam().canZoomOut);
    EXPECT_EQ(model->canZoomIn(), GetParam().canZoomIn);
}

// Short names, so that the rows below read as a sequence of key presses.
const auto in = [](PreviewViewModel& m) { m.zoomIn(); };
const auto out = [](PreviewViewModel& m) { m.zoomOut(); };
const auto toggle = [](PreviewViewModel& m) { m.toggleFitZoom(); };

// Each step is 0.5, so three steps in reach 2.5 and one back gives 2.0. Seven steps would reach
// 4.5 and are held at 4.0, where zooming in is switched off. The toggle goes to 2.0 from fit and
// back to fit from any other scale tried here.
INSTANTIATE_TEST_SUITE_P(
    Zoom, PreviewZoomTest,
    ::testing::Values(ZoomCase{"Start", {}, 1.0, QStringLiteral("Fit"), false, true},
                      ZoomCase{"OutAtFit", {out}, 1.0, QStringLiteral("Fit"), false, true},
                      ZoomCase{"InOnce", {in}, 1.5, QStringLiteral("150%"), true, true},
                      ZoomCase{"InPastFour", {in, in, in, in, in, in, in}, 4.0, QStringLiteral("400%"), true, false},
                      ZoomCase{"InThreeOutOnce", {in, in, in, out}, 2.0, QStringLiteral("200%"), true, true},
                      ZoomCase{"ToggleFromFit", {toggle}, 2.0, QStringLiteral("200%"), true, true},
                      ZoomCase{"ToggleFrom250", {in, in, in, toggle}, 1.0, QStringLiteral("Fit"), false, true},
                      ZoomCase{"At250", {in, in, in}, 2.5, QStringLiteral("250%"), true, true}),
    [](const auto& info) { return info.param.name; });

// The ratio is x divided by the width, kept between 0.02 and 0.98 so that neither side disappears:
// 200 / 800 = 0.25, while -40 / 800 = -0.05 becomes 0.02 and 900 / 800 = 1.125 becomes 0.98. A
// width of 0 cannot be divided by and has to give 0.5.
struct SplitCase {
    std::string name;
    double x;
    double width;
    double ratio;
};

class PreviewSplitTest : public PreviewViewModelTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PreviewSplitTest, DividerStaysInsideTheCanvas)
{
    model->dragSplit(GetParam().x, GetParam().width);
    EXPECT_DOUBLE_EQ(model->splitRatio(), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Split, PreviewSplitTest,
                         ::testing::Values(SplitCase{"PastLeftEdge", -40, 800, 0.02},
                                           SplitCase{"PastRightEdge", 900, 800, 0.98},
                                           SplitCase{"Inside", 200, 800, 0.25},
                                           SplitCase{"NoCanvasYet", 200, 0, 0.5}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ostrel
