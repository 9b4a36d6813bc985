#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>

namespace ostrel {

// Everything an update check and an installation depend on. fromBuild() gives the running
// application's; tests point the same code at a local server and a throwaway key.
struct UpdateConfiguration {
    // The publisher's download hosts, primary first, each without a trailing slash.
    QList<QUrl> serverBaseURLs;
    QString currentVersion;
    // Ed25519 public key (32 bytes) that a downloaded bundle's manifest must be signed with. Empty:
    // nothing can be verified, so nothing is installed automatically.
    QByteArray publicKey;
    // The bundle the hand-off replaces and starts again.
    QString installTarget;
    // The process the hand-off waits for before it replaces the bundle: this one.
    qint64 processId = 0;
    // A request that stays idle this long, or runs this long in all, is given up.
    std::chrono::milliseconds requestIdleTimeout{8000};
    std::chrono::milliseconds requestTotalTimeout{12000};
    // A visible check shows "checking" at least this long, so that the window does not flicker.
    std::chrono::milliseconds minimumCheckingTime{500};

    static UpdateConfiguration fromBuild();

    // Every base's read-me first, then every base's folder listing.
    QList<QUrl> candidateURLs() const;
    // Base for relative links and the last-resort download link: the primary host's download folder.
    QUrl baseDownloadFolderURL() const;
};

// The bundle to replace: the folder "….app" holding the running executable at Contents/bin/, or the
// fixed install location when the application does not run from a bundle.
QString installTargetForExecutable(const QString& executablePath);

// A hex text as bytes; empty when it is not hex of the expected length.
QByteArray bytesFromHex(const QByteArray& hex, qsizetype expectedLength);

} // namespace ostrel
