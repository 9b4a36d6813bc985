#include "queue/Translations.h"
#include "ui/MainWindowLoader.h"
#include "ui/ViewModules.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary without the CTest environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The queue stores the theme in the user's settings; keep the tests' choices out of them, and
    // give each test process settings of its own: CTest runs several at once, and one process's
    // stored theme must never become another's starting theme.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    ostrel::prepareInterface();
    // The views speak the sources' English whatever the developer's desktop language, with the
    // application's catalogs installed as it installs them.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C");
    // Qt's file dialog, the file chooser's fallback, needs a widgets application.
    QApplication app(argc, argv);
    ostrel::installTranslations(app);
    return RUN_ALL_TESTS();
}
