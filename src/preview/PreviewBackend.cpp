#include "PreviewBackend.h"

#include "TimerDelayedAction.h"
#include "engine/ImageCompressionEngine.h"
#include "model/ThreadHandOver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace ostrel {

namespace {

// Preview work runs on a pool of its own that the application owns: closing a sheet never waits
// for a worker, and the application waits for the stragglers (already told to stop) when it ends.
QThreadPool* previewThreads()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        // A superseded preview keeps its thread until the engine's next checkpoint; leave room for
        // the new one beside it and the source decode.
        pool->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    }
    return pool;
}

void runOnPreviewThread(std::function<void()> work, std::function<void()> deliver)
{
    QThreadPool* pool = previewThreads();
    std::function<void()> job = [pool, work = std::move(work), deliver = std::move(deliver)] {
        ThreadHandOver::acquire();
        work();
        QMetaObject::invokeMethod(pool, deliver, Qt::QueuedConnection);
    };
    // After the job's captures are written; moving `job` on leaves them where they are.
    ThreadHandOver::release();
    pool->start(std::move(job));
}

} // namespace

PreviewBackend PreviewBackend::engine()
{
    // Each call runs on a pooled thread, so the codec's per-thread state is released after it.
    return {
        .generatePreview =
            [](const std::filesystem::path& sourceURL, const CompressionOptions& options, std::stop_token stop) {
                PreviewOutcome outcome = ImageCompressionEngine::shared().generatePreview(sourceURL, options, stop);
                ImageCompressionEngine::releaseThreadResources();
                return outcome;
            },
        .displayImage =
            [](const std::filesystem::path& fileURL) {
                std::optional<RgbaImage> image = ImageCompressionEngine::shared().displayImage(fileURL);
                ImageCompressionEngine::releaseThreadResources();
                return image;
            },
        .makeDelayedAction = [] { return std::make_unique<TimerDelayedAction>(); },
        .runInBackground = runOnPreviewThread,
    };
}

} // namespace ostrel
