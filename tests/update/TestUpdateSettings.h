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

inline UpdateConfiguration withTestUpdateSettings(UpdateConfiguration configuration)
{
    if (qEnvironmentVariableIsSet(updateServerVariable))
        configuration.serverBaseURLs = {QUrl(qEnvironmentVariable(updateServerVariable))};
    configuration.publicKey = QByteArray::fromHex(qgetenv(publicKeyVariable));
    configuration.currentVersion = qEnvironmentVariable(runningVersionVariable);
    return configuration;
}

} // namespace ostrel::test
