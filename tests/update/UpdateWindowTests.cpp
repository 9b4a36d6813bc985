/*
 * Shows the real update window in each of the manager's states, and checks its texts, buttons,
 * focus and modality as a user would meet them. The manager works against a local HTTP server, and
 * its requests reach the window through UpdateWindowController, while clicks and keys go back from
 * the window to the manager. Tests find controls by walking the visible item tree, so they depend
 * on texts and object names and not on the QML structure. The controller refers to the manager and
 * the manager to the hooks, so they have to be taken down in that order. The main function
 * prepares the platform and private settings before any test runs.
 */
#include "LocalHttpServer.h"
#include "TemporaryFolderOverride.h"
#include "UpdateFixtures.h"
#include "../ui/RecordingDesktopServices.h"

#include "app/UpdateDesktopHooks.h"
#include "model/CompressionItem.h"
#include "ui/MainWindowLoader.h"
#include "ui/toolkit/Appearance.h"
#include "ui/toolkit/SpinnerClock.h"
#include "update/BundleSignature.h"
#include "update/UpdateManager.h"
#include "update/window/UpdateWindowController.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>

// The QML modules are linked in statically. The import keeps the linker from dropping their
// plugins, and it has to stand outside any namespace.
Q_IMPORT_QML_PLUGIN(Ostrel_ToolkitPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_UpdatePlugin)

namespace ostrel {
namespace {

using test::LocalHttpServer;
using Response = LocalHttpServer::Response;

const char* readme = "/a/downloads/README.md";
// The name in this path must match the one in the document that showAvailable() serves, because
// the manager builds the download link from it.
const char* packagePath = "/a/downloads/OstrelCompressor-1.5.0.zip";

// Visits an item before its children, depth first and in child order. The lists gathered with it
// therefore follow the order of the item tree, which the button comparisons rely on.
void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        collect(child, visit);
}

// The update window as the application shows it: a real manager against a local server, the window
// controller on the manager's requests, the desktop hooks recorded.
class UpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(root.isValid());
        prepareEngine(engine);
        // The main window hands the appearance to the theme; here the test does.
        QQmlComponent handOver(&engine);
        handOver.setData("import QtQuick\nimport Ostrel.Toolkit\nQtObject {\n"
                         "  required property Appearance appearance\n"
                         "  Component.onCompleted: Theme.appearance = appearance\n}",
                         QUrl());
        // The property is required, so it has to be given at creation. onCompleted has run when
        // the call returns; the helper object may then go, while the theme keeps using
        // `appearance`.
        std::unique_ptr<QObject> done(handOver.createWithInitialProperties({{QStringLiteral("appearance"), QVariant::fromValue(&appearance)}}));
        ASSERT_NE(done, nullptr) << handOver.errorString().toStdString();
        // No hand-off takes place in most tests, so there is no process to wait for.
        // showInstalling() makes a new manager with a real process id.
        makeManager(0);
    }

    // The hand-off, if one starts, waits for `processId`; `packageManaged` and `inBundle` say how the
    // application was installed.
    void makeManager(qint64 processId, bool packageManaged = false, bool inBundle = true)
    {
        // The controller holds a reference to the manager, so it has to go first. Both are gone
        // before the new pair is built.
        controller.reset();
        manager.reset();
        UpdateConfiguration c;
        c.serverBaseURLs = {server.url(QStringLiteral("/a"))};
        c.currentVersion = QStringLiteral("1.3.5");
        c.requestIdleTimeout = std::chrono::milliseconds(200);
        c.publicKey = keys.publicKey;
        // An empty install target stands for a copy that does not run from a bundle and so cannot
        // replace itself.
        c.installTarget = inBundle ? root.filePath(QStringLiteral("Ostrel Compressor.app")) : QString();
        c.packageManaged = packageManaged;
        c.processId = processId;
        c.installTool = QStringLiteral(OSTREL_INSTALL_TOOL);
        test::useTestUpdateSettings(keys.publicKey, c.currentVersion, c.installTarget);
        // The real hooks run on a recording desktop, so opening a link is tested through the
        // application's own code and only the last step is replaced.
        UpdateManager::DesktopHooks hooks = updateDesktopHooks(desktop);
        // Quitting would end the test; counting the request is enough.
        hooks.quitApplication = [this] { ++quitRequests; };
        manager = std::make_unique<UpdateManager>(c, hooks);
        controller = std::make_unique<UpdateWindowController>(*manager, engine);
    }

    void TearDown() override
    {
        // `desktop` and `standIn` are declared after the manager and would be destroyed before it.
        // Resetting here ends the manager while the objects its hooks use still exist.
        controller.reset();
        manager.reset();
        if (standIn.state() != QProcess::NotRunning) {
            // Let the started hand-off finish while its folders still exist.
            standIn.kill();
            standIn.waitForFinished();
            // The marker is the last thing to wait for: it is written when the new bundle starts.
            // Without the wait, `root` could be removed while the install command is still working
            // in it.
            EXPECT_TRUE(test::waitUntilFileExists(root.filePath(QStringLiteral("launched"))));
        }
    }

    QQuickWindow* window() const { return controller->window(); }

    // Items that are really on screen (every ancestor visible).
    QList<QQuickItem*> shownItems() const
    {
        QList<QQuickItem*> items;
        collect(window()->contentItem(), [&](QQuickItem* item) {
            if (item->isVisible())
                items.append(item);
        });
        return items;
    }

    // The texts of labels on screen. QQuickText is not a public C++ class, so items are recognised
    // by class name and read through the property system.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (QQuickItem* item : shownItems()) {
            if (item->inherits("QQuickText"))
                texts.append(item->property("text").toString());
        }
        return texts;
    }

    // Recognised by the base class that the buttons of Qt Quick Controls share, so the close
    // symbol is among them.
    QList<QQuickItem*> shownButtons() const
    {
        QList<QQuickItem*> buttons;
        for (QQuickItem* item : shownItems()) {
            if (item->inherits("QQuickAbstractButton"))
                buttons.append(item);
        }
        return buttons;
    }

    // The card's buttons but the close symbol, by their texts.
    QStringList shownButtonTexts() const
    {
        QStringList texts;
        for (QQuickItem* shown : shownButtons()) {
            if (shown->objectName() != QLatin1String("closeButton"))
                texts.append(shown->property("text").toString());
        }
        return texts;
    }

    // Finds a shown button by its label or its object name; the close symbol is reached as
    // "closeButton". The result is null when no such button is on screen, which the tests also use
    // to check that it is absent.
    QQuickItem* button(const QString& text) const
    {
        for (QQuickItem* candidate : shownButtons()) {
            if (candidate->property("text").toString() == text || candidate->objectName() == text)
                return candidate;
        }
        return nullptr;
    }

    void click(const QString& text)
    {
        // A state change moves the buttons only when the window lays itself out again.
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window()));
        QQuickItem* target = button(text);
        ASSERT_NE(target, nullptr) << text.toStdString();
        // The click goes through the window at the button's centre in scene coordinates, so a
        // button that is covered or misplaced would not receive it.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    bool waitForState(UpdateManager::Stage stage)
    {
        return QTest::qWaitFor([&] { return manager->stage() == stage; }, 30000);
    }

    void checkVisibly(Response readmeResponse)
    {
        // The route has to be in place before the check starts, as the request may go out at once.
        server.route(readme, std::move(readmeResponse));
        manager->checkForUpdates(true);
    }

    void showAvailable()
    {
        checkVisibly({200, "- OstrelCompressor-1.5.0.zip\n"});
        ASSERT_TRUE(waitForState(UpdateManager::Stage::Available));
    }

    void showDownloading()
    {
        showAvailable();
        // The server delivers only part of the 400000 bytes and then holds the connection, so the
        // window stays in the downloading state.
        server.route(packagePath, {200, QByteArray(400000, 'x'), {}, Response::Delivery::partial});
        manager->startAutoUpdate(manager->availableVersion(), manager->availableDownloadURL());
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->progress() > 0; }, 30000));
    }

    // A signed release really handed over; the hand-off waits for the stand-in, so "installing" stays.
    void showInstalling()
    {
        const QString marker = root.filePath(QStringLiteral("launched"));
        // The installed bundle and the release share one marker path, the same "launched" file
        // TearDown waits for.
        test::makeBundle(root.path(), QStringLiteral("1.3.5"), marker);
        server.route(packagePath, {200, test::signedReleasePackage(root.filePath(QStringLiteral("release")),
                                                                  test::releaseOf(QStringLiteral("1.5.0")), marker, keys.secretKey)});
        standIn.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(standIn.waitForStarted());
        makeManager(standIn.processId());
        showAvailable();
        manager->startAutoUpdate(manager->availableVersion(), manager->availableDownloadURL());
        // The request to quit is only counted, so the test goes on with the window still showing
        // the installing card.
        ASSERT_TRUE(QTest::qWaitFor([&] { return quitRequests == 1; }, 30000)) << manager->failureMessage().toStdString();
    }

    void screenshot(const QString& name) const
    {
        // The folder is a string literal set by the build, which is why it can be joined with
        // "/%1.png" at compile time.
        QDir().mkpath(QStringLiteral(OSTREL_UPDATE_SCREENSHOT_DIR));
        EXPECT_TRUE(window()->grabWindow().save(QStringLiteral(OSTREL_UPDATE_SCREENSHOT_DIR "/%1.png").arg(name)));
    }

    LocalHttpServer server;
    QTemporaryDir root;
    // Declared after `root`, so that `root` is created in the ordinary temporary folder before
    // TMPDIR is redirected.
    test::TemporaryFolderOverride temporary;
    // No connection of this name exists, so the object is not connected to a bus and the desktop's
    // own appearance settings cannot influence the tests. It is declared before the engine and so
    // outlives the QML that uses it.
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    QQmlEngine engine;
    BundleSignature::KeyPair keys = BundleSignature::generateKeyPair();
    std::unique_ptr<UpdateManager> manager;
    std::unique_ptr<UpdateWindowController> controller;
    QProcess standIn;
    test::RecordingDesktopServices desktop;
    int quitRequests = 0;
};

// One state of the window: `show` brings it about, `texts` must be among the shown texts, and
// `buttons` must match exactly and in order. `closable` tells whether the close symbol is there
// and whether closing is accepted.
struct StateCase {
    const char* name;
    void (*show)(UpdateWindowTest&);
    QStringList texts;
    QStringList buttons;  // besides the close symbol
    bool closable;
};

// A state together with the theme it is shown in; the theme also goes into the names of the test
// and the screenshot.
struct ThemedStateCase {
    StateCase state;
    bool dark;
};

void PrintTo(const ThemedStateCase& c, std::ostream* os) { *os << c.state.name << (c.dark ? " dark" : " light"); }

class UpdateWindowStateTest : public UpdateWindowTest, public ::testing::WithParamInterface<ThemedStateCase> {
public:
    // Test-case helpers reach the fixture's protected parts through this.
    static void checkThatNeverAnswers(UpdateWindowTest& t) { static_cast<UpdateWindowStateTest&>(t).checkVisibly({200, {}, {}, Response::Delivery::never}); }
    static void upToDate(UpdateWindowTest& t)
    {
        // The cast holds because these helpers are called only from the body of
        // UpdateWindowStateTest, whose object derives from that class.
        auto& self = static_cast<UpdateWindowStateTest&>(t);
        self.checkVisibly({200, "Nothing newer."});
        ASSERT_TRUE(self.waitForState(UpdateManager::Stage::UpToDate));
    }
    static void available(UpdateWindowTest& t) { static_cast<UpdateWindowStateTest&>(t).showAvailable(); }
    static void downloading(UpdateWindowTest& t) { static_cast<UpdateWindowStateTest&>(t).showDownloading(); }
    static void installing(UpdateWindowTest& t) { static_cast<UpdateWindowStateTest&>(t).showInstalling(); }
    static void failed(UpdateWindowTest& t)
    {
        auto& self = static_cast<UpdateWindowStateTest&>(t);
        self.checkVisibly({404, "Not Found"});
        ASSERT_TRUE(self.waitForState(UpdateManager::Stage::Failed));
    }
};

TEST_P(UpdateWindowStateTest, ShowsTheStatesCardWithItsTextsAndButtons)
{
    const StateCase& c = GetParam().state;
    // The theme is set before the card is brought up, so the window is drawn in it from the start.
    appearance.setTheme(GetParam().dark ? AppTheme::dark : AppTheme::light);
    // An assertion that fails inside the helper only leaves the helper; the checks below then
    // report what is missing.
    c.show(*this);
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));

    const QStringList texts = shownTexts();
    // Only the listed texts are required. Other labels may be on the card, such as those of the
    // buttons.
    for (const QString& text : c.texts)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " not in: " << texts.join(u'|').toStdString();
    EXPECT_EQ(shownButtonTexts(), c.buttons);
    EXPECT_EQ(button(QStringLiteral("closeButton")) != nullptr, c.closable);
    // Nothing scrolls: the window takes the card's height, so every control Tab reaches lies inside it.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window()));
    // Position 0,0 with the window's size is the visible area in scene coordinates, the system
    // mapRectToScene gives the items in.
    const QRectF windowArea(QPointF(0, 0), window()->size());
    int focusable = 0;
    collect(window()->contentItem(), [&](QQuickItem* item) {
        if (!item->isVisible() || !item->activeFocusOnTab())
            return;
        ++focusable;
        EXPECT_TRUE(windowArea.contains(item->mapRectToScene(item->boundingRect()))) << item->property("text").toString().toStdString();
    });
    // Each button and the close symbol must be a Tab stop, and nothing else. The available card
    // has 4 buttons and the symbol, so 5 stops; the installing card has none.
    EXPECT_EQ(focusable, c.buttons.size() + (c.closable ? 1 : 0));
    screenshot(QStringLiteral("%1-%2").arg(QString::fromUtf8(c.name), GetParam().dark ? QStringLiteral("dark") : QStringLiteral("light")));

    // Closing from the window system is a dismissal, refused while installing.
    window()->close();
    // For a closable state the window is hidden and the manager back at idle. While installing,
    // the window stays and the stage does not change.
    EXPECT_EQ(window()->isVisible(), !c.closable);
    EXPECT_EQ(manager->stage() == UpdateManager::Stage::Idle, c.closable);
}

// Half of the 400000 bytes showDownloading() announces. With the total below it forms the expected
// line of the downloading card, which ends in "(50%)". Both strings have to be defined before the
// table that uses them.
const QString received = QString::fromStdString(CompressionItem::formatBytes(200000));
const QString total = QString::fromStdString(CompressionItem::formatBytes(400000));

// The expected content of each card. Version texts come from the running 1.3.5 and the offered
// 1.5.0, so they change together with makeManager() and showAvailable().
const StateCase stateCases[] = {
    {"checking", &UpdateWindowStateTest::checkThatNeverAnswers, {"Checking for Updates", "Connecting to update server..."}, {}, true},
    {"upToDate", &UpdateWindowStateTest::upToDate,
     {"You're Up to Date", "Version 1.3.5", "Latest Release", "Ostrel Compressor 1.3.5 is currently the newest version available."},
     {"Done"}, true},
    {"available", &UpdateWindowStateTest::available,
     {"New Version Available!", "v1.3.5", "v1.5.0", "Ostrel Compressor 1.5.0 is ready to install with performance improvements and updates."},
     {"Update Automatically", "Download via Browser", "Skip", "Cancel"}, true},
    {"downloading", &UpdateWindowStateTest::downloading, {"Downloading Update...", received + " of " + total + " (50%)"},
     {"Cancel Download"}, true},
    {"installing", &UpdateWindowStateTest::installing,
     {"Installing & Relaunching...", "Replacing Ostrel Compressor with the newest version and restarting."}, {}, false},
    {"failed", &UpdateWindowStateTest::failed, {"Update Failed", "Could not connect to update server."}, {"Try Again", "Dismiss"}, true},
};

// Pairs the 6 states with both themes, light first, which makes 12 cases.
std::vector<ThemedStateCase> themedStateCases()
{
    std::vector<ThemedStateCase> cases;
    for (const bool dark : {false, true}) {
        for (const StateCase& state : stateCases)
            cases.push_back({state, dark});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(States, UpdateWindowStateTest, ::testing::ValuesIn(themedStateCases()),
    [](const ::testing::TestParamInfo<ThemedStateCase>& info) {
        // Gives names such as "availableDark". GoogleTest accepts only letters, digits and
        // underscores here, and each name has to be unique.
        return std::string(info.param.state.name) + (info.param.dark ? "Dark" : "Light");
    });

// An installation that does not replace itself: `packageManaged` and `inBundle` go to
// makeManager(), and `message` is the advice the card has to show.
struct InstallationCase {
    const char* name;
    bool packageManaged;
    bool inBundle;
    const char* message;
};

void PrintTo(const InstallationCase& c, std::ostream* os) { *os << c.name; }

class OtherInstallationTest : public UpdateWindowTest, public ::testing::WithParamInterface<InstallationCase> {};

// Only a bundle replaces itself: any other installation hears of the release, is told how to update
// and gets the download page, never "Update Automatically".
TEST_P(OtherInstallationTest, ShowsTheReleaseWithTheWayToUpdateAndNoAutomaticUpdate)
{
    makeManager(0, GetParam().packageManaged, GetParam().inBundle);
    showAvailable();
    const QStringList texts = shownTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("v1.5.0")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().message))) << texts.join(u'|').toStdString();
    // The full list is compared, so "Update Automatically" and "Download via Browser" must both be
    // absent.
    EXPECT_EQ(shownButtonTexts(), (QStringList{QStringLiteral("Open Download Page"), QStringLiteral("Skip"), QStringLiteral("Cancel")}));
    screenshot(QStringLiteral("available-%1").arg(QString::fromUtf8(GetParam().name)));

    // Not even when asked directly.
    manager->startAutoUpdate(QStringLiteral("1.5.0"), server.url(QString::fromUtf8(packagePath)));
    // The call is ignored: the stage does not move to downloading or failed, and the card stays as
    // it is.
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Available);

    click(QStringLiteral("Open Download Page"));
    // The button opens the downloads folder of the server and not the zip, since these
    // installations are not updated from the package.
    EXPECT_EQ(desktop.openedUrls, std::vector<QUrl>{server.url(QStringLiteral("/a/downloads/"))});
    EXPECT_FALSE(window()->isVisible());
}

// "PackageManaged" belongs to the system's package manager. "Prefix" is neither managed nor a
// bundle, so it gets the more general advice.
INSTANTIATE_TEST_SUITE_P(Installations, OtherInstallationTest, ::testing::Values(
    InstallationCase{"PackageManaged", true, false, "This installation belongs to the system's package manager: update it there."},
    InstallationCase{"Prefix", false, false, "This copy cannot replace itself: install the new version the way you installed this one."}),
    [](const ::testing::TestParamInfo<InstallationCase>& info) { return std::string(info.param.name); });

// Goes through the buttons in turn with one manager. Each part ends with the window dismissed, so
// the next can start from a new visible check.
TEST_F(UpdateWindowTest, ButtonsCallTheManager)
{
    showAvailable();
    click(QStringLiteral("Download via Browser"));
    EXPECT_EQ(desktop.openedUrls, std::vector<QUrl>{server.url(QStringLiteral("/a/downloads/OstrelCompressor-1.5.0.zip"))});
    EXPECT_FALSE(window()->isVisible());

    showAvailable();
    click(QStringLiteral("Skip"));
    // From here on 1.5.0 is remembered as skipped. The later calls of showAvailable() still work,
    // because a visible check shows a skipped version too.
    EXPECT_EQ(QSettings().value(QStringLiteral("ignoredUpdateVersion")).toString(), QStringLiteral("1.5.0"));
    EXPECT_FALSE(window()->isVisible());

    showDownloading();
    click(QStringLiteral("Cancel Download"));
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Idle);

    showAvailable();
    server.route(packagePath, {200, QByteArray(400000, 'x'), {}, Response::Delivery::partial});
    click(QStringLiteral("Update Automatically"));
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Downloading);
    // The close symbol has to cancel a running download just as "Cancel Download" does.
    click(QStringLiteral("closeButton"));
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Idle);
    EXPECT_FALSE(window()->isVisible());

    checkVisibly({404, "Not Found"});
    ASSERT_TRUE(waitForState(UpdateManager::Stage::Failed));
    // The document is replaced while the failed card shows, so "Try Again" meets a different
    // answer than the first check and ends as up to date.
    server.route(readme, {200, "Nothing newer."});
    click(QStringLiteral("Try Again"));
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Checking);
    ASSERT_TRUE(waitForState(UpdateManager::Stage::UpToDate));
    click(QStringLiteral("Done"));
    EXPECT_EQ(manager->stage(), UpdateManager::Stage::Idle);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(UpdateWindowTest, ButtonsWorkFromTheKeyboard)
{
    showAvailable();
    // Key events need an active window to give the focus to an item, so the test waits for
    // activation before the first Tab.
    window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    // Tab through the card until "Skip" has the focus, then press it with the space bar.
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window()));
    // The card has 5 Tab stops, so 10 presses go round it twice. The limit keeps a broken focus
    // chain from looping for good, and the assertion after the loop then fails.
    for (int i = 0; i < 10 && button(QStringLiteral("Skip")) && !button(QStringLiteral("Skip"))->hasActiveFocus(); ++i)
        QTest::keyClick(window(), Qt::Key_Tab);
    ASSERT_TRUE(button(QStringLiteral("Skip"))->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_EQ(QSettings().value(QStringLiteral("ignoredUpdateVersion")).toString(), QStringLiteral("1.5.0"));
}

// The checking card's indicator turns by the clock the main window's spinners share, a step at a
// time; no animation runs at the frame rate.
TEST_F(UpdateWindowTest, CheckingCard_SpinnerTurnsByTheSharedClock)
{
    // With no answer coming, the checking card is on screen while its animations are examined.
    checkVisibly({200, {}, {}, Response::Delivery::never});
    ASSERT_TRUE(waitForState(UpdateManager::Stage::Checking));
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));

    // Collects the class names of running animations, so that a failure says which one was found.
    QStringList runningAnimations;
    for (QObject* object : window()->contentItem()->findChildren<QObject*>()) {
        if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool())
            runningAnimations.append(QString::fromUtf8(object->metaObject()->className()));
    }
    EXPECT_TRUE(runningAnimations.isEmpty()) << runningAnimations.join(u',').toStdString();
    // Asks the engine for its own instance of the singleton, the one the QML uses; a separately
    // created clock would say nothing about the card.
    auto* clock = engine.singletonInstance<SpinnerClock*>(qmlTypeId("Ostrel.Toolkit", 1, 0, "SpinnerClock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isTicking());
}

// While the card shows, the application's other windows take no input; once dismissed they do again.
TEST_F(UpdateWindowTest, ShownWindowIsModalUntilDismissed)
{
    showAvailable();
    ASSERT_TRUE(window()->isVisible());
    // The modal window is the application's topmost one, so comparing it with the update window
    // shows that no other window has taken that place.
    EXPECT_EQ(QGuiApplication::modalWindow(), window());
    click(QStringLiteral("Cancel"));
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST_F(UpdateWindowTest, ShowingAgainRecentresTheWindow)
{
    showAvailable();
    const QPoint centred = window()->position();
    const QRect screen = window()->screen()->availableGeometry();
    // QRect::center() works in whole pixels. For an area of 800 by 600 at 0,0 it gives 399,299, so
    // a window of 400 by 300 would have to stand at 199,149.
    EXPECT_EQ(centred, screen.center() - QPoint(window()->width() / 2, window()->height() / 2));
    // Moving the window to the corner first makes the last check meaningful: show() has to place
    // it again, even though it is already visible.
    window()->setPosition(screen.topLeft());
    controller->show();
    EXPECT_EQ(window()->position(), centred);
}

} // namespace
} // namespace ostrel

int main(int argc, char* argv[])
{
    // Takes GoogleTest's own options out of the arguments before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    // The platform is chosen when the application object is created, so this has to come before
    // it. A value set from outside wins, which allows a run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);
    // Each test process keeps its own settings, away from the user's and from tests beside it.
    const QTemporaryDir settings;
    // Must come before the first QSettings is created, which happens in the tests' SetUp. The
    // folder lives until main returns, after the last test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
