/*
 * Sends opened paths to the attached queue, or buffers them until one is attached.
 */
#include "AppDelegate.h"

#include "queue/PathText.h"

#include <filesystem>

namespace ostrel {

void AppDelegate::attachQueue(CompressionQueue* queue)
{
    queue_ = queue;
    if (pendingOpenURLs_.empty())
        return;
    // The exchange empties the buffer, so a second attach cannot add these paths again.
    queue->addURLs(std::exchange(pendingOpenURLs_, {}));
}

void AppDelegate::openFiles(const QStringList& paths)
{
    std::vector<std::filesystem::path> urls;
    urls.reserve(paths.size());
    for (const QString& path : paths)
        urls.push_back(std::filesystem::absolute(pathFromText(path)));
    // The QPointer also turns null once the queue is destroyed; paths are then buffered again.
    if (queue_)
        queue_->addURLs(urls);
    else
        pendingOpenURLs_.insert(pendingOpenURLs_.end(), urls.begin(), urls.end());
}

} // namespace ostrel
