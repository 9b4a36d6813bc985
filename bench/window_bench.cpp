// Main-window costs on the GUI thread, on the offscreen platform with the software renderer.
//   window_bench [rows=10000]
// 1. A run over `rows` queued files applies its results while the window shows them in the file
//    table, then while the table is emptied (its rows unbound): the GUI thread's time per applied
//    result (inside the queue's queued deliveries, where the rows re-evaluate) and the run's wall
//    time (which also holds the frames drawn meanwhile). Ratio table / no table.
// 2. Scrolling the table from top to bottom: the longest and the mean frame (polish, sync and
//    render of one grab per scroll step), against frames of the window with the table emptied.
// 3. Start-up to the first frame: this program started with `--first-frame main` against
//    `--first-frame empty` (an empty Qt Quick window loaded by the same engine set-up), medians of 5.
#include "queue/CompressionQueue.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/UpdateCommands.h"
#include "ui/ViewModules.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The benchmark never checks for updates.
class NoUpdates : public ostrel::UpdateCommands {
public:
    void checkForUpdates() override {}
};

// Times every queued call delivered to the watched object: the batch run's applied results.
class TimingApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != watched || event->type() != QEvent::MetaCall)
            return QGuiApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool handled = QGuiApplication::notify(receiver, event);
        deliveriesMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return handled;
    }

    QObject* watched = nullptr;
    std::vector<double> deliveriesMs;
};

double millisecondsOf(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root || root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

struct RunFigures {
    double perResultMs = 0;
    double wallMs = 0;
};

// One run over every row; the engine fails each empty file at once, so the GUI thread sets the pace.
RunFigures measureRun(TimingApplication& app, ostrel::CompressionQueue& queue)
{
    queue.resetAllStatuses();
    app.deliveriesMs.clear();
    QElapsedTimer wall;
    wall.start();
    queue.startCompression(false);
    waitUntil([&] { return !queue.isProcessing(); });
    return {mean(app.deliveriesMs), millisecondsOf(wall)};
}

struct FrameFigures {
    double longestMs = 0;
    double meanMs = 0;
};

// Scrolls by about a screenful per step and draws one frame per step.
FrameFigures measureScrolling(QQuickWindow& window, QQuickItem& list)
{
    std::vector<double> frames;
    const qreal end = std::max<qreal>(list.property("contentHeight").toReal() - list.height(), 0);
    const qreal step = std::max<qreal>(list.height() * 0.9, 1);
    const int steps = 200;
    for (int index = 0; index <= steps; ++index) {
        list.setProperty("contentY", std::min(end, end * index / steps + (index % 2) * step));
        QElapsedTimer frame;
        frame.start();
        window.grabWindow();
        frames.push_back(millisecondsOf(frame));
    }
    return {*std::max_element(frames.begin(), frames.end()), mean(frames)};
}

void makeEmptyFiles(const fs::path& folder, int count)
{
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i)
        std::ofstream(folder / ("image" + std::to_string(i) + (i % 2 ? ".jpg" : ".png")));
}

// Child mode: prints "frame" when the first frame of the chosen window has been drawn.
int firstFrame(int argc, char** argv, bool mainWindow)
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
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject* object) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
            std::puts("frame");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    if (mainWindow) {
        ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
    } else {
        ostrel::prepareEngine(engine);
        engine.loadData("import QtQuick\nWindow { width: 1120; height: 700; visible: true }\n");
    }
    return app.exec();
}

double startUpMs(const QString& program, const char* which)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--first-frame"), QString::fromUtf8(which)});
    child.waitForReadyRead(60000);
    const double elapsed = millisecondsOf(clock);
    child.waitForFinished(10000);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (argc > 2 && std::string(argv[1]) == "--first-frame")
        return firstFrame(argc, argv, std::string(argv[2]) == "main");

    const int rows = argc > 1 ? std::max(std::atoi(argv[1]), 10) : 10000;
    ostrel::prepareInterface();
    TimingApplication app(argc, argv);
    QDBusConnection noBus(QStringLiteral("no bus"));
    ostrel::Appearance appearance(noBus);
    ostrel::SystemDesktopServices desktopServices(noBus);
    NoUpdates updateCommands;
    ostrel::CompressionQueue queue;
    ostrel::WindowModel windowModel(queue);
    app.watched = &queue;
    QQmlApplicationEngine engine;
    ostrel::loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    QTemporaryDir scratch;
    const fs::path folder = fs::path(scratch.path().toStdString()) / "rows";
    makeEmptyFiles(folder, rows);
    queue.addURLs(std::vector<fs::path>{folder});
    waitUntil([&] { return !queue.isScanning() && findItem(window->contentItem(), QStringLiteral("fileTableList")); });
    QQuickItem* list = findItem(window->contentItem(), QStringLiteral("fileTableList"));
    const QVariant rowsModel = list->property("model");
    std::printf("window with %d rows, offscreen, software renderer\n", queue.itemCount());

    // Emptied first, then shown, then emptied again: a later run is not favoured.
    list->setProperty("model", 0);
    const RunFigures hiddenBefore = measureRun(app, queue);
    list->setProperty("model", rowsModel);
    const RunFigures shown = measureRun(app, queue);
    const FrameFigures scrolling = measureScrolling(*window, *list);
    list->setProperty("model", 0);
    const RunFigures hiddenAfter = measureRun(app, queue);
    const FrameFigures still = measureScrolling(*window, *list);
    const RunFigures hidden{(hiddenBefore.perResultMs + hiddenAfter.perResultMs) / 2,
                            (hiddenBefore.wallMs + hiddenAfter.wallMs) / 2};

    std::printf("run applying %d results\n", rows);
    std::printf("  GUI time per result, table shown    %.4f ms\n", shown.perResultMs);
    std::printf("  GUI time per result, table emptied  %.4f ms (runs before and after: %.4f, %.4f; ratio %.2f)\n",
                hidden.perResultMs, hiddenBefore.perResultMs, hiddenAfter.perResultMs,
                shown.perResultMs / std::max(hidden.perResultMs, 1e-9));
    std::printf("  run wall time, shown / emptied      %.0f ms / %.0f ms (ratio %.2f)\n", shown.wallMs, hidden.wallMs,
                shown.wallMs / std::max(hidden.wallMs, 1e-9));
    std::printf("scrolling the table top to bottom (one frame per step)\n");
    std::printf("  longest frame                       %.1f ms (mean %.1f ms)\n", scrolling.longestMs, scrolling.meanMs);
    std::printf("  window frame, table emptied         %.1f ms (mean %.1f ms); ratio of longest %.2f\n", still.longestMs,
                still.meanMs, scrolling.longestMs / std::max(still.longestMs, 1e-9));

    std::vector<double> mainStarts;
    std::vector<double> emptyStarts;
    const QString self = QCoreApplication::applicationFilePath();
    for (int round = 0; round < 5; ++round) {
        emptyStarts.push_back(startUpMs(self, "empty"));
        mainStarts.push_back(startUpMs(self, "main"));
    }
    std::printf("start-up to the first frame (median of 5)\n");
    std::printf("  main window                         %.0f ms\n", median(mainStarts));
    std::printf("  empty Qt Quick window               %.0f ms (ratio %.2f)\n", median(emptyStarts),
                median(mainStarts) / std::max(median(emptyStarts), 1e-9));
    return 0;
}
