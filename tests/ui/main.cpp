#include "ui/MainWindowLoader.h"

#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the binary without the CTest environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The queue stores the theme in the user's settings; keep the tests' choices out of them.
    QStandardPaths::setTestModeEnabled(true);
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);
    QSettings().clear();
    return RUN_ALL_TESTS();
}
