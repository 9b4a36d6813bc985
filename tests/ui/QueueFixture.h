#pragma once

#include "queue/CompressionQueue.h"
#include "ui/WindowModel.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ostrel::test {

// A real queue over real image files in a scratch folder, and the window's state over it.
class QueueFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes a small image (PNG or JPEG by the name's extension; names starting with "broken" and
    // other extensions get text that no decoder accepts) and returns its path.
    QString makeImage(const QString& relativePath) const;
    // Makes the images and waits until they are rows of the queue, in this order.
    void queueImages(std::initializer_list<const char*> relativePaths);
    // Starts a run and waits for its end.
    void runToEnd(bool forceRecompressAll = false);

    std::set<int> selectedRows() const;
    std::vector<std::string> fileNames() const;
    QString idOfRow(int row) const;

    QTemporaryDir files;
    std::unique_ptr<CompressionQueue> queue = std::make_unique<CompressionQueue>();
    WindowModel windowModel{*queue};
};

} // namespace ostrel::test
