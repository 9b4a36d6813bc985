/*
 * Drives an update from check to hand-off as a series of states that the window draws. A check
 * runs a DiscoveryPass and ends in concludeCheck(); an automatic update goes from
 * startAutoUpdate() through downloadFinished() to install(), whose worker thread reports back
 * through installFinished(). State changes go through setState() on the GUI thread, and
 * showState() also raises the window. The worker touches only its own copy of the request and the
 * failure slot, which is read after the thread has finished.
 */
#include "UpdateManager.h"

#include "DiscoveryPass.h"
#include "PackageDownload.h"
#include "UpdateInstaller.h"
#include "model/CompressionItem.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace ostrel {

namespace {

QString byteText(qint64 bytes)
{
    return QString::fromStdString(CompressionItem::formatBytes(bytes));
}

} // namespace

UpdateManager::UpdateManager(UpdateConfiguration configuration, DesktopHooks hooks, QObject* parent)
    : QObject(parent)
    , configuration_(std::move(configuration))
    , hooks_(std::move(hooks))
{
}

// An installation that is still verifying or handing over runs to its end: the worker uses the
// configuration and the failure slot of this object.
UpdateManager::~UpdateManager()
{
    joinInstaller();
}

void UpdateManager::joinInstaller()
{
    if (installer_)
        installer_->wait();
}

UpdateManager::Stage UpdateManager::stage() const
{
    switch (state_.kind) {
    case UpdateState::Kind::idle: return Stage::Idle;
    case UpdateState::Kind::checking: return Stage::Checking;
    case UpdateState::Kind::upToDate: return Stage::UpToDate;
    case UpdateState::Kind::available: return Stage::Available;
    case UpdateState::Kind::downloading: return Stage::Downloading;
    case UpdateState::Kind::installing: return Stage::Installing;
    case UpdateState::Kind::failed: return Stage::Failed;
    }
    Q_UNREACHABLE();
}

void UpdateManager::checkForUpdates(bool isManual)
{
    if (isChecking_)
        return;
    // Stays set until concludeCheck(), so it also covers the wait that keeps "checking" visible,
    // and a second check cannot start in that time.
    isChecking_ = true;
    if (isManual)
        showState(UpdateState::checking());

    auto* pass = new DiscoveryPass(configuration_, this);
    QElapsedTimer started;
    started.start();
    connect(pass, &DiscoveryPass::finished, this, [this, pass, started, isManual](const DiscoveryOutcome& outcome) {
        // Deleted later because the pass is still emitting this very signal.
        pass->deleteLater();
        const auto elapsed = std::chrono::milliseconds(started.elapsed());
        // With the default minimum of 500 ms, a visible check that took 120 ms waits another 380
        // ms, and one that took 700 ms concludes at once. A silent check never waits.
        const auto rest = isManual ? configuration_.minimumCheckingTime - elapsed : std::chrono::milliseconds(0);
        if (rest.count() > 0)
            QTimer::singleShot(rest, this, [this, outcome, isManual] { concludeCheck(outcome, isManual); });
        else
            concludeCheck(outcome, isManual);
    });
    pass->start();
}

void UpdateManager::concludeCheck(const DiscoveryOutcome& outcome, bool isManual)
{
    isChecking_ = false;
    if (outcome.update) {
        const QString ignored = QSettings().value(QLatin1String(ignoredVersionKey)).toString();
        // A skipped release is hidden from silent checks only; asking by hand still shows it. The
        // versions are compared as text, so skipping "1.4" does not hide "1.4.0".
        if (isManual || outcome.update->version != ignored)
            showState(UpdateState::available(*outcome.update));
    } else if (isManual && outcome.anyCandidateAnswered) {
        // One server that answered is enough to say "up to date"; the failure text is for a
        // visible check that no server answered. A silent check shows neither.
        showState(UpdateState::upToDate());
    } else if (isManual) {
        showState(UpdateState::failed(outcome.lastTransportError.isEmpty()
                                          ? tr("Could not connect to update server.")
                                          : outcome.lastTransportError));
    }
}

void UpdateManager::dismiss()
{
    cancelDownload();
    // The flag drops before the state turns idle, so views reacting to stateChanged already find
    // the window dismissed.
    setShowModal(false);
    setState(UpdateState::idle());
    Q_EMIT windowCloseRequested();
}

void UpdateManager::cancelDownload()
{
    // Destroying the download abandons it without a report, so nothing arrives after a dismissal.
    delete download_;
}

// The version is not needed here: the browser only gets the link.
void UpdateManager::openDownload(const QString&, const QUrl& downloadURL)
{
    hooks_.openUrl(downloadURL);
    dismiss();
}

void UpdateManager::openDownloadPage()
{
    hooks_.openUrl(configuration_.baseDownloadFolderURL());
    dismiss();
}

UpdateManager::Installation UpdateManager::installation() const
{
    if (configuration_.packageManaged)
        return Installation::PackageManaged;
    return configuration_.installTarget.isEmpty() ? Installation::Other : Installation::Bundle;
}

void UpdateManager::skipVersion(const QString& version)
{
    QSettings().setValue(QLatin1String(ignoredVersionKey), version);
    dismiss();
}

void UpdateManager::startAutoUpdate(const QString& version, const QUrl& downloadURL)
{
    if (installation() != Installation::Bundle)
        return;
    // A restart drops the earlier download first; otherwise both would report into the same state.
    cancelDownload();
    // Kept for install(), which passes it on as the version the package must prove to be.
    downloadingVersion_ = version;
    setState(UpdateState::downloading(0, QStringLiteral("..."), QStringLiteral("0 B")));
    download_ = new PackageDownload(downloadURL, configuration_, this);
    connect(download_, &PackageDownload::progressed, this, &UpdateManager::reportProgress);
    connect(download_, &PackageDownload::finished, this, &UpdateManager::downloadFinished);
    download_->start();
}

void UpdateManager::reportProgress(double progress, qint64 expectedBytes, qint64 receivedBytes)
{
    // Progress that arrives in any other state must not bring the download card back.
    if (state_.kind != UpdateState::Kind::downloading)
        return;
    setState(UpdateState::downloading(progress, expectedBytes > 0 ? byteText(expectedBytes) : QStringLiteral("..."),
                                      byteText(receivedBytes)));
}

void UpdateManager::downloadFinished(const QString& packagePath, const QString& errorText)
{
    // The download is emitting this signal, so it cannot be deleted directly. Clearing the pointer
    // keeps cancelDownload() from doing so before the event loop does.
    download_->deleteLater();
    download_ = nullptr;
    if (packagePath.isEmpty()) {
        setState(UpdateState::failed(tr("Download error: %1").arg(errorText)));
        return;
    }
    setState(UpdateState::installing());
    install(packagePath);
}

void UpdateManager::install(const QString& packagePath)
{
    const InstallRequest request{packagePath, downloadingVersion_, configuration_};
    // Destroying a running QThread aborts the program, so an earlier worker has to end before
    // reset() replaces it. For a finished one the wait returns at once.
    joinInstaller();
    installer_.reset(QThread::create([this, request] { installFailure_ = installAndHandOff(request); }));
    // Queued to this (GUI) thread once the worker has returned, so the failure it wrote is complete.
    connect(installer_.get(), &QThread::finished, this, &UpdateManager::installFinished);
    installer_->start();
}

void UpdateManager::installFinished()
{
    // No failure means that the script is running and waiting for this process to exit, so the
    // application quits and the state stays "installing".
    if (installFailure_)
        setState(UpdateState::failed(*installFailure_));
    else
        hooks_.quitApplication();
}

void UpdateManager::showState(UpdateState state)
{
    setState(std::move(state));
    setShowModal(true);
    Q_EMIT windowShowRequested();
}

void UpdateManager::setState(UpdateState state)
{
    // Equality covers the payload too, so a progress report that changes neither the fraction nor
    // the displayed texts emits nothing.
    if (state == state_)
        return;
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

void UpdateManager::setShowModal(bool showModal)
{
    if (showModal == showModal_)
        return;
    showModal_ = showModal;
    Q_EMIT showModalChanged();
}

} // namespace ostrel
