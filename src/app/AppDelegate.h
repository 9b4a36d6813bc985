#pragma once

#include "queue/CompressionQueue.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace ostrel {

// Receives the files the desktop asks us to open and keeps them until the main window's queue exists;
// then they reach the queue in the order they came.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Called when the main window first shows: passes on what came earlier.
    void attachQueue(CompressionQueue* queue);
    // Paths from the command line or from another launch; relative ones against the current folder.
    void openFiles(const QStringList& paths);

    const std::vector<std::filesystem::path>& pendingOpenURLs() const { return pendingOpenURLs_; }

private:
    QPointer<CompressionQueue> queue_;
    std::vector<std::filesystem::path> pendingOpenURLs_;
};

} // namespace ostrel
