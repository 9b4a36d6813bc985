// The application as built, with the test's update server, key and running version, and one stand-in
// for the user: it presses "Update Automatically" once the update window offers it.
#include "TestUpdateSettings.h"

#include "app/Application.h"
#include "ui/MainWindowLoader.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

QQuickItem* shownButton(QQuickItem* item, const QString& text)
{
    if (!item->isVisible())
        return nullptr;
    if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownButton(child, text))
            return found;
    }
    return nullptr;
}

// Looks for the button every 50 ms and presses it once.
void pressWhenShown(const QString& text)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text] {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* quickWindow = qobject_cast<QQuickWindow*>(window);
            QQuickItem* button =
                quickWindow && quickWindow->isVisible() ? shownButton(quickWindow->contentItem(), text) : nullptr;
            if (button) {
                timer->stop();
                QMetaObject::invokeMethod(button, "clicked");
                return;
            }
        }
    });
    timer->start(50);
}

} // namespace

int main(int argc, char* argv[])
{
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);
    pressWhenShown(QStringLiteral("Update Automatically"));
    return ostrel::runApplication(app, ostrel::launchPaths(argc, argv),
                                  ostrel::test::withTestUpdateSettings(ostrel::UpdateConfiguration::fromBuild()));
}
