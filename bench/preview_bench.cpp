// Live preview costs, measured in one run against the engine doing the same work directly:
//   preview_bench latency FILE [REPEATS]  from a slider change to the new preview drawn in a window,
//                                          against ImageCompressionEngine::generatePreview on the file
//   preview_bench memory FILE              peak resident memory with the preview of FILE on screen,
//                                          against the size of the two decoded bitmaps
// Run it with QT_QPA_PLATFORM=offscreen (or under Xvfb) as bench/preview_bench.sh does.

#include "engine/ImageCompressionEngine.h"
#include "preview/PreviewViewModel.h"
#include "queue/CompressionOptionsModel.h"
#include "queue/CompressionQueue.h"
#include "ui/preview/PreviewImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace ostrel;
namespace fs = std::filesystem;

// Ten minutes for each single wait, so that a slow encode of a large file is not taken for a
// failure.
constexpr int waitLimitMs = 600000;

// Sorts its own copy. An even count gives the upper of the two middle values, so four values
// return the third. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// This is the highest value since the process started and it never falls, so everything done
// before the call counts, start-up included. Linux reports it in KB.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The sheet's essentials: the model and the compressed image in a window, redrawn when the
// result arrives.
struct PreviewOnScreen {
    PreviewOnScreen(CompressionQueue& queue, const QString& itemId)
    {
        window.resize(1000, 600);
        original.setParentItem(window.contentItem());
        compressed.setParentItem(window.contentItem());
        original.setSize(QSizeF(500, 600));
        compressed.setPosition(QPointF(500, 0));
        compressed.setSize(QSizeF(500, 600));
        // The handlers are connected before open() is called at the end, so a signal sent during
        // opening is not missed.
        QObject::connect(&model, &PreviewViewModel::originalImageChanged, [this] { original.setBitmap(model.originalImage()); });
        QObject::connect(&model, &PreviewViewModel::previewResultChanged, [this] {
            resultArrived = clock.nsecsElapsed() / 1e6;
            compressed.setBitmap(model.compressedImage());
            // Frames swapped up to now showed the older picture; only the next swap counts as
            // drawing this result.
            drawnAfterResult = false;
        });
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { drawnAfterResult = true; });
        window.show();
        model.open(&queue, itemId);
    }

    // Returns false when the time limit passes. After a setting change the flag is still true from
    // the last frame, so the wait depends on isLoading() being true right away; otherwise it would
    // end at once with the old preview.
    bool waitUntilShown()
    {
        return QTest::qWaitFor([&] { return !model.isLoading() && !model.isLoadingOriginal() && drawnAfterResult; },
                               waitLimitMs);
    }

    // Members are destroyed in reverse order, so the model goes before the images and the window
    // that its handlers use.
    QQuickWindow window;
    PreviewImage original;
    PreviewImage compressed;
    PreviewViewModel model;
    bool drawnAfterResult = false;
    // latency restarts it just before each change, which makes resultArrived the time from the
    // change to the result.
    QElapsedTimer clock;
    double resultArrived = 0; // ms on `clock`
};

QString backendName()
{
    return QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend();
}

// The id of the file's new row; empty when it did not arrive.
QString queueFile(CompressionQueue& queue, const fs::path& file)
{
    // Adding is asynchronous, so the wait needs both the end of the scan and a row. A file that is
    // not accepted leaves the queue empty and runs into the time limit.
    queue.addURLs(std::vector<fs::path>{file});
    if (!QTest::qWaitFor([&] { return !queue.isScanning() && queue.itemCount() > 0; }, waitLimitMs))
        return {};
    return QString::fromStdString(queue.items().back().id.toString());
}

int latency(const fs::path& file, int repeats)
{
    CompressionQueue queue;
    const QString itemId = queueFile(queue, file);
    if (itemId.isEmpty())
        return 1;
    // The first preview is only waited for, not timed, so start-up costs stay out of the medians.
    // Loading can also end without a result, hence the second check.
    PreviewOnScreen screen(queue, itemId);
    if (!screen.waitUntilShown() || !screen.model.hasPreviewResult())
        return 1;
    const bool lossy = screen.model.activeTargetSupportsLossyQuality();

    // The two ways alternate, so that load from elsewhere on the machine hits both alike.
    std::vector<double> onScreen;
    std::vector<double> delivered;
    std::vector<double> direct;
    for (int i = 0; i < repeats; ++i) {
        // Switches between 70 and 80, so from the second round on each step is a real change of
        // value.
        const int quality = i % 2 ? 80 : 70;
        QElapsedTimer& timer = screen.clock;
        timer.start();
        // A slider step, as a drag that pauses.
        if (lossy)
            screen.model.setPreviewLossyQuality(quality);
        else
            screen.model.setPreviewQuality(quality);
        if (!screen.waitUntilShown())
            return 1;
        onScreen.push_back(timer.nsecsElapsed() / 1e6);
        delivered.push_back(screen.resultArrived);

        // Read after the change, so the direct call works with the same quality as the preview
        // just shown.
        const CompressionOptions options = screen.model.previewOptions(queue.options()->value());
        // The same clock is started again, so both times of the on-screen round must be stored
        // before this.
        timer.start();
        const PreviewOutcome outcome = ImageCompressionEngine::shared().generatePreview(file, options);
        direct.push_back(timer.nsecsElapsed() / 1e6);
        if (outcome.kind != PreviewOutcome::Kind::success)
            return 1;
    }

    const double debounce = std::chrono::duration<double, std::milli>(PreviewViewModel::debounceDelay).count();
    const double shown = median(onScreen);
    const double engine = median(direct);
    std::printf("%s  %dx%d, backend %s\n", file.filename().c_str(), screen.model.originalImage().width(),
                screen.model.originalImage().height(), qPrintable(backendName()));
    std::printf("  slider change to preview on screen  %8.1f ms (median of %d; result in the model after %.1f ms)\n",
                shown, repeats, median(delivered));
    std::printf("  engine generatePreview directly     %8.1f ms\n", engine);
    // The debounce is a deliberate wait and not work, so it is taken off first. With a 200 ms
    // debounce, 700 ms on screen and 400 ms in the engine the ratio is 1.25.
    std::printf("  (on screen - %.0f ms debounce) / engine = %.2f\n", debounce, (shown - debounce) / engine);
    return 0;
}

int memory(const fs::path& file)
{
    CompressionQueue queue;
    const QString itemId = queueFile(queue, file);
    if (itemId.isEmpty())
        return 1;
    PreviewOnScreen screen(queue, itemId);
    if (!screen.waitUntilShown() || !screen.model.hasPreviewResult())
        return 1;
    const DisplayBitmap original = screen.model.originalImage();
    const DisplayBitmap compressed = screen.model.compressedImage();
    // Four bytes per pixel, in KB to match the peak. Two bitmaps of 4000 x 3000 come to 93,750 KB.
    // The casts to double keep the products from overflowing int.
    const double bitmaps = (static_cast<double>(original.width()) * original.height() +
                            static_cast<double>(compressed.width()) * compressed.height()) * 4 / 1024;
    // Read while the window and both bitmaps still exist, so they are part of the figure.
    const long peak = peakResidentKilobytes();
    std::printf("%s  %dx%d, backend %s\n", file.filename().c_str(), original.width(), original.height(),
                qPrintable(backendName()));
    std::printf("  two decoded bitmaps      %8.1f MB\n", bitmaps / 1024);
    std::printf("  peak resident memory     %8.1f MB\n", peak / 1024.0);
    std::printf("  peak / bitmaps = %.2f\n", peak / bitmaps);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Qt takes its own options out of this list, so the count and positions are checked here and
    // not on argv.
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s latency|memory FILE [REPEATS]\n", argv[0]);
        return 2;
    }
    const fs::path file = fs::absolute(arguments[2].toStdString());
    if (arguments[1] == QStringLiteral("latency"))
        return latency(file, arguments.size() > 3 ? arguments[3].toInt() : 5);
    if (arguments[1] == QStringLiteral("memory"))
        return memory(file);
    return 2;
}
