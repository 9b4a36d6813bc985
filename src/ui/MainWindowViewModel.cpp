/*
 * Derives the main window's texts, button states and progress from the queue each time they are
 * read. One signal, changed(), announces them all: figures that move during a run are held to one
 * announcement per redraw tick, while the item count, the run state and the options are announced
 * at once. The main button's title, symbol, help, enabled state and effect all start from the same
 * choice of action, so they agree with each other.
 */
#include "MainWindowViewModel.h"

#include "ShortcutText.h"
#include "model/CompressionItem.h"
#include "queue/CompressionQueue.h"
#include "queue/LocalizedText.h"
#include "ui/toolkit/RedrawPace.h"

#include <cmath>

namespace ostrel {

MainWindowViewModel::MainWindowViewModel(QObject* parent) : QObject(parent)
{
    throttle_.setSingleShot(true);
    connect(&throttle_, &QTimer::timeout, this, &MainWindowViewModel::changed);
}

// Outside a run there is no stream of signals to thin out, so the change is announced immediately.
void MainWindowViewModel::changeDuringRun()
{
    if (!queue_ || !queue_->isProcessing()) {
        changeNow();
        return;
    }
    // A timer already running is left alone: several signals before the tick end in one changed(),
    // and restarting it each time could keep putting the update off.
    if (!throttle_.isActive())
        startOnNextRedrawTick(throttle_);
}

void MainWindowViewModel::changeNow()
{
    // The announcement below covers whatever the timer was waiting to announce, so a pending tick
    // would only repeat it.
    throttle_.stop();
    Q_EMIT changed();
}

// Out of line: QPointer needs the whole queue type, which the header only declares.
CompressionQueue* MainWindowViewModel::queue() const
{
    return queue_;
}

void MainWindowViewModel::setQueue(CompressionQueue* queue)
{
    if (queue_ == queue)
        return;
    if (queue_)
        disconnect(queue_, nullptr, this, nullptr);
    queue_ = queue;
    if (queue_) {
        for (auto signal : {&CompressionQueue::statisticsChanged, &CompressionQueue::progressChanged})
            connect(queue_, signal, this, &MainWindowViewModel::changeDuringRun);
        // These decide which actions are offered, so the buttons must not wait for a redraw tick.
        for (auto signal : {&CompressionQueue::itemCountChanged, &CompressionQueue::isProcessingChanged})
            connect(queue_, signal, this, &MainWindowViewModel::changeNow);
        connect(queue_->options(), &CompressionOptionsModel::valueChanged, this, &MainWindowViewModel::changeNow);
    }
    Q_EMIT queueChanged();
    changeNow();
}

QString MainWindowViewModel::imageCountText() const
{
    // Zero is shown here as a count, while the compressed, skipped and failed texts are empty at
    // zero.
    const int count = queue_ ? queue_->itemCount() : 0;
    return tr("%n images", "", count);
}

QString MainWindowViewModel::compressedCountText() const
{
    const int count = queue_ ? queue_->completedCount() : 0;
    return count > 0 ? tr("%n compressed", "", count) : QString();
}

QString MainWindowViewModel::skippedCountText() const
{
    const int count = queue_ ? queue_->skippedCount() : 0;
    return count > 0 ? tr("%n skipped", "", count) : QString();
}

QString MainWindowViewModel::failedCountText() const
{
    const int count = queue_ ? queue_->failedCount() : 0;
    return count > 0 ? tr("%n failed", "", count) : QString();
}

bool MainWindowViewModel::canResetStatus() const
{
    // One finished item of any outcome is enough; during a run the answer is no whatever the
    // counts.
    return queue_ && !queue_->isProcessing()
           && queue_->completedCount() + queue_->skippedCount() + queue_->failedCount() > 0;
}

bool MainWindowViewModel::canClearDone() const
{
    return queue_ && !queue_->isProcessing() && queue_->completedCount() > 0;
}

bool MainWindowViewModel::canClearAll() const
{
    return queue_ && !queue_->isProcessing() && queue_->itemCount() > 0;
}

bool MainWindowViewModel::showsSavingsSummary() const
{
    return queue_ && queue_->completedCount() > 0;
}

QString MainWindowViewModel::savedText() const
{
    return queue_ ? byteSizeText(queue_->totalSavingsBytes()) : QString();
}

QString MainWindowViewModel::savedShareText() const
{
    return queue_ ? QStringLiteral("(%1)").arg(savedPercentText(queue_->overallSavingsPercentage())) : QString();
}

QString MainWindowViewModel::originalToNewText() const
{
    if (!queue_)
        return {};
    return byteSizeText(queue_->totalOriginalBytes()) + QStringLiteral(" → ") + byteSizeText(queue_->totalCompressedBytes());
}

QString MainWindowViewModel::hintText() const
{
    // The empty queue is tested first, so invalid settings are reported here only once there are
    // files to run.
    if (!queue_ || queue_->itemCount() == 0)
        return tr("Ready to compress. Drag PNG, JPG, HEIC or folders into the window.");
    // Not ready while the settings cannot run: the footer says what to fix.
    if (const QString error = queue_->options()->validationError(); !error.isEmpty())
        return error;
    // The button's name goes through the same tr() text as primaryTitle(), so the hint quotes the
    // button as it is translated.
    return tr("Ready. Click '%1' to process.").arg(tr("Compress Start"));
}

double MainWindowViewModel::progress() const
{
    return queue_ ? queue_->progress() : 0;
}

QString MainWindowViewModel::progressText() const
{
    // Cut off, not rounded: 0.996 gives 99%, so the text does not claim 100% while work remains.
    return QString::number(static_cast<int>(std::trunc(progress() * 100))) + QLatin1Char('%');
}

// The order matters: a run offers Stop whatever the items' states. Otherwise a queue with items
// but none pending offers a new run of all. An empty or absent queue falls to Start, which
// primaryEnabled() then turns off.
MainWindowViewModel::PrimaryAction MainWindowViewModel::primaryAction() const
{
    if (queue_ && queue_->isProcessing())
        return PrimaryAction::Stop;
    if (queue_ && queue_->itemCount() > 0 && !queue_->hasPendingItems())
        return PrimaryAction::RecompressAll;
    return PrimaryAction::Start;
}

QString MainWindowViewModel::primaryTitle() const
{
    switch (primaryAction()) {
    case PrimaryAction::Stop: return tr("Stop");
    case PrimaryAction::RecompressAll: return tr("Re-compress All");
    case PrimaryAction::Start: break;
    }
    return tr("Compress Start");
}

QString MainWindowViewModel::primarySymbol() const
{
    switch (primaryAction()) {
    case PrimaryAction::Stop: return QStringLiteral("stop.fill");
    case PrimaryAction::RecompressAll: return QStringLiteral("arrow.clockwise");
    case PrimaryAction::Start: break;
    }
    return QStringLiteral("play.fill");
}

QString MainWindowViewModel::primaryHelpText() const
{
    switch (primaryAction()) {
    case PrimaryAction::Stop:
        return tr("Stop compression (%1)").arg(ShortcutText::native(QStringLiteral("Ctrl+.")));
    case PrimaryAction::RecompressAll:
        return tr("Reset and re-compress all files (%1)").arg(ShortcutText::native(QStringLiteral("Ctrl+Return")));
    case PrimaryAction::Start: break;
    }
    return tr("Start compression (%1)").arg(ShortcutText::native(QStringLiteral("Ctrl+Return")));
}

bool MainWindowViewModel::primaryEnabled() const
{
    // Stop and RecompressAll are chosen only with a queue that is running or has items, so Start
    // alone needs the check for something to do.
    return primaryAction() != PrimaryAction::Start || (queue_ && queue_->itemCount() > 0);
}

void MainWindowViewModel::triggerPrimary()
{
    // Checked here as well, so a call while the action is disabled does nothing. The action is
    // worked out anew from the queue at the moment of the call, not taken from what was last
    // announced.
    if (!queue_ || !primaryEnabled())
        return;
    switch (primaryAction()) {
    case PrimaryAction::Stop: queue_->cancelCompression(); return;
    case PrimaryAction::RecompressAll: queue_->startCompression(true); return;
    case PrimaryAction::Start: queue_->startCompression(false); return;
    }
}

} // namespace ostrel
