#pragma once

#include "queue/CompressionQueue.h"

#include <QString>
#include <QTest>

#include <filesystem>

namespace ostrel::test {

// Generous: only a hung queue or model ever reaches it.
constexpr int eventuallyTimeoutMs = 60000;

// Puts the file into the queue and returns the id of its row, as a preview is opened with; empty
// when the row did not arrive.
inline QString queueFile(CompressionQueue& queue, const std::filesystem::path& file)
{
    queue.addURLs(std::vector<std::filesystem::path>{file});
    if (!QTest::qWaitFor([&] { return !queue.isScanning() && queue.itemCount() > 0; }, eventuallyTimeoutMs))
        return {};
    return QString::fromStdString(queue.items().back().id.toString());
}

} // namespace ostrel::test
