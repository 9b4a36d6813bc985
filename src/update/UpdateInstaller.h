#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ostrel {

struct InstallRequest {
    QString packagePath;   // the downloaded package; removed on failure, or by the hand-off
    QString targetPath;    // the installed bundle to replace
    qint64 processId = 0;  // the process the hand-off waits for
    QByteArray publicKey;  // the publisher's Ed25519 key
};

// Unpacks the package into a work folder, finds the new bundle, verifies its signature and every file,
// and starts the hand-off script that replaces the target once the process has exited. Nothing from
// the package is opened or run before it is verified. Blocking: run it off the GUI thread.
// Returns the failure text to show, or nothing once the hand-off has started (the application should
// quit then).
std::optional<QString> installAndHandOff(const InstallRequest& request);

} // namespace ostrel
