/*
 * Opens the about window through the manager that belongs to a loaded main window, and checks its
 * life cycle, texts, links and icon. The fixture finds the manager in SetUp, and showAbout opens
 * the window and waits until it is on screen, so tests can click and grab it at once. Closing
 * discards the window: a pointer from before is stale and the next showAbout returns another one.
 * Expected versions and addresses come from the running components, not from fixed text.
 */
#include "LoadedMainWindow.h"
#include "QuickTestSupport.h"

#include "engine/PngquantEngine.h"
#include "ui/AboutWindowManager.h"
#include "ui/ComponentVersions.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::findItem;
using test::findItemWithText;
using test::waitUntil;

// The about window as the menu opens it, from the manager the main window's loader made.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(app.window(), nullptr);
        // Borrowed from the main window's object tree, so it is valid only as long as app lives. A
        // failed ASSERT here keeps the test body from running with a null manager.
        manager = app.window()->findChild<AboutWindowManager*>();
        ASSERT_NE(manager, nullptr);
    }

    QQuickWindow* showAbout()
    {
        manager->show();
        QQuickWindow* window = manager->window();
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A null window
        // is handed on, so each caller has to assert it.
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    static QPoint centredPosition(const QQuickWindow* window)
    {
        const QRect screen = window->screen()->availableGeometry();
        // Compared exactly, so the rounding matters. On an available area of 1920×1040 at the
        // origin, QRect::center() is (959, 519); a 480×600 window then belongs at (719, 219).
        return screen.center() - QPoint(window->width() / 2, window->height() / 2);
    }

    QString text(QQuickWindow* window, const QString& objectName) const
    {
        QQuickItem* item = findItem(window->contentItem(), objectName);
        // A missing item reads as empty text, so the comparison fails with a message instead of
        // crashing.
        return item ? item->property("text").toString() : QString();
    }

    test::LoadedMainWindow app;
    AboutWindowManager* manager = nullptr;
};

TEST_F(AboutWindowTest, Show_WhileOpen_ReusesTheWindowWhereItWas)
{
    QQuickWindow* first = showAbout();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), QStringLiteral("About Ostrel Compressor"));
    EXPECT_EQ(first->width(), 480);
    EXPECT_EQ(first->position(), centredPosition(first));

    // Away from the centre, so that centring the open window again would be noticed.
    const QPoint moved = first->position() + QPoint(40, 30);
    first->setPosition(moved);
    manager->show();

    EXPECT_EQ(manager->window(), first);
    EXPECT_EQ(first->position(), moved);
}

TEST_F(AboutWindowTest, Show_AfterClose_BuildsANewCentredWindow)
{
    QQuickWindow* first = showAbout();
    ASSERT_NE(first, nullptr);
    // The manager forgets the window at once, but its destruction may need the event loop. The
    // QPointer turns null only when the object is really gone.
    QPointer<QQuickWindow> firstAlive(first);
    // Moved so that a position carried over to the second window would differ from the centred
    // one.
    first->setPosition(first->position() + QPoint(40, 30));

    manager->close();
    EXPECT_EQ(manager->window(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return firstAlive.isNull(); }));

    QQuickWindow* second = showAbout();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->position(), centredPosition(second));
}

TEST_F(AboutWindowTest, ReturnOrCloseButton_ClosesTheWindow)
{
    QQuickWindow* window = showAbout();
    ASSERT_NE(window, nullptr);
    // Qt Quick delivers keys through the active window's focus, so the key press has to wait for
    // activation.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(manager->window(), nullptr);

    // Return has closed the first window, so the button needs a new one, and the old pointer must
    // not be used again.
    window = showAbout();
    ASSERT_NE(window, nullptr);
    QQuickItem* close = findItem(window->contentItem(), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    test::clickItem(window, close);
    EXPECT_EQ(manager->window(), nullptr);
}

TEST_F(AboutWindowTest, Texts_NameTheVersionAndWhatReallyRuns)
{
    QQuickWindow* window = showAbout();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, QStringLiteral("aboutVersion")), QStringLiteral("Version ") + QCoreApplication::applicationVersion());

    // Asks the installed program, so the test holds for whichever version is present.
    const QString pngquant = QString::fromStdString(PngquantEngine::shared().version());
    ASSERT_FALSE(pngquant.isEmpty()) << "the tests need pngquant installed";
    const QString libvips = ComponentVersions::libvips();
    // pngquant's version comes once the program has answered.
    for (const QString& badge : {ComponentVersions::platform(), QStringLiteral("pngquant ") + pngquant,
                                 QStringLiteral("libvips ") + libvips})
        EXPECT_TRUE(waitUntil([&] { return findItemWithText(window->contentItem(), badge) != nullptr; }))
            << badge.toStdString();
    // Read without waiting, which works only after the badge loop above: by then pngquant's
    // version has arrived, and this sentence contains it too.
    EXPECT_EQ(text(window, QStringLiteral("aboutDescription")),
              QStringLiteral("Professional image compression and optimization utility for Linux. Features the "
                             "integrated pngquant %1 engine alongside libvips %2, delivering maximum file size "
                             "savings with high visual fidelity.")
                  .arg(pngquant, libvips));
    EXPECT_EQ(text(window, QStringLiteral("aboutLink")), DesktopServices::websiteUrl().toString());

    // The pictures are written for people to look at; the test checks only that each could be
    // grabbed and saved.
    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        app.appearance.setTheme(theme);
        const QString screenshot =
            QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/about-window-%1.png").arg(QString::fromUtf8(theme.id().data()));
        EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
    }
}

TEST_F(AboutWindowTest, LinkAndButtons_OpenTheWebsiteAndTheSupportPage)
{
    QQuickWindow* window = showAbout();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"aboutLink", "visitWebsiteButton", "supportButton"}) {
        QQuickItem* item = findItem(window->contentItem(), QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        test::clickItem(window, item);
    }
    const QUrl website = DesktopServices::websiteUrl();
    // Addresses are listed in click order: link and website button open the same one, the support
    // button the same with "/#support" appended.
    EXPECT_EQ(app.desktopServices.openedUrls,
              (std::vector<QUrl>{website, website, QUrl(website.toString() + QStringLiteral("/#support"))}));
}

TEST_F(AboutWindowTest, Version_TheProjectsOwn_AlsoWhenTheApplicationSetNone)
{
    const QString set = QCoreApplication::applicationVersion();
    // The window is built while the application has no version. The old value is restored before
    // the first ASSERT, which could otherwise leave the test early and affect later ones.
    QCoreApplication::setApplicationVersion(QString());
    QQuickWindow* window = showAbout();
    QCoreApplication::setApplicationVersion(set);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, QStringLiteral("aboutVersion")), QStringLiteral("Version " OSTREL_PROJECT_VERSION));
}

TEST_F(AboutWindowTest, Icon_NoneFound_LeavesAnEmptySpaceOfTheIconSize)
{
    // Has to precede showAbout, so the window is built with no icon to find. The item must still
    // keep its 88×88 space.
    manager->setIconCandidates({QStringLiteral("/nonexistent/ostrel-compressor.svg")});
    QQuickWindow* window = showAbout();
    ASSERT_NE(window, nullptr);
    QQuickItem* icon = findItem(window->contentItem(), QStringLiteral("aboutIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSizeF(88, 88));
    EXPECT_EQ(manager->iconSource(), QUrl());
}

TEST(AboutWindowIcon, LookUp_TakesTheFirstCandidateThatExists)
{
    QTemporaryDir folder;
    const QString present = folder.filePath(QStringLiteral("icon.svg"));
    // An empty file is enough, since the lookup asks for existence and not for a readable picture.
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = folder.filePath(QStringLiteral("missing.svg"));
    const QString compiledIn = AboutWindowManager::iconCandidates().constLast();

    EXPECT_EQ(AboutWindowManager::lookUpIcon({missing, present, compiledIn}), QUrl::fromLocalFile(present));
    // The compiled-in candidate is a resource path starting with ":", so putting "qrc" in front
    // makes it a URL that QML can load.
    EXPECT_EQ(AboutWindowManager::lookUpIcon({missing, compiledIn}), QUrl(QStringLiteral("qrc") + compiledIn));
    EXPECT_EQ(AboutWindowManager::lookUpIcon({missing, folder.path()}), QUrl()) << "a folder is no icon";
}

} // namespace
} // namespace ostrel
