#pragma once

#include "CompressionItemListModel.h"
#include "WorkerThreads.h"
#include "engine/DestinationClaims.h"
#include "engine/EngineResults.h"
#include "model/CompressionOptions.h"
#include "model/Uuid.h"

#include <QObject>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ostrel {

// How many files a run compresses at once on this many CPUs.
int filesInFlightLimit(int processorCount);
// Writes one file's outcome into its item, with the options it was made with; a cancelled outcome
// leaves it as it is.
void applyResultToItem(CompressionItem& item, const CompressionResult& result,
                       const std::shared_ptr<const CompressionOptions>& madeWith = nullptr);

// The batch run over the queue's rows: takes the ready rows, compresses them on worker threads with
// at most `filesInFlightLimit()` encodes at once, and writes each result into its row. A cancelled
// run's files that are still winding down keep their slots until they report back, so a run started
// right after a cancel never runs more encodes at once than the limit. GUI thread only; workers
// report back through queued calls and never touch the rows.
class BatchRun : public QObject {
    Q_OBJECT

public:
    // claims: the run's destinations, shared by all its files (see DestinationClaims).
    using Compressor =
        std::function<CompressionResult(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                                        std::stop_token stop, DestinationClaims& claims)>;

    // `rows` must outlive the run.
    explicit BatchRun(CompressionItemListModel& rows, QObject* parent = nullptr);
    // Stops every file still being compressed and waits for its worker; results are dropped.
    ~BatchRun() override;

    bool isProcessing() const { return current_.has_value(); }
    double progress() const { return progress_; }
    void resetProgress() { setProgress(0); }
    // Files of a cancelled run still winding down. One that is written after all is shown as
    // completed when its result arrives; until then it belongs to no new run.
    bool hasCancelledFilesInFlight() const { return !cancelledFilesInFlight_.empty(); }

    // Runs the rows that are ready (and not still winding down from a cancel) with these options.
    // Does nothing while a run is active or when no row is ready.
    void start(const CompressionOptions& options);
    // The workers see the stop at their next checkpoint; nobody waits for them here.
    void cancel();

    // How one file is compressed (default: the shared image engine) and how many CPUs the run may
    // use (default: those this process may run on).
    void setCompressor(Compressor compressor);
    void setProcessorCount(std::function<int()> processorCount);

Q_SIGNALS:
    void isProcessingChanged();
    void progressChanged();
    // A run ended that was not cancelled.
    void finished();
    // The last file of a cancelled run has reported back.
    void cancelledFilesSettled();

private:
    struct PendingFile {
        Uuid id;
        std::filesystem::path url;
        std::filesystem::path relativeFolder;
    };
    struct Run {
        Uuid id;
        std::shared_ptr<const CompressionOptions> options;
        std::vector<PendingFile> pending;
        std::size_t nextIndex = 0;
        std::size_t processed = 0;
        std::size_t inFlight = 0;
        std::unordered_map<Uuid, std::size_t> indexCache;
        std::stop_source stop;
        std::shared_ptr<DestinationClaims> claims;
    };

    // Starts pending files while the run has any and a slot is free.
    void fillFreeSlots();
    void startFile(const PendingFile& file);
    // `runOptions`: the settings of the run the file belonged to, kept on its row.
    void applyResult(const Uuid& runID, const Uuid& itemID, const CompressionResult& result,
                     const std::shared_ptr<const CompressionOptions>& runOptions);
    void applyLateResult(const Uuid& itemID, const CompressionResult& result,
                         const std::shared_ptr<const CompressionOptions>& runOptions);
    void finish();
    void returnProcessingRowsToReady();
    void updateRow(std::size_t row, const std::function<void(CompressionItem&)>& change);
    // A row's position through the run's cache, searching the list only when rows have moved.
    std::optional<std::size_t> resolveIndex(const Uuid& id);
    void setProgress(double progress);

    CompressionItemListModel& rows_;
    std::optional<Run> current_;
    double progress_ = 0;
    // Every file whose worker has not reported back yet, of the current run or a cancelled one.
    int workersBusy_ = 0;
    std::unordered_set<Uuid> cancelledFilesInFlight_;

    Compressor compressor_;
    std::function<int()> processorCount_;

    // Last member: destroyed first, so every worker has ended before the rest goes away.
    WorkerThreads workers_;
};

} // namespace ostrel
