/*
 * Shared base for the queue tests: it gives each test a fresh CompressionQueue, a temporary folder
 * for its files and a record of the alerts raised. Tests feed the queue through addAndWait, which
 * runs the event loop until scanning ends, and then inspect it directly. A model tester checks the
 * list model during all of this.
 */
#pragma once

#include "queue/CompressionQueue.h"
#include "support/EventLoop.h"
#include "support/Files.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrel::test {

namespace fs = std::filesystem;

inline std::vector<std::string> fileNames(const CompressionQueue& queue)
{
    std::vector<std::string> names;
    for (const CompressionItem& item : queue.items())
        names.push_back(item.fileName);
    return names;
}

// A queue in a scratch folder, its list model watched by QAbstractItemModelTester throughout.
class QueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        root = fs::path(scratch.path().toStdString());
        queue = std::make_unique<CompressionQueue>();
        QObject::connect(queue.get(), &CompressionQueue::alertRaised,
                         [this](const QString& message) { alerts.push_back(message); });
        // Fatal reporting aborts the test program at the first broken model rule, close to the
        // change that caused it.
        modelTester = std::make_unique<QAbstractItemModelTester>(queue->itemModel(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        // The tester watches a model reached through the queue, so it goes first.
        modelTester.reset();
        queue.reset();
    }

    // Queues the paths and waits until every scan has merged.
    void addAndWait(const std::vector<fs::path>& paths)
    {
        // Relies on isScanning being true once addURLs returns for a list with paths in it;
        // otherwise the wait would end before the merge.
        queue->addURLs(paths);
        ASSERT_TRUE(waitUntil([&] { return !queue->isScanning(); }));
    }

    QTemporaryDir scratch;
    fs::path root;
    std::unique_ptr<CompressionQueue> queue;
    // Every alert the queue raised, in order.
    std::vector<QString> alerts;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
};

} // namespace ostrel::test
