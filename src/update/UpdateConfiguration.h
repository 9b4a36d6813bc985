#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>

namespace ostrel {

// The most a server can make the updater take in; the build settings give them (OSTREL_UPDATE_MAX_…).
struct UpdateLimits {
    qint64 downloadBytes = 0;
    qint64 documentBytes = 0;
    qint64 unpackedBytes = 0;
    qint64 unpackedEntries = 0;
    // A package download that has not finished after this long is given up, however steadily it runs.
    std::chrono::seconds downloadTime{0};

    static UpdateLimits fromBuild();
};

// Everything an update check and an installation depend on. fromBuild() gives the running
// application's; tests point the same code at a local server and a throwaway key.
struct UpdateConfiguration {
    // The publisher's download hosts, primary first, each without a trailing slash.
    QList<QUrl> serverBaseURLs;
    QString currentVersion;
    // Ed25519 public key (32 bytes) that a downloaded bundle's manifest must be signed with. Empty:
    // nothing can be verified, so nothing is installed automatically.
    QByteArray publicKey;
    // The bundle the hand-off replaces and starts again; empty when the application does not run from
    // a bundle (a prefix install, a build tree), which then cannot update itself.
    QString installTarget;
    // Installed by the system's package manager: updated through it, never replaced by the updater.
    bool packageManaged = false;
    // The process the hand-off waits for before it replaces the bundle: this one.
    qint64 processId = 0;
    // Our command that checks the new bundle again where only its caller can write and swaps it in
    // (ostrel-install-update beside the running executable, inside the installed bundle). The hand-off
    // runs it, through pkexec when the target belongs to an administrator, and then only when the
    // command and every folder above it belong to root and nobody else can write them.
    QString installTool;
    UpdateLimits limits = UpdateLimits::fromBuild();
    // A request that stays idle this long, or runs this long in all, is given up.
    std::chrono::milliseconds requestIdleTimeout{8000};
    std::chrono::milliseconds requestTotalTimeout{12000};
    // A package download that receives nothing for this long has stalled.
    std::chrono::milliseconds downloadStallTimeout{30000};
    // A visible check shows "checking" at least this long, so that the window does not flicker.
    std::chrono::milliseconds minimumCheckingTime{500};

    static UpdateConfiguration fromBuild();

    // Every base's read-me first, then every base's folder listing.
    QList<QUrl> candidateURLs() const;
    // Base for relative links and the last-resort download link: the primary host's download folder.
    QUrl baseDownloadFolderURL() const;
};

// The verifying install command of an installation: the one beside the running executable.
QString installToolForExecutable(const QString& executablePath);

// The bundle to replace: the folder "….app" holding the executable at Contents/bin/; empty when the
// executable is not in a bundle.
QString installTargetForExecutable(const QString& executablePath);

// True for an executable under /usr that the Debian package database lists (dpkg -S).
bool isPackageManaged(const QString& executablePath);

// A hex text as bytes; empty when it is not hex of the expected length.
QByteArray bytesFromHex(const QByteArray& hex, qsizetype expectedLength);

} // namespace ostrel
