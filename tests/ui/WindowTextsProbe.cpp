// Loads the main window as the application does, in the language the environment asks for, and
// prints "objectName<TAB>text" for each item named on the command line.
#include "LoadedMainWindow.h"
#include "QuickTestSupport.h"

#include "queue/Translations.h"

#include <QApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

int main(int argc, char* argv[])
{
    const QTemporaryDir settingsFolder;
    ostrel::test::prepareTestProcess(settingsFolder);
    QApplication app(argc, argv);
    ostrel::installTranslations(app);
    ostrel::test::LoadedMainWindow loaded;
    if (!loaded.window())
        return 2;
    for (const QString& name : app.arguments().mid(1)) {
        QQuickItem* item = ostrel::test::findItem(loaded.window()->contentItem(), name);
        const QString text = item ? item->property("text").toString() : QStringLiteral("<missing>");
        std::printf("%s\t%s\n", qPrintable(name), text.toUtf8().constData());
    }
    return 0;
}
