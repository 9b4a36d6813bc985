#pragma once

#include "UpdateConfiguration.h"

#include <QString>

#include <optional>

namespace ostrel {

struct InstallRequest {
    QString packagePath;        // the downloaded package; removed on failure, or by the hand-off
    QString advertisedVersion;  // the version the release document offered
    // The target to replace, the process the hand-off waits for, the publisher's key, the running
    // version, the install command and the limits.
    UpdateConfiguration configuration;
};

// Unpacks the package into a fresh private work folder, finds the new bundle, verifies its signature,
// every file and what it says it is (this product, newer than the running version, the advertised
// version), and starts the hand-off script that has the install command replace the target once the
// process has exited. Nothing from the package is opened or run before it is verified. Blocking: run
// it off the GUI thread. Returns the failure text to show, or nothing once the hand-off has started
// (the application should end then).
std::optional<QString> installAndHandOff(const InstallRequest& request);

} // namespace ostrel
