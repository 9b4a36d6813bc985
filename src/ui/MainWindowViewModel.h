#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class CompressionQueue;

// What the tool bar, the status strip and the action bar show, derived from the queue: the counts
// and their wording, which list commands are available, the savings summary or the hint, the
// progress text, and the three forms of the primary button.
class MainWindowViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("queue/CompressionQueue.h")
    Q_PROPERTY(ostrel::CompressionQueue* queue READ queue WRITE setQueue NOTIFY queueChanged)
    Q_PROPERTY(QString imageCountText READ imageCountText NOTIFY changed)
    Q_PROPERTY(QString compressedCountText READ compressedCountText NOTIFY changed)
    Q_PROPERTY(QString skippedCountText READ skippedCountText NOTIFY changed)
    Q_PROPERTY(QString failedCountText READ failedCountText NOTIFY changed)
    Q_PROPERTY(bool canResetStatus READ canResetStatus NOTIFY changed)
    Q_PROPERTY(bool canClearDone READ canClearDone NOTIFY changed)
    Q_PROPERTY(bool canClearAll READ canClearAll NOTIFY changed)
    Q_PROPERTY(bool showsSavingsSummary READ showsSavingsSummary NOTIFY changed)
    Q_PROPERTY(QString savedText READ savedText NOTIFY changed)
    Q_PROPERTY(QString savedShareText READ savedShareText NOTIFY changed)
    Q_PROPERTY(QString originalToNewText READ originalToNewText NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(ostrel::MainWindowViewModel::PrimaryAction primaryAction READ primaryAction NOTIFY changed)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY changed)
    Q_PROPERTY(QString primaryHelpText READ primaryHelpText NOTIFY changed)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY changed)

public:
    enum class PrimaryAction { Start, RecompressAll, Stop };
    Q_ENUM(PrimaryAction)

    explicit MainWindowViewModel(QObject* parent = nullptr);

    CompressionQueue* queue() const;
    void setQueue(CompressionQueue* queue);

    QString imageCountText() const;
    // "N compressed" and so on; empty when the count is 0, which hides the chip.
    QString compressedCountText() const;
    QString skippedCountText() const;
    QString failedCountText() const;
    // Offered exactly when no run is active and some row has a result.
    bool canResetStatus() const;
    bool canClearDone() const;
    bool canClearAll() const;

    // The summary replaces the hint as soon as one row is compressed; skips and failures alone
    // leave the hint.
    bool showsSavingsSummary() const;
    QString savedText() const;
    QString savedShareText() const;
    QString originalToNewText() const;
    QString hintText() const;
    // The run's progress from 0 to 1, and as a truncated percentage.
    double progress() const;
    QString progressText() const;

    PrimaryAction primaryAction() const;
    QString primaryTitle() const;
    QString primarySymbol() const;
    QString primaryHelpText() const;
    bool primaryEnabled() const;
    // Starts, re-compresses all or stops, as the button's form says.
    Q_INVOKABLE void triggerPrimary();

Q_SIGNALS:
    void queueChanged();
    void changed();

private:
    // During a run, results may come hundreds a second: what they change is announced on the next
    // redraw tick, together with the rows and spinners; the run's start and end are announced at once.
    void changeDuringRun();
    void changeNow();

    QPointer<CompressionQueue> queue_;
    // Runs while a change waits for its tick.
    QTimer throttle_;
};

} // namespace ostrel
