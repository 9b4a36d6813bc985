#include "Application.h"
#include "queue/Translations.h"
#include "ui/MainWindowLoader.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt 6.4 reads the desktop's accessibility switch (org.a11y.Status) once, at start, and misses it
    // being turned on later: a screen reader started after the window would never see it. Joining
    // the accessibility bus whenever there is one costs little while nobody listens.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ostrel::prepareInterface();
    // A widgets application: Qt's file dialog, the fallback when the desktop has no file chooser portal,
    // is made of widgets.
    QApplication app(argc, argv);
    ostrel::installTranslations(app);
    // Qt has taken its own options out of argv by now.
    return ostrel::runApplication(app, ostrel::launchPaths(argc, argv), ostrel::UpdateConfiguration::fromBuild());
}
