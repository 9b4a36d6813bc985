#include "Application.h"
#include "ui/MainWindowLoader.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ostrel::prepareInterface();
    // A widgets application: Qt's file dialog, the fallback when the desktop has no file chooser portal,
    // is made of widgets.
    QApplication app(argc, argv);
    return ostrel::runApplication(app, ostrel::UpdateConfiguration::fromBuild());
}
