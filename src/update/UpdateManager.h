#pragma once

#include "UpdateConfiguration.h"
#include "UpdateInfo.h"
#include "UpdateState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

QT_FORWARD_DECLARE_CLASS(QThread)

namespace ostrel {

class PackageDownload;
struct DiscoveryOutcome;

// The self-updater's one controller: runs update checks (silent at launch, visible from the menu),
// holds the state the update window draws, remembers a skipped release, downloads a release with
// progress and hands the installation over. Lives on the GUI thread; made once by the application.
class UpdateManager : public QObject {
    Q_OBJECT
    // Which card the update window shows.
    Q_PROPERTY(ostrel::UpdateManager::Stage stage READ stage NOTIFY stateChanged)
    Q_PROPERTY(bool showModal READ showModal NOTIFY showModalChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    // Whether "Update Automatically" is offered, or what to say instead.
    Q_PROPERTY(ostrel::UpdateManager::Installation installation READ installation CONSTANT)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY stateChanged)
    Q_PROPERTY(QUrl availableDownloadURL READ availableDownloadURL NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString totalBytes READ totalBytes NOTIFY stateChanged)
    Q_PROPERTY(QString receivedBytes READ receivedBytes NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)

public:
    // The kind of the current state, as the views compare it.
    enum class Stage { Idle, Checking, UpToDate, Available, Downloading, Installing, Failed };
    Q_ENUM(Stage)

    // How the running application was installed, which decides how it is updated: a bundle replaces
    // itself; the system's package manager updates its own packages; any other copy (a prefix
    // install, a build tree) is replaced by hand.
    enum class Installation { Bundle, PackageManaged, Other };
    Q_ENUM(Installation)

    // What the manager needs from the desktop: opening a link in the browser (the desktop services'
    // openUrl) and ending the application once the hand-off runs, which waits for that.
    struct DesktopHooks {
        std::function<void(const QUrl&)> openUrl;
        std::function<void()> quitApplication;
    };

    static constexpr auto ignoredVersionKey = "ignoredUpdateVersion";

    // The application passes UpdateConfiguration::fromBuild().
    UpdateManager(UpdateConfiguration configuration, DesktopHooks hooks, QObject* parent = nullptr);
    ~UpdateManager() override;

    // Silent (at launch) or visible (menu, retry). A check while another runs is refused silently.
    Q_INVOKABLE void checkForUpdates(bool isManual);
    // Cancels a download, closes the window and returns to idle.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void cancelDownload();
    Q_INVOKABLE void openDownload(const QString& version, const QUrl& downloadURL);
    // The primary host's download folder in the browser, for an installation updated by other means.
    Q_INVOKABLE void openDownloadPage();
    Q_INVOKABLE void skipVersion(const QString& version);
    // Refused silently unless the installation is a bundle.
    Q_INVOKABLE void startAutoUpdate(const QString& version, const QUrl& downloadURL);

    const UpdateState& state() const { return state_; }
    bool isChecking() const { return isChecking_; }
    Stage stage() const;
    bool showModal() const { return showModal_; }
    QString currentVersion() const { return configuration_.currentVersion; }
    Installation installation() const;
    QString availableVersion() const { return state_.update.version; }
    QUrl availableDownloadURL() const { return state_.update.downloadURL; }
    double progress() const { return state_.progress; }
    QString totalBytes() const { return state_.totalBytes; }
    QString receivedBytes() const { return state_.receivedBytes; }
    QString failureMessage() const { return state_.message; }

Q_SIGNALS:
    void stateChanged();
    void showModalChanged();
    // The window controller shows or hides the update window on these.
    void windowShowRequested();
    void windowCloseRequested();

private:
    void concludeCheck(const DiscoveryOutcome& outcome, bool isManual);
    void showState(UpdateState state);
    void setState(UpdateState state);
    void setShowModal(bool showModal);
    void reportProgress(double progress, qint64 expectedBytes, qint64 receivedBytes);
    void downloadFinished(const QString& packagePath, const QString& errorText);
    void install(const QString& packagePath);
    void installFinished();
    void joinInstaller();

    UpdateConfiguration configuration_;
    DesktopHooks hooks_;
    bool isChecking_ = false;
    QPointer<PackageDownload> download_;
    // The version the release document advertised for the download: the package must be exactly it.
    QString downloadingVersion_;
    bool showModal_ = false;
    UpdateState state_;
    // Verifies the package and starts the hand-off off the GUI thread; joined by the destructor.
    std::unique_ptr<QThread> installer_;
    // Written by the installer thread only; read after its finished signal.
    std::optional<QString> installFailure_;
};

} // namespace ostrel
