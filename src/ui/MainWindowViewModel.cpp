#include "MainWindowViewModel.h"

#include "ShortcutText.h"
#include "model/CompressionItem.h"
#include "queue/CompressionQueue.h"

#include <cmath>
#include <utility>

namespace ostrel {

namespace {

QString bytesText(qint64 bytes)
{
    return QString::fromStdString(CompressionItem::formatBytes(bytes));
}

QString countText(int count, const char* what)
{
    return count > 0 ? QString::number(count) + QLatin1String(what) : QString();
}

// A few redraws a second: the texts and the bar still move visibly, and a run of small files does not
// cost a frame per file.
constexpr int throttleIntervalMs = 250;

} // namespace

MainWindowViewModel::MainWindowViewModel(QObject* parent) : QObject(parent)
{
    throttle_.setSingleShot(true);
    throttle_.setInterval(throttleIntervalMs);
    connect(&throttle_, &QTimer::timeout, this, [this] {
        if (std::exchange(changePending_, false)) {
            Q_EMIT changed();
            throttle_.start();
        }
    });
}

void MainWindowViewModel::changeDuringRun()
{
    if (!queue_ || !queue_->isProcessing()) {
        changeNow();
    } else if (throttle_.isActive()) {
        changePending_ = true;
    } else {
        Q_EMIT changed();
        throttle_.start();
    }
}

void MainWindowViewModel::changeNow()
{
    changePending_ = false;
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
        for (auto signal : {&CompressionQueue::itemCountChanged, &CompressionQueue::isProcessingChanged})
            connect(queue_, signal, this, &MainWindowViewModel::changeNow);
        connect(queue_->options(), &CompressionOptionsModel::valueChanged, this, &MainWindowViewModel::changeNow);
    }
    Q_EMIT queueChanged();
    changeNow();
}

QString MainWindowViewModel::imageCountText() const
{
    const int count = queue_ ? queue_->itemCount() : 0;
    return QString::number(count) + (count == 1 ? QStringLiteral(" image") : QStringLiteral(" images"));
}

QString MainWindowViewModel::compressedCountText() const
{
    return queue_ ? countText(queue_->completedCount(), " compressed") : QString();
}

QString MainWindowViewModel::skippedCountText() const
{
    return queue_ ? countText(queue_->skippedCount(), " skipped") : QString();
}

QString MainWindowViewModel::failedCountText() const
{
    return queue_ ? countText(queue_->failedCount(), " failed") : QString();
}

bool MainWindowViewModel::canResetStatus() const
{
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
    return queue_ ? bytesText(queue_->totalSavingsBytes()) : QString();
}

QString MainWindowViewModel::savedShareText() const
{
    return queue_ ? QString::asprintf("(-%.1f%%)", queue_->overallSavingsPercentage()) : QString();
}

QString MainWindowViewModel::originalToNewText() const
{
    if (!queue_)
        return {};
    return bytesText(queue_->totalOriginalBytes()) + QStringLiteral(" → ") + bytesText(queue_->totalCompressedBytes());
}

QString MainWindowViewModel::hintText() const
{
    if (!queue_ || queue_->itemCount() == 0)
        return QStringLiteral("Ready to compress. Drag PNG, JPG, HEIC or folders into the window.");
    // Not ready while the settings cannot run: the footer says what to fix.
    if (const QString error = queue_->options()->validationError(); !error.isEmpty())
        return error;
    return QStringLiteral("Ready. Click 'Compress Start' to process.");
}

double MainWindowViewModel::progress() const
{
    return queue_ ? queue_->progress() : 0;
}

QString MainWindowViewModel::progressText() const
{
    return QString::number(static_cast<int>(std::trunc(progress() * 100))) + QLatin1Char('%');
}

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
    case PrimaryAction::Stop: return QStringLiteral("Stop");
    case PrimaryAction::RecompressAll: return QStringLiteral("Re-compress All");
    case PrimaryAction::Start: break;
    }
    return QStringLiteral("Compress Start");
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
        return QStringLiteral("Stop compression (") + ShortcutText::native(QStringLiteral("Ctrl+.")) + QLatin1Char(')');
    case PrimaryAction::RecompressAll:
        return QStringLiteral("Reset and re-compress all files (") + ShortcutText::native(QStringLiteral("Ctrl+Return"))
               + QLatin1Char(')');
    case PrimaryAction::Start: break;
    }
    return QStringLiteral("Start compression (") + ShortcutText::native(QStringLiteral("Ctrl+Return")) + QLatin1Char(')');
}

bool MainWindowViewModel::primaryEnabled() const
{
    return primaryAction() != PrimaryAction::Start || (queue_ && queue_->itemCount() > 0);
}

void MainWindowViewModel::triggerPrimary()
{
    if (!queue_ || !primaryEnabled())
        return;
    switch (primaryAction()) {
    case PrimaryAction::Stop: queue_->cancelCompression(); return;
    case PrimaryAction::RecompressAll: queue_->startCompression(true); return;
    case PrimaryAction::Start: queue_->startCompression(false); return;
    }
}

} // namespace ostrel
