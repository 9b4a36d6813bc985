#pragma once

#include "CommandLine.h"
#include "Report.h"

#include <QObject>
#include <QString>

#include <memory>
#include <unordered_set>

namespace ostrel {
class CompressionQueue;
class Uuid;
}

namespace ostrel::cli {

// Runs one invocation over a CompressionQueue: queue the paths, wait for the scan, start one run,
// report each file as it finishes, then the summary. Emits finished with the process exit status.
class BatchCommand : public QObject {
    Q_OBJECT

public:
    explicit BatchCommand(Invocation invocation, QObject* parent = nullptr);
    ~BatchCommand() override;

    void start();
    // Ctrl-C, SIGTERM, or a closed output (SIGPIPE): stops the run; files in flight are abandoned
    // without partial output, and the report waits for those that were written all the same.
    // Exits with 128 + the signal's number.
    void interrupt(int signalNumber);

Q_SIGNALS:
    void finished(int exitStatus);

private:
    void scanFinished();
    void rowsChanged(int firstRow, int lastRow);
    void progressChanged();
    void runEnded();
    void finish(int exitStatus);
    void writeOutput(const std::string& text);
    void writeProgress(const std::string& line);
    void clearProgress();
    RunTotals totals() const;

    Invocation invocation_;
    std::unique_ptr<CompressionQueue> queue_;
    QString lastAlert_;
    std::unordered_set<std::string> reported_;
    bool showsProgress_ = false;
    bool progressVisible_ = false;
    bool outputClosed_ = false;
    int interruptedBy_ = 0;
    bool done_ = false;
};

} // namespace ostrel::cli
