/*
 * Brings up the main window over the queue that QueueFixture prepares and gives tests access to
 * its items by object name, to its keyboard and to pictures of it. Setup runs in layers: queue
 * first, then window, then the extra height for sidebar tests. Lookups search from the content
 * item on each call and need the window pointer that setup fills in.
 */
#include "WindowFixture.h"

#include "QuickTestSupport.h"

#include "ui/MainWindowLoader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace ostrel::test {

void WindowFixture::SetUp()
{
    QueueFixture::SetUp();
    appearance.setTheme(AppTheme::light);
    loadMainWindow(engine, {*queue, windowModel, appearance, desktopServices, updateCommands});
    ASSERT_EQ(engine.rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    // Qt Quick gives items active focus only in an active window, so key and focus tests depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void SidebarWindowFixture::SetUp()
{
    WindowFixture::SetUp();
    window->setHeight(1600);
    // The new height may arrive later than the call, so the content item is polled; anything above
    // 1500 will do.
    ASSERT_TRUE(waitUntil([&] { return window->contentItem()->height() > 1500; }));
}

QQuickItem* SidebarWindowFixture::control(const char* objectName) const
{
    QQuickItem* found = item(QString::fromUtf8(objectName));
    // EXPECT records the failure but does not stop the test, so callers still get null here.
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

QQuickItem* WindowFixture::item(const QString& objectName) const
{
    return findItem(window->contentItem(), objectName);
}

QString WindowFixture::textOf(const QString& objectName) const
{
    QQuickItem* found = item(objectName);
    EXPECT_NE(found, nullptr) << objectName.toStdString();
    return found ? found->property("text").toString() : QString();
}

bool WindowFixture::isShown(const QString& objectName) const
{
    QQuickItem* found = item(objectName);
    return found && found->isVisible();
}

void WindowFixture::screenshots(const QString& name)
{
    const AppTheme before = appearance.theme();
    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        appearance.setTheme(theme);
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/") + name + QLatin1Char('-')
                             + QString::fromUtf8(theme.id().data()) + QStringLiteral(".png");
        EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
    }
    // Puts back the theme the test had set, so checks after a screenshot see unchanged colours.
    appearance.setTheme(before);
}

void WindowFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

} // namespace ostrel::test
