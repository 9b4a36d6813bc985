#pragma once

#include "update/UpdateConfiguration.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace ostrel::test {

// The update settings the tests build the application and its install command with, given at run
// time because the test server's port and key are new each run. The tests set these variables; the
// hand-off passes them on to the install command.
constexpr auto updateServerVariable = "OSTREL_TEST_UPDATE_SERVER";
constexpr auto publicKeyVariable = "OSTREL_TEST_UPDATE_PUBLIC_KEY";
constexpr auto runningVersionVariable = "OSTREL_TEST_RUNNING_VERSION";
// The bundle the install command replaces, for a command built outside any bundle.
constexpr auto installTargetVariable = "OSTREL_TEST_INSTALL_TARGET";

inline UpdateConfiguration withTestUpdateSettings(UpdateConfiguration configuration)
{
    if (qEnvironmentVariableIsSet(updateServerVariable))
        configuration.serverBaseURLs = {QUrl(qEnvironmentVariable(updateServerVariable))};
    configuration.publicKey = QByteArray::fromHex(qgetenv(publicKeyVariable));
    configuration.currentVersion = qEnvironmentVariable(runningVersionVariable);
    if (qEnvironmentVariableIsSet(installTargetVariable))
        configuration.installTarget = qEnvironmentVariable(installTargetVariable);
    return configuration;
}

} // namespace ostrel::test
