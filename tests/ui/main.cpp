#include "QuickTestSupport.h"

#include "queue/Translations.h"
#include "ui/ViewModules.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir settingsFolder;
    ostrel::test::prepareTestProcess(settingsFolder);
    // The views speak the sources' English whatever the developer's desktop language, with the
    // application's catalogs installed as it installs them.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C");
    // Qt's file dialog, the file chooser's fallback, needs a widgets application.
    QApplication app(argc, argv);
    ostrel::installTranslations(app);
    return RUN_ALL_TESTS();
}
