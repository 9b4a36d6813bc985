/*
 * Drives the preview of one queue item: open() copies the batch parameters, then starts decoding
 * the source and compressing it on worker threads. Parameter setters schedule another compression,
 * either at once or through the debounce timer, and a newer run signals the stop source of the
 * older one. Results return to the GUI thread, where they reach applyOriginal or applyOutcome only
 * if the model still exists and their stop source was not signalled. Loading flags, error, source
 * image and result together decide the comparison state.
 */
#include "PreviewViewModel.h"

#include "model/ParameterRanges.h"
#include "queue/CompressionOptionsModel.h"
#include "queue/CompressionQueue.h"
#include "queue/LocalizedText.h"
#include "queue/QtText.h"


#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrel {

namespace {

// The bottom of the range a preview tries: 15 below its top, never below the preview's floor.
int lowerQualityBound(int maximum)
{
    // A maximum of 80 gives 65, provided the floor is no higher.
    return std::max(maximum - 15, parameterRanges::previewPngQuality.minimum);
}

} // namespace

// The return value tells the setters whether anything changed, so writing the same value back
// neither emits a signal nor starts another compression.
template <class T, class Signal>
bool PreviewViewModel::assign(T& field, const T& value, Signal changed)
{
    if (field == value)
        return false;
    // The field is stored before the signal, because directly connected slots read the new value
    // through the getter.
    field = value;
    Q_EMIT(this->*changed)();
    return true;
}

template <class Work, class Deliver>
void PreviewViewModel::runInBackground(Work work, Deliver deliver)
{
    using Result = decltype(work());
    // Both closures share this slot, which stays empty until the worker fills it. The delivery
    // dereferences it, so a backend must finish `work` before it calls `deliver`.
    auto result = std::make_shared<std::optional<Result>>();
    backend_.runInBackground([work = std::move(work), result] { result->emplace(work()); },
                             [deliver = std::move(deliver), result] { deliver(std::move(**result)); });
}

template <class Change>
void PreviewViewModel::changingComparison(Change change)
{
    // Comparing before and after the whole change gives at most one signal, however many fields
    // `change` touches, and hides the states in between.
    const ComparisonState before = comparisonState();
    change();
    if (comparisonState() != before)
        Q_EMIT comparisonStateChanged();
}

PreviewViewModel::PreviewViewModel(QObject* parent) : PreviewViewModel(PreviewBackend::engine(), parent) {}

// The timers are made from the member `backend_`, since the parameter has been moved from by then.
// This needs `backend_` to stay declared ahead of them in the class.
PreviewViewModel::PreviewViewModel(PreviewBackend backend, QObject* parent)
    : QObject(parent),
      backend_(std::move(backend)),
      debounceTask_(backend_.makeDelayedAction()),
      appliedResetTask_(backend_.makeDelayedAction())
{
}

PreviewViewModel::~PreviewViewModel()
{
    // The delayed actions capture a plain `this`, so they must not outlive the model; background
    // deliveries hold a QPointer instead.
    cancelAll();
}

void PreviewViewModel::open(QObject* queueObject, const QString& itemId)
{
    auto* queue = qobject_cast<CompressionQueue*>(queueObject);
    const auto id = Uuid::fromString(itemId.toStdString());
    // A set `item_` marks the model as opened. A rejected call changes nothing, so a later call
    // with a valid row can still succeed.
    if (item_ || !queue || !id || !queue->item(*id))
        return;
    queue_ = queue;
    item_ = queue->item(*id);
    const CompressionOptions& options = queue->options()->value();
    previewColors_ = options.colors;
    previewQuality_ = options.maxQuality;
    previewUseQualityLimit_ = options.useQualityRange;
    previewLossyQuality_ = options.lossyQuality;
    connect(queue->options(), &CompressionOptionsModel::outputFormatChanged, this, &PreviewViewModel::activeTargetFormatChanged);
    // The signals come after all the parameters are copied, so a slot never sees a mix of defaults
    // and batch values.
    Q_EMIT previewColorsChanged();
    Q_EMIT previewQualityChanged();
    Q_EMIT previewUseQualityLimitChanged();
    Q_EMIT previewLossyQualityChanged();
    Q_EMIT activeTargetFormatChanged();
    Q_EMIT opened();
    loadOriginal(item_->url);
    schedulePreview(item_->url, options, true);
}

// ---- Background work

void PreviewViewModel::loadOriginal(const std::filesystem::path& fileURL)
{
    // The decoder receives no stop token, so an older decode runs to its end and is discarded on
    // delivery.
    if (originalLoadTask_)
        originalLoadTask_->request_stop();
    assign(isLoadingOriginal_, true, &PreviewViewModel::isLoadingOriginalChanged);
    // Copies of a stop_source share one state, so the copy captured below sees a stop requested
    // through the member.
    std::stop_source task;
    originalLoadTask_ = task;
    runInBackground(
        [decode = backend_.displayImage, fileURL]() -> DisplayBitmap {
            // The worker uses its own copies of the decoder and path and never touches the model,
            // which may be destroyed meanwhile. A failed decode becomes a null bitmap.
            std::optional<RgbaImage> image = decode(fileURL);
            return image ? DisplayBitmap::fromStraightAlpha(std::move(*image)) : DisplayBitmap();
        },
        [model = QPointer(this), task](DisplayBitmap image) {
            if (model && !task.stop_requested())
                model->applyOriginal(std::move(image));
        });
}

void PreviewViewModel::applyOriginal(DisplayBitmap image)
{
    changingComparison([&] {
        // Bitmaps compare by shared storage, not by pixels: a fresh decode counts as a change,
        // while two null bitmaps are equal.
        if (!(originalImage_ == image)) {
            originalImage_ = std::move(image);
            Q_EMIT originalImageChanged();
        }
        assign(isLoadingOriginal_, false, &PreviewViewModel::isLoadingOriginalChanged);
    });
}

void PreviewViewModel::schedulePreview(const std::filesystem::path& fileURL, const CompressionOptions& baseOptions,
                                       bool immediate)
{
    // Waiting and running work is stopped even when the new run is debounced; otherwise an
    // outdated result could arrive during the delay and end the loading state too early.
    debounceTask_->cancel();
    if (previewTask_)
        previewTask_->request_stop();
    // The previous result is kept, so an existing comparison stays visible while the new run
    // works. After a failure there is no result, and clearing the error leads back to Loading.
    changingComparison([&] {
        assign(isLoading_, true, &PreviewViewModel::isLoadingChanged);
        if (errorMessage_ || isQualityThresholdError_) {
            errorMessage_.reset();
            isQualityThresholdError_ = false;
            Q_EMIT errorMessageChanged();
        }
    });
    // The parameters are fixed here, not when the timer fires; a later setter call replaces the
    // waiting run with one that has the newer values.
    CompressionOptions options = previewOptions(baseOptions);
    if (immediate) {
        startPreview(fileURL, options);
        return;
    }
    debounceTask_->start(debounceDelay, [this, fileURL, options = std::move(options)] { startPreview(fileURL, options); });
}

void PreviewViewModel::startPreview(const std::filesystem::path& fileURL, const CompressionOptions& options)
{
    if (previewTask_)
        previewTask_->request_stop();
    std::stop_source task;
    previewTask_ = task;
    runInBackground(
        [generate = backend_.generatePreview, fileURL, options, stop = task.get_token()]() -> ShownOutcome {
            // The token lets the generator give up early, while the check on delivery covers a run
            // that completes after the stop request.
            PreviewOutcome outcome = generate(fileURL, options, stop);
            ShownOutcome shown{outcome.kind, std::nullopt, translated(outcome.message)};
            // Only a success fills `result`; for other kinds it stays empty, which makes
            // applyOutcome clear the figures and image of the previous run.
            if (outcome.kind == PreviewOutcome::Kind::success) {
                PreviewResult& result = outcome.result;
                shown.result = ShownResult{DisplayBitmap::fromStraightAlpha(std::move(result.compressedImage)),
                                           result.originalSize, result.compressedSize, result.savingsPercent,
                                           result.resolvedFormat};
            }
            return shown;
        },
        [model = QPointer(this), task](ShownOutcome outcome) {
            // A superseded or closed preview changes nothing, even when it completed.
            if (model && !task.stop_requested())
                model->applyOutcome(outcome);
        });
}

void PreviewViewModel::applyOutcome(const ShownOutcome& outcome)
{
    if (outcome.kind == PreviewOutcome::Kind::cancelled)
        return;
    // The target format follows the result's resolved format when there is one, so gaining or
    // losing a result can change it without any option being edited.
    const ImageFormat targetBefore = activeTargetImageFormat();
    changingComparison([&] {
        previewResult_ = outcome.result;
        Q_EMIT previewResultChanged();
        if (outcome.kind == PreviewOutcome::Kind::success)
            errorMessage_.reset();
        else
            errorMessage_ = outcome.message;
        isQualityThresholdError_ = outcome.kind == PreviewOutcome::Kind::qualityThresholdFailed;
        Q_EMIT errorMessageChanged();
        assign(isLoading_, false, &PreviewViewModel::isLoadingChanged);
    });
    if (activeTargetImageFormat() != targetBefore)
        Q_EMIT activeTargetFormatChanged();
}

void PreviewViewModel::cancelAll()
{
    // Fields and loading flags stay as they are and nothing is announced. The model remains
    // usable, as each new task gets a fresh stop source.
    if (originalLoadTask_)
        originalLoadTask_->request_stop();
    debounceTask_->cancel();
    if (previewTask_)
        previewTask_->request_stop();
    appliedResetTask_->cancel();
}

void PreviewViewModel::triggerAppliedFeedback()
{
    // Restarting the timer gives a repeated apply its full 1500 ms, instead of letting the first
    // timer hide the feedback early.
    appliedResetTask_->cancel();
    assign(showAppliedFeedback_, true, &PreviewViewModel::showAppliedFeedbackChanged);
    appliedResetTask_->start(appliedFeedbackDuration,
                             [this] { assign(showAppliedFeedback_, false, &PreviewViewModel::showAppliedFeedbackChanged); });
}

// ---- Options

CompressionOptions PreviewViewModel::previewOptions(const CompressionOptions& baseOptions) const
{
    CompressionOptions options = baseOptions;
    // The parameters are doubles and the cast truncates, so 80.9 becomes 80.
    options.colors = static_cast<int>(previewColors_);
    options.useQualityRange = previewUseQualityLimit_;
    options.maxQuality = static_cast<int>(previewQuality_);
    // An untouched maximum keeps the batch minimum; a changed one gets a derived minimum. With a
    // batch range of 50 to 80, a preview maximum of 80 keeps 50, while 70 gives 55 unless the
    // floor is higher.
    options.minQuality = options.maxQuality == baseOptions.maxQuality ? baseOptions.minQuality
                                                                       : lowerQualityBound(options.maxQuality);
    options.lossyQuality = static_cast<int>(previewLossyQuality_);
    return options;
}

CompressionOptions PreviewViewModel::appliedToBatchOptions(CompressionOptions options, ImageFormat targetFormat) const
{
    options.setPreset(CompressionPreset::custom);
    // Only the parameters of the target format carry over, so applying a PNG preview leaves the
    // batch's lossy quality alone, and the reverse.
    if (targetFormat == ImageFormat::png) {
        // Must be read before `maxQuality` is overwritten, because the minimum below depends on
        // whether the maximum moved.
        const int oldMaximum = options.maxQuality;
        options.colors = static_cast<int>(previewColors_);
        options.useQualityRange = previewUseQualityLimit_;
        options.maxQuality = static_cast<int>(previewQuality_);
        // A kept minimum is capped at the maximum: a batch range of 90 to 80 becomes 80 to 80.
        options.minQuality = options.maxQuality == oldMaximum ? std::min(options.minQuality, oldMaximum)
                                                              : lowerQualityBound(options.maxQuality);
    } else {
        options.lossyQuality = static_cast<int>(previewLossyQuality_);
    }
    return options;
}

void PreviewViewModel::applyToBatchOptions()
{
    // The batch options are fixed while a run uses them.
    if (!queue_ || queue_->isProcessing())
        return;
    CompressionOptionsModel* options = queue_->options();
    options->setValue(appliedToBatchOptions(options->value(), activeTargetImageFormat()));
    triggerAppliedFeedback();
}

void PreviewViewModel::ignoreQualityLimitAndRetry()
{
    // The setter recomputes only when the value changes, so a limit that is already off needs an
    // explicit run.
    if (previewUseQualityLimit_)
        setPreviewUseQualityLimit(false); // recomputes at once
    else
        scheduleForOpenItem(true);
}

void PreviewViewModel::scheduleForOpenItem(bool immediate)
{
    // `queue_` turns null when the queue is destroyed; parameter changes are then stored without
    // starting a run.
    if (item_ && queue_)
        schedulePreview(item_->url, queue_->options()->value(), immediate);
}

// ---- Published fields

PreviewViewModel::Frames PreviewViewModel::sourceFrames() const
{
    const ImageFrames frames = originalImage_.frames();
    if (frames.isSingle())
        return Frames::Single;
    switch (frames.kind) {
    case ImageFrames::Kind::animation:
    case ImageFrames::Kind::animatedPng: return Frames::Animation;
    case ImageFrames::Kind::pages: return Frames::Pages;
    case ImageFrames::Kind::images: return Frames::Images;
    case ImageFrames::Kind::single: break;
    }
    return Frames::Single;
}

QString PreviewViewModel::fileName() const
{
    return item_ ? QString::fromStdString(item_->fileName) : QString();
}

DisplayBitmap PreviewViewModel::compressedImage() const
{
    return previewResult_ ? previewResult_->image : DisplayBitmap();
}

QString PreviewViewModel::originalSizeText() const
{
    // The size comes from the compression result, not from the queue item, so the text is empty
    // until a preview succeeds.
    return previewResult_ ? byteSizeText(previewResult_->originalSize) : QString();
}

QString PreviewViewModel::compressedSizeText() const
{
    return previewResult_ ? byteSizeText(previewResult_->compressedSize) : QString();
}

QString PreviewViewModel::savingsText() const
{
    // Savings of 0.1 percent or less, including negative ones, are worded as zero.
    const bool worthAFigure = previewResult_ && previewResult_->savingsPercent > 0.1;
    // The qualifier is needed because the member function of the same name hides the free one.
    return ostrel::savingsText(worthAFigure ? previewResult_->savingsPercent : 0.0);
}

bool PreviewViewModel::hasSavings() const
{
    return previewResult_ && previewResult_->savingsPercent > 0;
}

ImageFormat PreviewViewModel::activeTargetImageFormat() const
{
    // The format a preview really produced outranks the one predicted from the options; without a
    // result, item or queue the answer is `unsupported`.
    if (previewResult_)
        return previewResult_->resolvedFormat;
    if (item_ && queue_)
        return queue_->options()->value().effectiveOutputFormat(item_->url, false);
    return ImageFormat::unsupported;
}

PreviewViewModel::Format PreviewViewModel::activeTargetFormat() const
{
    // The conversion operator is called by name because a static_cast cannot go from the class to
    // an unrelated scoped enumeration in one step. The numbers must match, which the shared case
    // list provides.
    return static_cast<Format>(activeTargetImageFormat().operator ImageFormat::Value());
}

QString PreviewViewModel::activeTargetBadge() const
{
    return toQString(activeTargetImageFormat().displayBadge());
}

QString PreviewViewModel::activeTargetBadgeColor() const
{
    return toQString(activeTargetImageFormat().badgeColor());
}

bool PreviewViewModel::activeTargetSupportsLossyQuality() const
{
    return activeTargetImageFormat().supportsLossyQuality();
}

PreviewViewModel::ComparisonState PreviewViewModel::comparisonState() const
{
    // Recomputing with an earlier result is not Loading. A pending source is, unless an error
    // exists, which is shown without waiting for the decode.
    if ((isLoading_ && !previewResult_) || (isLoadingOriginal_ && !errorMessage_))
        return ComparisonState::Loading;
    if (errorMessage_)
        return ComparisonState::Error;
    if (!originalImage_.isNull() && previewResult_)
        return ComparisonState::Comparison;
    return ComparisonState::Unavailable;
}

PreviewViewModel::Layout PreviewViewModel::viewMode() const
{
    return static_cast<Layout>(viewMode_.operator ViewMode::Value());
}

void PreviewViewModel::setViewMode(Layout mode)
{
    // As an unsigned number a negative value becomes huge, so this one comparison rejects both
    // ends of the range.
    if (static_cast<std::size_t>(mode) < ViewMode::allCases().size())
        assign(viewMode_, ViewMode(static_cast<ViewMode::Value>(mode)), &PreviewViewModel::viewModeChanged);
}

QVariantList PreviewViewModel::viewModeChoices()
{
    return choicesOf(ViewMode::allCases());
}

PreviewViewModel::Backdrop PreviewViewModel::backgroundStyle() const
{
    return static_cast<Backdrop>(backgroundStyle_.operator BackgroundStyle::Value());
}

void PreviewViewModel::setBackgroundStyle(Backdrop style)
{
    if (static_cast<std::size_t>(style) < BackgroundStyle::allCases().size())
        assign(backgroundStyle_, BackgroundStyle(static_cast<BackgroundStyle::Value>(style)),
               &PreviewViewModel::backgroundStyleChanged);
}

QVariantList PreviewViewModel::backgroundStyleChoices()
{
    return choicesOf(BackgroundStyle::allCases());
}

void PreviewViewModel::setPreviewColors(double colors)
{
    // Each further change restarts the delay, so dragging a slider leads to one run 160 ms after
    // its last movement.
    if (assign(previewColors_, colors, &PreviewViewModel::previewColorsChanged))
        scheduleForOpenItem(false);
}

void PreviewViewModel::setPreviewQuality(double quality)
{
    if (assign(previewQuality_, quality, &PreviewViewModel::previewQualityChanged))
        scheduleForOpenItem(false);
}

void PreviewViewModel::setPreviewLossyQuality(double quality)
{
    if (assign(previewLossyQuality_, quality, &PreviewViewModel::previewLossyQualityChanged))
        scheduleForOpenItem(false);
}

void PreviewViewModel::setPreviewUseQualityLimit(bool use)
{
    // A switch is a single deliberate change, so it skips the debounce.
    if (assign(previewUseQualityLimit_, use, &PreviewViewModel::previewUseQualityLimitChanged))
        scheduleForOpenItem(true);
}

// ---- Visual state

void PreviewViewModel::zoomIn()
{
    if (canZoomIn())
        setZoomScale(std::min(zoomScale_ + zoomStep, maximumZoom));
}

void PreviewViewModel::zoomOut()
{
    if (canZoomOut())
        setZoomScale(std::max(zoomScale_ - zoomStep, fitZoom));
}

void PreviewViewModel::toggleFitZoom()
{
    // Any enlarged scale returns to fit, so 3.5 goes to 1.0 and the next call to 2.0. Exact
    // comparison works because every scale set here is a multiple of 0.5, which a double holds
    // exactly.
    setZoomScale(zoomScale_ == fitZoom ? 2.0 : fitZoom);
}

void PreviewViewModel::setZoomScale(double scale)
{
    assign(zoomScale_, scale, &PreviewViewModel::zoomScaleChanged);
}

QString PreviewViewModel::zoomLabel() const
{
    if (zoomScale_ == fitZoom)
        return tr("Fit");
    return QStringLiteral("%1%").arg(static_cast<int>(zoomScale_ * 100));
}

void PreviewViewModel::dragSplit(double x, double canvasWidth)
{
    // A canvas without width is ignored, which avoids dividing by zero. The clamp keeps the
    // divider off the edges: 300 of 400 gives 0.75, and 0 gives 0.02.
    if (canvasWidth > 0)
        assign(splitRatio_, std::clamp(x / canvasWidth, 0.02, 0.98), &PreviewViewModel::splitRatioChanged);
}

void PreviewViewModel::toggleOriginalInToggle()
{
    assign(isShowingOriginalInToggle_, !isShowingOriginalInToggle_, &PreviewViewModel::isShowingOriginalInToggleChanged);
}

} // namespace ostrel
