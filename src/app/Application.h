#pragma once

#include "update/UpdateConfiguration.h"

class QGuiApplication;

namespace ostrel {

// The desktop application on `app`: hands a second launch's files over or opens the main window,
// checks for updates against `updateConfiguration` and runs the event loop. Returns the exit status.
// Call prepareInterface() before making `app`.
int runApplication(QGuiApplication& app, UpdateConfiguration updateConfiguration);

} // namespace ostrel
