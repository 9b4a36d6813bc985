#pragma once

#include "BackgroundStyle.h"
#include "DelayedAction.h"
#include "DisplayBitmap.h"
#include "PreviewBackend.h"
#include "ViewMode.h"
#include "model/CompressionItem.h"
#include "model/CompressionOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

namespace ostrel {

class CompressionQueue;

// The state behind the live preview sheet of one queue item: the source for display, the last
// in-memory compression with the preview's own parameters, and the sheet's purely visual state.
// One model per open sheet. Lives on the GUI thread; decoding and compressing run in the background
// and hold the model weakly, so a result that arrives after the model is gone is dropped.
class PreviewViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName NOTIFY opened)
    Q_PROPERTY(ostrel::DisplayBitmap originalImage READ originalImage NOTIFY originalImageChanged)
    // Of an animated or multi-page source, whose first frame or page is shown: the kind and count.
    Q_PROPERTY(ostrel::PreviewViewModel::Frames sourceFrames READ sourceFrames NOTIFY originalImageChanged)
    Q_PROPERTY(int sourceFrameCount READ sourceFrameCount NOTIFY originalImageChanged)
    Q_PROPERTY(bool hasPreviewResult READ hasPreviewResult NOTIFY previewResultChanged)
    Q_PROPERTY(ostrel::DisplayBitmap compressedImage READ compressedImage NOTIFY previewResultChanged)
    Q_PROPERTY(QString originalSizeText READ originalSizeText NOTIFY previewResultChanged)
    Q_PROPERTY(QString compressedSizeText READ compressedSizeText NOTIFY previewResultChanged)
    Q_PROPERTY(QString savingsText READ savingsText NOTIFY previewResultChanged)
    Q_PROPERTY(bool hasSavings READ hasSavings NOTIFY previewResultChanged)
    Q_PROPERTY(ostrel::PreviewViewModel::Format activeTargetFormat READ activeTargetFormat NOTIFY activeTargetFormatChanged)
    Q_PROPERTY(QString activeTargetBadge READ activeTargetBadge NOTIFY activeTargetFormatChanged)
    Q_PROPERTY(QString activeTargetBadgeColor READ activeTargetBadgeColor NOTIFY activeTargetFormatChanged)
    Q_PROPERTY(bool activeTargetSupportsLossyQuality READ activeTargetSupportsLossyQuality NOTIFY activeTargetFormatChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLoadingOriginal READ isLoadingOriginal NOTIFY isLoadingOriginalChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isQualityThresholdError READ isQualityThresholdError NOTIFY errorMessageChanged)
    Q_PROPERTY(ostrel::PreviewViewModel::ComparisonState comparisonState READ comparisonState NOTIFY comparisonStateChanged)
    Q_PROPERTY(double splitRatio READ splitRatio NOTIFY splitRatioChanged)
    Q_PROPERTY(ostrel::PreviewViewModel::Layout viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    // The pickers' choices in order: maps with "value" (the enumeration) and "label" (its display text).
    Q_PROPERTY(QVariantList viewModeChoices READ viewModeChoices CONSTANT)
    Q_PROPERTY(ostrel::PreviewViewModel::Backdrop backgroundStyle READ backgroundStyle WRITE setBackgroundStyle NOTIFY backgroundStyleChanged)
    Q_PROPERTY(QVariantList backgroundStyleChoices READ backgroundStyleChoices CONSTANT)
    Q_PROPERTY(double previewColors READ previewColors WRITE setPreviewColors NOTIFY previewColorsChanged)
    Q_PROPERTY(double previewQuality READ previewQuality WRITE setPreviewQuality NOTIFY previewQualityChanged)
    Q_PROPERTY(double previewLossyQuality READ previewLossyQuality WRITE setPreviewLossyQuality NOTIFY previewLossyQualityChanged)
    Q_PROPERTY(bool previewUseQualityLimit READ previewUseQualityLimit WRITE setPreviewUseQualityLimit NOTIFY previewUseQualityLimitChanged)
    Q_PROPERTY(double zoomScale READ zoomScale NOTIFY zoomScaleChanged)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY zoomScaleChanged)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY zoomScaleChanged)
    Q_PROPERTY(QString zoomLabel READ zoomLabel NOTIFY zoomScaleChanged)
    Q_PROPERTY(bool isShowingOriginalInToggle READ isShowingOriginalInToggle NOTIFY isShowingOriginalInToggleChanged)
    Q_PROPERTY(bool showAppliedFeedback READ showAppliedFeedback NOTIFY showAppliedFeedbackChanged)

public:
    // What the comparison area shows, decided in this order.
    enum class ComparisonState {
        Loading,     // the first preview or the source is still on its way
        Error,       // the last preview failed
        Comparison,  // source and result side by side in the chosen mode
        Unavailable, // the preview exists but the source could not be decoded for display
    };
    Q_ENUM(ComparisonState)
    // ViewMode, BackgroundStyle and ImageFormat as the views compare them, declared from their cases.
    enum class Layout { OSTREL_VIEW_MODE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(Layout)
    enum class Backdrop { OSTREL_BACKGROUND_STYLE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(Backdrop)
    enum class Format { OSTREL_IMAGE_FORMAT_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(Format)
    // ImageFrames' kinds as the sheet words them: an animated PNG is an animation too.
    enum class Frames { Single, Animation, Pages, Images };
    Q_ENUM(Frames)

    static constexpr std::chrono::milliseconds debounceDelay{160};
    static constexpr std::chrono::milliseconds appliedFeedbackDuration{1500};

    explicit PreviewViewModel(QObject* parent = nullptr);
    explicit PreviewViewModel(PreviewBackend backend, QObject* parent = nullptr);
    // Cancels whatever still runs; its results are dropped.
    ~PreviewViewModel() override;

    // Takes the queue's row with id `itemId` and the queue's options: the preview parameters start
    // from the options' colors, maxQuality, useQualityRange and lossyQuality; the source starts
    // loading and the first preview starts at once. Later parameter changes recompute by themselves.
    // Only the first call does anything, and none without such a row. Takes a plain QObject because
    // QML's compiled bindings of Qt 6.4 hand a queue held in a `var` over as null to a typed parameter.
    Q_INVOKABLE void open(QObject* queue, const QString& itemId);

    void loadOriginal(const std::filesystem::path& fileURL);
    // A new preview with the preview parameters over `baseOptions`; debounced unless `immediate`.
    void schedulePreview(const std::filesystem::path& fileURL, const CompressionOptions& baseOptions, bool immediate);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void triggerAppliedFeedback();

    // The sheet's actions.
    Q_INVOKABLE void applyToBatchOptions();
    Q_INVOKABLE void ignoreQualityLimitAndRetry();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void toggleFitZoom();
    // The divider dragged to `x` on a canvas `canvasWidth` wide.
    Q_INVOKABLE void dragSplit(double x, double canvasWidth);
    Q_INVOKABLE void toggleOriginalInToggle();

    // The options a preview runs with: the base options with the preview parameters applied.
    CompressionOptions previewOptions(const CompressionOptions& baseOptions) const;
    // The batch options after "Apply to Batch Options" with the given target format.
    CompressionOptions appliedToBatchOptions(CompressionOptions options, ImageFormat targetFormat) const;

    QString fileName() const;
    DisplayBitmap originalImage() const { return originalImage_; }
    Frames sourceFrames() const;
    int sourceFrameCount() const { return originalImage_.frames().count; }
    bool hasPreviewResult() const { return previewResult_.has_value(); }
    DisplayBitmap compressedImage() const;
    QString originalSizeText() const;
    QString compressedSizeText() const;
    QString savingsText() const;
    bool hasSavings() const;
    ImageFormat activeTargetImageFormat() const;
    Format activeTargetFormat() const;
    QString activeTargetBadge() const;
    QString activeTargetBadgeColor() const;
    bool activeTargetSupportsLossyQuality() const;
    bool isLoading() const { return isLoading_; }
    bool isLoadingOriginal() const { return isLoadingOriginal_; }
    QString errorMessage() const { return errorMessage_.value_or(QString()); }
    bool isQualityThresholdError() const { return isQualityThresholdError_; }
    ComparisonState comparisonState() const;
    double splitRatio() const { return splitRatio_; }
    Layout viewMode() const;
    void setViewMode(Layout mode);
    static QVariantList viewModeChoices();
    Backdrop backgroundStyle() const;
    void setBackgroundStyle(Backdrop style);
    static QVariantList backgroundStyleChoices();
    double previewColors() const { return previewColors_; }
    void setPreviewColors(double colors);
    double previewQuality() const { return previewQuality_; }
    void setPreviewQuality(double quality);
    double previewLossyQuality() const { return previewLossyQuality_; }
    void setPreviewLossyQuality(double quality);
    bool previewUseQualityLimit() const { return previewUseQualityLimit_; }
    void setPreviewUseQualityLimit(bool use);
    double zoomScale() const { return zoomScale_; }
    bool canZoomIn() const { return zoomScale_ < maximumZoom; }
    bool canZoomOut() const { return zoomScale_ > fitZoom; }
    QString zoomLabel() const;
    bool isShowingOriginalInToggle() const { return isShowingOriginalInToggle_; }
    bool showAppliedFeedback() const { return showAppliedFeedback_; }

Q_SIGNALS:
    void opened();
    void originalImageChanged();
    void previewResultChanged();
    void activeTargetFormatChanged();
    void isLoadingChanged();
    void isLoadingOriginalChanged();
    void errorMessageChanged();
    void comparisonStateChanged();
    void splitRatioChanged();
    void viewModeChanged();
    void backgroundStyleChanged();
    void previewColorsChanged();
    void previewQualityChanged();
    void previewLossyQualityChanged();
    void previewUseQualityLimitChanged();
    void zoomScaleChanged();
    void isShowingOriginalInToggleChanged();
    void showAppliedFeedbackChanged();

private:
    static constexpr double fitZoom = 1.0;
    static constexpr double maximumZoom = 4.0;
    static constexpr double zoomStep = 0.5;

    // A result ready for the screen, made on the worker so the GUI thread never touches pixels.
    struct ShownResult {
        DisplayBitmap image;
        std::int64_t originalSize = 0;
        std::int64_t compressedSize = 0;
        double savingsPercent = 0;
        ImageFormat resolvedFormat;
    };
    struct ShownOutcome {
        PreviewOutcome::Kind kind = PreviewOutcome::Kind::cancelled;
        std::optional<ShownResult> result;
        QString message;
    };

    void startPreview(const std::filesystem::path& fileURL, const CompressionOptions& options);
    void applyOutcome(const ShownOutcome& outcome);
    void applyOriginal(DisplayBitmap image);
    // The open item against the queue's current options; nothing before open().
    void scheduleForOpenItem(bool immediate);
    void setZoomScale(double scale);
    template <class T, class Signal>
    bool assign(T& field, const T& value, Signal changed);
    // Stores a field that the comparison state depends on and re-announces the state when it moved.
    template <class Change>
    void changingComparison(Change change);
    // Runs `work` through the backend and hands its result to `deliver` on the GUI thread.
    template <class Work, class Deliver>
    void runInBackground(Work work, Deliver deliver);

    PreviewBackend backend_;
    QPointer<CompressionQueue> queue_;
    std::optional<CompressionItem> item_;

    DisplayBitmap originalImage_;
    std::optional<ShownResult> previewResult_;
    bool isLoading_ = true;
    bool isLoadingOriginal_ = true;
    std::optional<QString> errorMessage_;
    bool isQualityThresholdError_ = false;
    double splitRatio_ = 0.5;
    ViewMode viewMode_ = ViewMode::split;
    BackgroundStyle backgroundStyle_ = BackgroundStyle::checker;
    double previewColors_ = 256;
    double previewQuality_ = 80;
    double previewLossyQuality_ = 78;
    bool previewUseQualityLimit_ = true;
    double zoomScale_ = fitZoom;
    bool isShowingOriginalInToggle_ = false;
    bool showAppliedFeedback_ = false;

    // Each kind of background work has at most one live instance; a new one stops the previous.
    std::optional<std::stop_source> originalLoadTask_;
    std::optional<std::stop_source> previewTask_;
    std::unique_ptr<DelayedAction> debounceTask_;
    std::unique_ptr<DelayedAction> appliedResetTask_;
};

} // namespace ostrel
