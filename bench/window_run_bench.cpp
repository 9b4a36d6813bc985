// The main window running one batch as a person starts it: the window loaded as the app loads it,
// shown on the platform and scene-graph backend given by the environment, the files added, then the
// run started once the first frame is on screen. Driven by bench/window_vs_cli.sh.
//   window_run_bench FILE...
// Prints the run's wall time (start to the last result applied) and the CPU seconds the process
// spent meanwhile, split by thread: the GUI thread, the rendering threads (scene-graph render thread
// and the software rasteriser's threads) and the rest (compression workers, also those that ended),
// and the frames drawn meanwhile.
#include "queue/CompressionQueue.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/UpdateCommands.h"
#include "ui/ViewModules.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class NoUpdates : public ostrel::UpdateCommands {
public:
    void checkForUpdates() override {}
};

struct ThreadTimes {
    double gui = 0;
    double render = 0;
    double process = 0;
};

// utime + stime of a /proc stat line, in seconds; the name in parentheses may hold spaces.
double cpuSecondsOf(const std::string& statLine, std::string* name = nullptr)
{
    const auto open = statLine.find('(');
    const auto close = statLine.rfind(')');
    if (name)
        *name = statLine.substr(open + 1, close - open - 1);
    std::istringstream fields(statLine.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index >= 14)
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string firstLineOf(const fs::path& file)
{
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

bool isRenderThread(const std::string& name)
{
    return name.starts_with("QSGRender") || name.starts_with("llvmpipe") || name.starts_with("QSGSoftware");
}

ThreadTimes threadTimes()
{
    ThreadTimes times;
    const std::string self = std::to_string(getpid());
    times.process = cpuSecondsOf(firstLineOf("/proc/self/stat"));
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        const double seconds = cpuSecondsOf(firstLineOf(task.path() / "stat"), &name);
        if (task.path().filename() == self)
            times.gui += seconds;
        else if (isRenderThread(name))
            times.render += seconds;
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);
    QDBusConnection noBus(QStringLiteral("no bus"));
    ostrel::Appearance appearance(noBus);
    ostrel::SystemDesktopServices desktopServices(noBus);
    NoUpdates updateCommands;
    ostrel::CompressionQueue queue;
    ostrel::WindowModel windowModel(queue);
    QQmlApplicationEngine engine;
    ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    std::vector<fs::path> files;
    for (int index = 1; index < argc; ++index)
        files.emplace_back(fs::absolute(argv[index]));
    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&framed] { framed = true; });
    queue.addURLs(files);
    while (!framed || queue.isScanning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (queue.itemCount() != static_cast<int>(files.size())) {
        std::fprintf(stderr, "window_run_bench: %d of %zu files queued\n", queue.itemCount(), files.size());
        return 1;
    }

    std::atomic<int> frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&frames] { ++frames; }, Qt::DirectConnection);
    const ThreadTimes before = threadTimes();
    QElapsedTimer wall;
    wall.start();
    QObject::connect(&queue, &ostrel::CompressionQueue::isProcessingChanged, &app, [&queue] {
        if (!queue.isProcessing())
            QCoreApplication::quit();
    });
    queue.startCompression(false);
    app.exec();
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const ThreadTimes after = threadTimes();
    const double gui = after.gui - before.gui;
    const double render = after.render - before.render;
    const double total = after.process - before.process;
    std::printf("wall %.3f\ncpu %.2f\ngui %.2f\nrender %.2f\nrest %.2f\nframes %d\n", seconds, total, gui, render,
                total - gui - render, frames.load());
    return 0;
}
