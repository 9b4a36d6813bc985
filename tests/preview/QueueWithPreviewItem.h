#pragma once

#include "queue/CompressionQueue.h"

#include <QTest>

#include <filesystem>

namespace ostrel::test {

// Generous: only a hung queue or model ever reaches it.
constexpr int eventuallyTimeoutMs = 60000;

// Puts the file into the queue and makes it the queue's preview item, as a double-click does.
inline bool makePreviewItem(CompressionQueue& queue, const std::filesystem::path& file)
{
    queue.addURLs(std::vector<std::filesystem::path>{file});
    if (!QTest::qWaitFor([&] { return !queue.isScanning() && queue.itemCount() > 0; }, eventuallyTimeoutMs))
        return false;
    queue.previewItemWithId(QString::fromStdString(queue.items().back().id.toString()));
    return queue.hasPreviewItem();
}

} // namespace ostrel::test
