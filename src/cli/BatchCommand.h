#pragma once

#include "CommandLine.h"
#include "FileFeed.h"
#include "Journal.h"
#include "Report.h"

#include "engine/DestinationClaims.h"
#include "queue/QueueStatistics.h"

#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::cli {

// Runs one invocation: worker threads take files from the feed while it is still finding them,
// compress each, and hand its outcome to the main thread, which reports it and forgets it, so memory
// does not grow with the number of files. Emits finished with the process exit status.
class BatchCommand : public QObject {
    Q_OBJECT

public:
    explicit BatchCommand(Invocation invocation, QObject* parent = nullptr);
    ~BatchCommand() override;

    // Opens the journal and the list of files; the reason when one cannot be used.
    std::optional<std::string> prepare();
    void start();
    // Ctrl-C, SIGTERM, or a closed output (SIGPIPE): stops the run; files in flight are abandoned
    // without partial output, and the report waits for those that were written all the same.
    // Exits with 128 + the signal's number.
    void interrupt(int signalNumber);

Q_SIGNALS:
    void finished(int exitStatus);

private:
    // One file's outcome, from a worker to the main thread.
    struct Outcome {
        CompressionItem item;
        bool finishedEarlier = false; // by a run the journal recorded
    };

    void work(const std::stop_token& stop);
    Outcome compress(const QueuedFile& file, const std::stop_token& stop);
    void report(const Outcome& outcome);
    void workerEnded();
    void runEnded();
    void finish(int exitStatus);
    void writeOutput(const std::string& text);
    void writeProgress(const std::string& line);
    void clearProgress();
    RunTotals totals() const;

    Invocation invocation_;
    DestinationClaims claims_{{}};
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<FileFeed> feed_;
    QueueStatistics statistics_;
    int finishedEarlier_ = 0;
    int reported_ = 0;
    int workersRunning_ = 0;
    bool showsProgress_ = false;
    bool progressVisible_ = false;
    bool outputClosed_ = false;
    int interruptedBy_ = 0;
    bool done_ = false;
    std::stop_source stop_;

    // Last member: destroyed first, so every worker has stopped before the rest goes away.
    std::vector<std::jthread> workers_;
};

} // namespace ostrel::cli
