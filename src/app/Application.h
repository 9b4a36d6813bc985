#pragma once

#include "update/UpdateConfiguration.h"

#include <QStringList>

class QGuiApplication;

namespace ostrel {

// The files and folders named on the command line (argv[1] on, after `app` took its own options),
// made absolute: a running instance that receives them has its own working folder. Their bytes are
// kept, where QCoreApplication::arguments() would replace those that are not UTF-8.
QStringList launchPaths(int argc, char* argv[]);

// The desktop application on `app`: hands a second launch's `paths` over or opens the main window
// with them, checks for updates against `updateConfiguration` and runs the event loop. Returns the
// exit status. Call prepareInterface() before making `app`.
int runApplication(QGuiApplication& app, const QStringList& paths, UpdateConfiguration updateConfiguration);

} // namespace ostrel
