// Intake and batch-run costs of the queue on the GUI thread.
//   queue_bench [existingRows=10000] [folderFiles=100000] [runRows=10000]
// Run: runRows / 10, then runRows rows through a compressor that returns at once. Prints the GUI
// thread's time per applied result (which must not grow with the queue) and the resident memory.
// Intake: a queue holding existingRows rows takes in a folder of folderFiles empty image files. Prints
// the wall time of scan plus merge, the GUI thread's time inside the merge, and the longest the GUI
// thread went without serving a 1 ms timer; `find` listing the same folder is the baseline.
#include "engine/ProcessRunner.h"
#include "queue/CompressionQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The longest gap between ticks of a 1 ms timer on the GUI thread: how long a window would freeze.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            maxGapMs_ = std::max(maxGapMs_, static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            clock_.restart();
            ++ticks_;
        });
        clock_.start();
        timer_.start();
    }
    // Waits for one more tick, so a stall at the very end is measured too.
    double maxGapMs()
    {
        const int seen = ticks_;
        while (ticks_ == seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return maxGapMs_;
    }

private:
    int ticks_ = 0;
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
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double secondsSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double meanOf(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last)
{
    return std::accumulate(first, last, 0.0) / static_cast<double>(std::max<std::ptrdiff_t>(last - first, 1));
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double findSeconds(const fs::path& folder)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), {QString::fromStdString(folder.string()), QStringLiteral("-type"), QStringLiteral("f")});
    find.waitForFinished(-1);
    return secondsSince(timer);
}

void addAndWait(CompressionQueue& queue, const fs::path& folder)
{
    queue.addURLs(std::vector<fs::path>{folder});
    waitUntil([&] { return !queue.isScanning(); });
}

// Returns the mean GUI-thread time per applied result.
double benchRun(TimingApplication& app, CompressionQueue& queue, const fs::path& scratch, int rows)
{
    queue.clearAll();
    const fs::path folder = scratch / ("run" + std::to_string(rows));
    makeEmptyFiles(folder, rows);
    addAndWait(queue, folder);
    std::printf("run of %d rows, stand-in compressor, %d files in flight\n", queue.itemCount(),
                std::clamp(ostrel::availableProcessorCount(), 1, 4));

    app.deliveries.clear();
    StallMeter stalls;
    QElapsedTimer wall;
    wall.start();
    queue.startCompression(false);
    waitUntil([&] { return !queue.isProcessing(); });
    const double runSeconds = secondsSince(wall);

    const auto& d = app.deliveries;
    const std::ptrdiff_t tenth = std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(d.size()) / 10, 1);
    std::printf("  results applied              %zu in %.3f s\n", d.size(), runSeconds);
    std::printf("  GUI time per result          %.3f ms (first tenth %.3f, last tenth %.3f)\n",
                meanOf(d.begin(), d.end()), meanOf(d.begin(), d.begin() + tenth), meanOf(d.end() - tenth, d.end()));
    std::printf("  longest GUI-thread stall     %.1f ms\n", stalls.maxGapMs());
    std::printf("  resident memory              %.1f MB (peak so far %.1f MB)\n", residentMegabytes(),
                peakResidentMegabytes());
    return meanOf(d.begin(), d.end());
}

void benchIntake(TimingApplication& app, CompressionQueue& queue, const fs::path& scratch, int existingRows,
                 int folderFiles)
{
    queue.clearAll();
    makeEmptyFiles(scratch / "existing", existingRows);
    makeEmptyFiles(scratch / "folder", folderFiles);
    addAndWait(queue, scratch / "existing");
    std::printf("queue of %d rows takes in a folder of %d files\n", queue.itemCount(), folderFiles);

    app.deliveries.clear();
    StallMeter stalls;
    QElapsedTimer wall;
    wall.start();
    addAndWait(queue, scratch / "folder");
    const double intakeSeconds = secondsSince(wall);
    const double stallMs = stalls.maxGapMs();
    const double baseline = findSeconds(scratch / "folder");

    std::printf("  rows now                     %d\n", queue.itemCount());
    std::printf("  scan + merge (wall)          %.3f s\n", intakeSeconds);
    std::printf("  find over the same folder    %.3f s (ratio %.1f)\n", baseline, intakeSeconds / baseline);
    std::printf("  GUI thread inside the merge  %.1f ms\n", app.deliveries.empty() ? 0.0 : app.deliveries.back());
    std::printf("  longest GUI-thread stall     %.1f ms\n", stallMs);
    std::printf("  resident memory              %.1f MB (peak so far %.1f MB)\n", residentMegabytes(),
                peakResidentMegabytes());
}

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    const int existingRows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int folderFiles = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runRows = std::max(argc > 3 ? std::atoi(argv[3]) : 10000, 10);
    QTemporaryDir scratch;
    const fs::path root(scratch.path().toStdString());
    CompressionQueue queue;
    app.watched = &queue;

    const double small = benchRun(app, queue, root, runRows / 10);
    const double large = benchRun(app, queue, root, runRows);
    std::printf("GUI time per result, %d rows against %d rows: ratio %.2f\n\n", runRows, runRows / 10, large / small);
    benchIntake(app, queue, root, existingRows, folderFiles);
    return 0;
}
