/*
 * Takes files and folders into the queue. Each request starts a background scan that builds the
 * rows, then a queued call brings them to the queue's own thread, where they are checked against
 * the present rows and appended. The count of active scans is touched only on that side, so it
 * needs no lock.
 */
#include "CompressionQueue.h"
#include "PathText.h"

#include "model/ImageFormat.h"
#include "model/ThreadHandOver.h"
#include "model/Text.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> localFiles(const QList<QUrl>& urls)
{
    std::vector<fs::path> paths;
    for (const QUrl& url : urls) {
        // Not this machine's files: other schemes, and file URLs naming another host.
        if (fs::path path = localPath(url); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace

void CompressionQueue::addURLs(const std::vector<fs::path>& urls)
{
    if (urls.empty())
        return;
    // Counted before the worker starts, so the queue already reports scanning when this returns;
    // mergeScannedRows takes it back.
    ++activeScanCount_;
    setIsScanning(true);
    QPointer<CompressionQueue> queue(this);
    scans_.start([queue, urls](std::stop_token stop) {
        ScannedRows scanned = FolderScanner::scanForRows(urls, stop);
        // A stopped scan posts nothing, as its partial or empty result could otherwise raise a
        // false alert.
        if (stop.stop_requested())
            return;
        if (CompressionQueue* receiver = queue.data()) {
            ThreadHandOver::release();
            // The lambda is mutable so that the captured rows can be moved on instead of copied.
            QMetaObject::invokeMethod(
                receiver,
                [queue, scanned = std::move(scanned)]() mutable {
                    ThreadHandOver::acquire();
                    if (queue)
                        queue->mergeScannedRows(std::move(scanned));
                },
                Qt::QueuedConnection);
        }
    });
}

void CompressionQueue::addURLs(const QList<QUrl>& urls)
{
    addURLs(localFiles(urls));
}

bool CompressionQueue::handleDrop(const QList<QUrl>& urls)
{
    std::vector<fs::path> files = localFiles(urls);
    if (files.empty())
        return false;
    addURLs(files);
    return true;
}

void CompressionQueue::mergeScannedRows(ScannedRows scanned)
{
    appendNewRows(std::move(scanned));
    // Only now, so whoever waits for the scan's end finds its rows (or its alert) already there.
    activeScanCount_ = std::max(activeScanCount_ - 1, 0);
    // With two scans open, the first to finish leaves the count at 1 and the queue still scanning.
    setIsScanning(activeScanCount_ > 0);
}

void CompressionQueue::appendNewRows(ScannedRows scanned)
{
    // Tested before duplicates are dropped, so adding files that are already queued raises no
    // alert.
    if (scanned.items.empty()) {
        Q_EMIT alertRaised(QCoreApplication::translate("FolderScanner", noSupportedImagesMessage));
        return;
    }
    // Against the rows present now, so overlapping intakes of the same files still add each once.
    std::unordered_set<std::string> queuedPaths;
    queuedPaths.reserve(items().size());
    // Keys are built with standardizedPath just as scanForRows builds its paths, which makes plain
    // string comparison enough.
    for (const CompressionItem& item : items())
        queuedPaths.insert(standardizedPath(item.url).string());
    std::vector<CompressionItem>& newItems = scanned.items;
    std::size_t kept = 0;
    // Compacts in place, keeping the order. If B of A, B, C is already queued, C moves to slot 1,
    // kept ends at 2 and the tail is erased. The paths are not compacted, so they are read at i,
    // not at kept.
    for (std::size_t i = 0; i < newItems.size(); ++i) {
        if (queuedPaths.contains(scanned.paths[i]))
            continue;
        // Avoids moving an item onto itself while nothing has been dropped yet.
        if (kept != i)
            newItems[kept] = std::move(newItems[i]);
        ++kept;
    }
    newItems.erase(newItems.begin() + static_cast<std::ptrdiff_t>(kept), newItems.end());
    model_.append(std::move(newItems));
}

} // namespace ostrel
