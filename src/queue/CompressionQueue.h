#pragma once

#include "BatchRun.h"
#include "CompressionItemListModel.h"
#include "CompressionOptionsModel.h"
#include "FolderScanner.h"
#include "WorkerThreads.h"
#include "model/CompressionItem.h"
#include "model/CompressionOptions.h"
#include "model/Uuid.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace ostrel {

// The one observable model of the queue, for the main window and for ostrel-compress: the rows, the
// options of the next run, intake of files and folders, list operations, statistics, and the batch
// run (BatchRun) over the rows. Lives on the GUI thread; every published field changes
// only there. Folder scans (FolderScanner) run in the background and report back through queued calls.
class CompressionQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(ostrel::CompressionItemListModel* items READ itemModel CONSTANT)
    Q_PROPERTY(ostrel::CompressionOptionsModel* options READ options CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY statisticsChanged)
    Q_PROPERTY(int skippedCount READ skippedCount NOTIFY statisticsChanged)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY statisticsChanged)
    Q_PROPERTY(bool hasPendingItems READ hasPendingItems NOTIFY statisticsChanged)
    Q_PROPERTY(qint64 totalOriginalBytes READ totalOriginalBytes NOTIFY statisticsChanged)
    Q_PROPERTY(qint64 totalCompressedBytes READ totalCompressedBytes NOTIFY statisticsChanged)
    Q_PROPERTY(qint64 totalSavingsBytes READ totalSavingsBytes NOTIFY statisticsChanged)
    Q_PROPERTY(double overallSavingsPercentage READ overallSavingsPercentage NOTIFY statisticsChanged)

public:
    using Compressor = BatchRun::Compressor;

    explicit CompressionQueue(QObject* parent = nullptr);
    // Stops the background work still running and waits for it; its results are dropped.
    ~CompressionQueue() override;

    // Rows and their model.
    CompressionItemListModel* itemModel() { return &model_; }
    const std::vector<CompressionItem>& items() const { return model_.items(); }
    int itemCount() const { return model_.statistics().itemCount; }

    // The options of the next run; locked while a run is active.
    CompressionOptionsModel* options() { return &options_; }
    const CompressionOptionsModel* options() const { return &options_; }

    bool isProcessing() const { return run_.isProcessing(); }
    bool isScanning() const { return isScanning_; }
    double progress() const { return run_.progress(); }

    // The row with this id as it is now.
    std::optional<CompressionItem> item(const Uuid& id) const;

    // Statistics, kept current per row change.
    int completedCount() const { return model_.statistics().completedCount; }
    int skippedCount() const { return model_.statistics().skippedCount; }
    int failedCount() const { return model_.statistics().failedCount; }
    bool hasPendingItems() const { return model_.statistics().hasPendingItems(); }
    qint64 totalOriginalBytes() const { return model_.statistics().totalOriginalBytes; }
    qint64 totalCompressedBytes() const { return model_.statistics().totalCompressedBytes; }
    qint64 totalSavingsBytes() const { return model_.statistics().totalSavingsBytes(); }
    double overallSavingsPercentage() const { return model_.statistics().overallSavingsPercentage(); }
    std::vector<CompressionItem> completedItems() const;

    // Intake. Returns at once; the scan runs in the background and its rows are merged later.
    void addURLs(const std::vector<std::filesystem::path>& urls);
    Q_INVOKABLE void addURLs(const QList<QUrl>& urls);
    // False, doing nothing, when no URL is a local file; otherwise queues the local files.
    Q_INVOKABLE bool handleDrop(const QList<QUrl>& urls);

    // List operations; each does nothing while a run is active.
    void removeItems(const std::unordered_set<Uuid>& ids);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void clearCompleted();
    Q_INVOKABLE void resetAllStatuses();

    // The batch run.
    Q_INVOKABLE void startCompression(bool forceRecompressAll);
    Q_INVOKABLE void cancelCompression();
    // Files of a cancelled run still winding down. One that is written after all is shown as
    // completed when its result arrives; until then it belongs to no new run.
    bool hasCancelledFilesInFlight() const { return run_.hasCancelledFilesInFlight(); }

    // Seams for the front ends and tests: how one file is compressed (default: the shared image
    // engine) and how many CPUs the run may use (default: those this process may run on).
    void setCompressor(Compressor compressor);
    void setProcessorCount(std::function<int()> processorCount);

Q_SIGNALS:
    void itemCountChanged();
    void isProcessingChanged();
    void isScanningChanged();
    void progressChanged();
    void statisticsChanged();
    // A problem the user has to deal with, such as a folder without images; the window shows it.
    void alertRaised(const QString& message);
    // A run ended that was not cancelled.
    void compressionFinished();
    // The last file of a cancelled run has reported back.
    void cancelledFilesSettled();

private:
    void mergeScannedRows(ScannedRows scanned);
    void appendNewRows(ScannedRows scanned);
    void updateSampleFileName();
    void setIsScanning(bool scanning);
    void prepareRowsForRun(bool forceRecompressAll);

    CompressionItemListModel model_;
    CompressionOptionsModel options_;
    bool isScanning_ = false;
    int activeScanCount_ = 0;
    // After the rows it works on; its destruction waits for the files in flight.
    BatchRun run_;

    // Last member: destroyed first, so every scan has ended before the rest goes away.
    WorkerThreads scans_;
};

} // namespace ostrel
