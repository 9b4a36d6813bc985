// Intake and batch-run costs of the queue on the GUI thread.
//   queue_bench [existingRows=10000] [folderFiles=100000] [runRows=10000]
// Intake: a queue holding existingRows rows takes in a folder of folderFiles empty image files. Prints
// the wall time of scan plus merge, the GUI thread's time inside the merge, and the longest the GUI
// thread went without serving a 1 ms timer; `find` walking the same folder is the baseline.
// Run: runRows rows through a compressor that returns at once. Prints the GUI thread's time per
// applied result, early in the run against late in it, and the peak resident memory.
#include "queue/CompressionQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ostrel::CompressionQueue;

namespace {

// Times every queued call delivered to the watched object: scan merges and applied results.
class TimingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != watched || event->type() != QEvent::MetaCall)
            return QCoreApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        deliveries.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return handled;
    }

    QObject* watched = nullptr;
    std::vector<double> deliveries; // milliseconds each
};

// The longest gap between ticks of a 1 ms timer on the GUI thread: how long the window would freeze.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            maxGapMs_ = std::max(maxGapMs_, static_cast<double>(clock_.restart()));
        });
        clock_.start();
        timer_.start();
    }
    double maxGapMs() const { return maxGapMs_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    double maxGapMs_ = 0;
};

void makeEmptyFiles(const fs::path& folder, int count)
{
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i)
        std::ofstream(folder / ("image" + std::to_string(i) + (i % 2 ? ".jpg" : ".png")));
}

void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double meanOf(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last)
{
    return std::accumulate(first, last, 0.0) / static_cast<double>(std::max<std::ptrdiff_t>(last - first, 1));
}

double findSeconds(const fs::path& folder)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), {QString::fromStdString(folder.string()), QStringLiteral("-type"), QStringLiteral("f")});
    find.waitForFinished(-1);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void benchIntake(TimingApplication& app, CompressionQueue& queue, const fs::path& scratch, int existingRows,
                 int folderFiles)
{
    makeEmptyFiles(scratch / "existing", existingRows);
    makeEmptyFiles(scratch / "folder", folderFiles);
    queue.addURLs(std::vector<fs::path>{scratch / "existing"});
    waitUntil([&] { return !queue.isScanning(); });
    std::printf("queue holds %d rows; adding a folder of %d files\n", queue.itemCount(), folderFiles);

    app.deliveries.clear();
    StallMeter stalls;
    QElapsedTimer wall;
    wall.start();
    queue.addURLs(std::vector<fs::path>{scratch / "folder"});
    waitUntil([&] { return !queue.isScanning(); });
    const double intakeSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double baseline = findSeconds(scratch / "folder");

    std::printf("  rows now                     %d\n", queue.itemCount());
    std::printf("  scan + merge (wall)          %.3f s\n", intakeSeconds);
    std::printf("  find over the same folder    %.3f s   (ratio %.1f)\n", baseline, intakeSeconds / baseline);
    std::printf("  GUI thread inside the merge  %.1f ms\n", app.deliveries.empty() ? 0.0 : app.deliveries.back());
    std::printf("  longest GUI-thread stall     %.1f ms\n", stalls.maxGapMs());
}

void benchRun(TimingApplication& app, CompressionQueue& queue, const fs::path& scratch, int runRows)
{
    queue.clearAll();
    makeEmptyFiles(scratch / "run", runRows);
    queue.addURLs(std::vector<fs::path>{scratch / "run"});
    waitUntil([&] { return !queue.isScanning(); });
    queue.setCompressor([](const fs::path& source, const ostrel::CompressionOptions&, std::stop_token) {
        return ostrel::CompressionResult::success(1, source);
    });
    std::printf("run of %d rows, stand-in compressor, %d files in flight\n", queue.itemCount(),
                std::clamp(CompressionQueue::availableProcessorCount(), 1, 4));
    const double rssBefore = peakResidentMegabytes();

    app.deliveries.clear();
    StallMeter stalls;
    QElapsedTimer wall;
    wall.start();
    queue.startCompression(false);
    waitUntil([&] { return !queue.isProcessing(); });
    const double runSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;

    const auto& d = app.deliveries;
    const std::ptrdiff_t tenth = static_cast<std::ptrdiff_t>(d.size()) / 10;
    std::printf("  results applied              %zu in %.3f s\n", d.size(), runSeconds);
    std::printf("  GUI time per result, first %td  %.3f ms\n", tenth, meanOf(d.begin(), d.begin() + tenth));
    std::printf("  GUI time per result, last %td   %.3f ms\n", tenth, meanOf(d.end() - tenth, d.end()));
    std::printf("  longest GUI-thread stall     %.1f ms\n", stalls.maxGapMs());
    std::printf("  peak resident memory         %.1f MB (%.1f MB before the run)\n", peakResidentMegabytes(), rssBefore);
}

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    const int existingRows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int folderFiles = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runRows = argc > 3 ? std::atoi(argv[3]) : 10000;
    QTemporaryDir scratch;
    CompressionQueue queue;
    app.watched = &queue;

    benchIntake(app, queue, fs::path(scratch.path().toStdString()), existingRows, folderFiles);
    benchRun(app, queue, fs::path(scratch.path().toStdString()), runRows);
    return 0;
}
