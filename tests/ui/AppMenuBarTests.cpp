/*
 * Checks the main window's menu bar against a real queue: which commands are enabled in which
 * state, what the shortcuts do, and how the menus open, move and close. The fixture gives each
 * test an active window and a temporary folder for small PNG files. Tests either let the queue run
 * to its end or swap in a controlled compressor, which holds the run so that the state in the
 * middle can be examined. Commands are reached by key, by mouse or by triggering the action, and
 * their effect is read from the queue, the window model or the objects that record requests.
 */
#include "FileDialogDriver.h"
#include "LoadedMainWindow.h"
#include "QuickTestSupport.h"

#include "queue/StandInCompressors.h"
#include "ui/AboutWindowManager.h"

#include <QFileDialog>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>

namespace ostrel {
namespace {

using test::clickItem;
using test::findItemWithText;
using test::waitUntil;

// enabledActions() and enabledOnly() both walk this list, so their maps have the same keys and
// comparing them covers the disabled commands as well. A command left out here is not compared.
const QStringList actionNames = {
    QStringLiteral("addImagesAction"),     QStringLiteral("addFolderAction"),     QStringLiteral("previewSelectedAction"),
    QStringLiteral("compressAllAction"),   QStringLiteral("stopCompressionAction"), QStringLiteral("resetStatusesAction"),
    QStringLiteral("clearDoneAction"),     QStringLiteral("clearAllAction"),
};

// The main window with its menu bar over a real queue of real image files.
class AppMenuBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        window = app.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Key presses trigger shortcuts only in an active window, so each test starts with the
        // window activated.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QObject* action(const QString& name) const
    {
        QObject* found = window->findChild<QObject*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    std::map<QString, bool> enabledActions() const
    {
        std::map<QString, bool> enabled;
        for (const QString& name : actionNames)
            enabled[name] = action(name)->property("enabled").toBool();
        return enabled;
    }

    // Writes the PNG files and returns once the queue lists them. The hue rises by 40 per file, so
    // image0 is red and image1 orange: the files differ in content and not just in name.
    void addImages(int count)
    {
        QList<QUrl> urls;
        for (int i = 0; i < count; ++i) {
            const QString path = files.filePath(QStringLiteral("image%1.png").arg(i));
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(40 * i, 200, 200));
            ASSERT_TRUE(image.save(path, "PNG"));
            urls.append(QUrl::fromLocalFile(path));
        }
        // Worked out before the files are handed over; otherwise rows that were taken in at once
        // would be counted twice.
        const int expected = queue.itemCount() + count;
        queue.addURLs(urls);
        ASSERT_TRUE(waitUntil([&] { return queue.itemCount() == expected; }));
    }

    // Needs at least one queued item, because front() of an empty list is undefined.
    void selectFirstRow() { windowModel.setSelectedIds({QString::fromStdString(queue.items().front().id.toString())}); }

    // Demands that every file ends as completed, not merely that the run is over, so tests can
    // build on a fully completed queue.
    void runToCompletion()
    {
        queue.startCompression(false);
        ASSERT_TRUE(waitUntil([&] { return !queue.isProcessing(); }));
        ASSERT_EQ(queue.completedCount(), queue.itemCount());
    }

    // Portable text has the same key names on every platform and in every language.
    void press(const QString& portableShortcut)
    {
        const QKeySequence sequence(portableShortcut, QKeySequence::PortableText);
        QTest::keySequence(window, sequence);
    }

    // Declared first and so destroyed last: the image files outlast the queue that reads them.
    QTemporaryDir files;
    // Before the queue: the queue's destruction waits for the workers still inside them.
    test::ControlledCompressor stoppable{true};
    // Serves the test that lets the held calls finish with a result of its choice; stoppable
    // serves those that cancel the run.
    test::ControlledCompressor releasable;
    test::LoadedMainWindow app;
    // These refer into app, so app has to stay declared above them.
    CompressionQueue& queue = app.queue;
    WindowModel& windowModel = app.windowModel;
    Appearance& appearance = app.appearance;
    QQuickWindow* window = nullptr;
};

// Gives a complete map: true for the names passed in, false for every other command in
// actionNames. A command that is enabled when it should not be therefore fails the comparison too.
std::map<QString, bool> enabledOnly(std::initializer_list<QString> names)
{
    std::map<QString, bool> enabled;
    for (const QString& name : actionNames)
        enabled[name] = std::find(names.begin(), names.end(), name) != names.end();
    return enabled;
}

// Walks one window through the states in order, each built on the one before, so the steps cannot
// be rearranged freely. The completed run, for instance, is what brings in the command that clears
// finished files.
TEST_F(AppMenuBarTest, Enablement_FollowsTheQueueState)
{
    EXPECT_EQ(enabledActions(), enabledOnly({"addImagesAction", "addFolderAction"})) << "empty queue";

    addImages(2);
    EXPECT_EQ(enabledActions(), enabledOnly({"addImagesAction", "addFolderAction", "compressAllAction",
                                             "resetStatusesAction", "clearAllAction"}))
        << "queued, nothing selected";

    selectFirstRow();
    EXPECT_TRUE(action(QStringLiteral("previewSelectedAction"))->property("enabled").toBool()) << "queued, one selected";

    runToCompletion();
    EXPECT_EQ(enabledActions(), enabledOnly({"addImagesAction", "addFolderAction", "previewSelectedAction",
                                             "compressAllAction", "resetStatusesAction", "clearDoneAction",
                                             "clearAllAction"}))
        << "all completed";

    windowModel.previewSelectedItem();
    ASSERT_TRUE(windowModel.hasPreviewItem());
    EXPECT_EQ(enabledActions(), enabledOnly({})) << "preview open";

    windowModel.clearPreviewItem();
    // The first run has used the ordinary compressor. This one does not finish by itself, which
    // keeps the run active while the checks below are made.
    queue.setCompressor(stoppable.compressor());
    queue.startCompression(true);
    ASSERT_TRUE(queue.isProcessing());
    EXPECT_EQ(enabledActions(), enabledOnly({"addImagesAction", "addFolderAction", "previewSelectedAction",
                                             "stopCompressionAction"}))
        << "run active";

    // A preview opened during a run leaves only the stop command.
    windowModel.previewSelectedItem();
    EXPECT_EQ(enabledActions(), enabledOnly({"stopCompressionAction"})) << "run active, preview open";

    // Ends the held run within the test, before the fixture is taken down.
    queue.cancelCompression();
    ASSERT_TRUE(waitUntil([&] { return !queue.isProcessing(); }));
}

// One shortcut with the check of its effect. The name becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores. The check is given the main window
// instead of the fixture, so it can reach the queue, the window model and the theme.
struct ShortcutCase {
    const char* name;
    const char* keys;
    std::function<void(test::LoadedMainWindow&)> check;
};

class AppMenuBarShortcutTest : public AppMenuBarTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(AppMenuBarShortcutTest, Shortcut_TriggersItsCommand)
{
    addImages(2);
    selectFirstRow();
    // A theme that no case expects: SystemDefault wants system and DarkMode wants dark, so neither
    // can pass unless its shortcut worked.
    appearance.setTheme(AppTheme::light);
    // Focus on a control of the window, not the window itself: the shortcuts must still work.
    QQuickItem* button = test::findItem(window->contentItem(), QStringLiteral("addFilesButton"));
    ASSERT_NE(button, nullptr);
    button->forceActiveFocus();

    press(QString::fromLatin1(GetParam().keys));
    GetParam().check(app);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppMenuBarShortcutTest,
    ::testing::Values(
        ShortcutCase{"SystemDefault", "Ctrl+Alt+0",
                     [](test::LoadedMainWindow& a) { EXPECT_EQ(a.appearance.theme(), AppTheme::system); }},
        ShortcutCase{"DarkMode", "Ctrl+Alt+2",
                     [](test::LoadedMainWindow& a) {
                         EXPECT_EQ(a.appearance.theme(), AppTheme::dark);
                         EXPECT_TRUE(a.appearance.isDark());
                     }},
        ShortcutCase{"ClearAll", "Ctrl+K", [](test::LoadedMainWindow& a) { EXPECT_EQ(a.queue.itemCount(), 0); }},
        ShortcutCase{"PreviewSelected", "Ctrl+Y",
                     [](test::LoadedMainWindow& a) { EXPECT_TRUE(a.windowModel.hasPreviewItem()); }},
        ShortcutCase{"CompressAll", "Ctrl+Return",
                     [](test::LoadedMainWindow& a) {
                         // Two small files may be finished before this line is reached, so a run
                         // in progress and a completed one both count as started.
                         EXPECT_TRUE(a.queue.isProcessing() || a.queue.completedCount() == 2);
                         EXPECT_TRUE(waitUntil([&] { return a.queue.completedCount() == 2; }));
                     }}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST_F(AppMenuBarTest, Shortcuts_AddCommands_AskForTheMatchingChooser)
{
    // Records the requests next to the dialogs themselves, so that the argument of each can be
    // checked at the end.
    QSignalSpy requests(&windowModel, &WindowModel::openPanelRequested);
    // Each chooser is modal: closed before the next shortcut, which the window takes again.
    for (const auto& [shortcut, dialog] :
         {std::pair{"Ctrl+O", "openFilesDialog"}, {"Ctrl+Shift+O", "openFolderDialog"}}) {
        press(QString::fromUtf8(shortcut));
        QFileDialog* chooser = test::waitForFileDialog(QString::fromUtf8(dialog));
        ASSERT_NE(chooser, nullptr) << shortcut;
        chooser->reject();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ASSERT_EQ(requests.size(), 2);
    // The signal's argument tells the choosers apart: false asks for files, true for a folder.
    EXPECT_FALSE(requests.at(0).at(0).toBool());
    EXPECT_TRUE(requests.at(1).at(0).toBool());
}

TEST_F(AppMenuBarTest, Shortcuts_DisabledCommand_DoesNothing)
{
    addImages(2);
    selectFirstRow();
    // The open preview is what disables the three commands pressed below; with two files queued
    // they would be enabled otherwise.
    windowModel.previewSelectedItem();
    QSignalSpy requests(&windowModel, &WindowModel::openPanelRequested);

    press(QStringLiteral("Ctrl+K"));
    press(QStringLiteral("Ctrl+O"));
    press(QStringLiteral("Ctrl+Return"));

    EXPECT_EQ(queue.itemCount(), 2);
    EXPECT_EQ(requests.size(), 0);
    EXPECT_FALSE(queue.isProcessing());
}

TEST_F(AppMenuBarTest, Shortcut_StopDuringRun_CancelsIt)
{
    addImages(2);
    // Set before the start so that both files are held. A completed count of 0 at the end then
    // shows that the run was cancelled and did not simply run out.
    queue.setCompressor(stoppable.compressor());
    queue.startCompression(false);
    ASSERT_TRUE(queue.isProcessing());

    press(QStringLiteral("Ctrl+."));
    EXPECT_TRUE(waitUntil([&] { return !queue.isProcessing(); }));
    EXPECT_EQ(queue.completedCount(), 0);
}

TEST_F(AppMenuBarTest, CompressAll_EverythingCompleted_CompressesEverythingAgain)
{
    addImages(2);
    runToCompletion();
    queue.setCompressor(releasable.compressor());

    press(QStringLiteral("Ctrl+Return"));
    // This compressor came in after the first run, so its count starts at 0, and two calls mean
    // that both completed files were taken again.
    ASSERT_TRUE(waitUntil([&] { return releasable.callCount() == 2; }));
    // Any result would end the run; a skip does so without an output file.
    releasable.releaseAll(CompressionResult::skipped(SkipKind::alreadyOptimal));
    EXPECT_TRUE(waitUntil([&] { return !queue.isProcessing(); }));
}

TEST_F(AppMenuBarTest, ActionsMenu_OpenedWithTheMouse_ShowsShortcutsAndRunsTheClickedEntry)
{
    addImages(2);
    clickItem(window, findItemWithText(window->contentItem(), QStringLiteral("Actions")));
    QObject* menu = window->findChild<QObject*>(QStringLiteral("actionsMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    QQuickItem* clearAll = findItemWithText(window->contentItem(), QStringLiteral("Clear All"));
    ASSERT_NE(clearAll, nullptr);
    QQuickItem* compress = findItemWithText(window->contentItem(), QStringLiteral("Compress All Files"));
    ASSERT_NE(compress, nullptr);
    EXPECT_EQ(compress->property("shortcutText").toString(), QStringLiteral("Ctrl+Return"));
    // The implicit width is the room that the entry's contents ask for, so a narrower entry would
    // draw the title and the shortcut over each other.
    EXPECT_GE(compress->width(), compress->implicitWidth()) << "the title and the shortcut overlap";
    EXPECT_TRUE(window->grabWindow().save(QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/actions-menu.png")));

    clickItem(window, clearAll);
    EXPECT_EQ(queue.itemCount(), 0);
}

// The menus that are open and the titles that are lit, in the bar's order.
struct MenuBarState {
    QStringList openMenus;
    QStringList litTitles;
    // Compares both lists, order included, so a second menu left open beside the expected one is a
    // mismatch too.
    bool operator==(const MenuBarState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuBarState. It makes a failed comparison print menu names instead of raw bytes.
void PrintTo(const MenuBarState& state, std::ostream* out)
{
    *out << "open " << state.openMenus.join(QLatin1Char(',')).toStdString() << ", lit "
         << state.litTitles.join(QLatin1Char(',')).toStdString();
}

TEST_F(AppMenuBarTest, Keyboard_F10OrAltOpensTheFirstMenu_ArrowsMove_EscapeLeavesNothingLit)
{
    auto* bar = window->findChild<QQuickItem*>(QStringLiteral("appMenuBar"));
    ASSERT_NE(bar, nullptr);
    const std::pair<const char*, const char*> menus[] = {{"applicationMenu", "Ostrel Compressor"},
                                                         {"appearanceMenu", "Appearance"},
                                                         {"actionsMenu", "Actions"},
                                                         {"helpMenu", "Help"}};
    // Reads the bar afresh at each call. The order of the array above sets the order of both
    // lists, so expected states must follow it.
    const auto state = [&] {
        MenuBarState seen;
        for (const auto& [menuName, titleText] : menus) {
            QObject* menu = window->findChild<QObject*>(QString::fromUtf8(menuName));
            QQuickItem* title = findItemWithText(bar, QString::fromUtf8(titleText));
            // A menu or title that is not found is recorded as a failure and then left out of the
            // lists, with no null dereference.
            EXPECT_TRUE(menu && title) << menuName;
            if (menu && menu->property("opened").toBool())
                seen.openMenus.append(menu->objectName());
            if (title && title->property("lit").toBool())
                seen.litTitles.append(title->property("text").toString());
        }
        return seen;
    };
    const auto expectAfter = [&](Qt::Key key, const MenuBarState& expected) {
        QTest::keyClick(window, key);
        // The wait gives the menus time to open or close, but its failure says only that time ran
        // out. The comparison after it prints the state that was reached beside the expected one.
        EXPECT_TRUE(waitUntil([&] { return state() == expected; })) << key;
        EXPECT_EQ(state(), expected);
    };

    // Alt with another key is that key's shortcut, not a tap; Alt alone opens the first menu.
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt);
    // A default-made state has two empty lists: no menu open and no title lit.
    EXPECT_EQ(state(), MenuBarState{});
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt);
    EXPECT_TRUE(waitUntil([&] { return state() == MenuBarState{{QStringLiteral("applicationMenu")}, {QStringLiteral("Ostrel Compressor")}}; }));
    expectAfter(Qt::Key_Escape, {});

    expectAfter(Qt::Key_F10, {{QStringLiteral("applicationMenu")}, {QStringLiteral("Ostrel Compressor")}});
    expectAfter(Qt::Key_Right, {{QStringLiteral("appearanceMenu")}, {QStringLiteral("Appearance")}});
    expectAfter(Qt::Key_Left, {{QStringLiteral("applicationMenu")}, {QStringLiteral("Ostrel Compressor")}});
    // Left from the first menu wraps round to the last one, from applicationMenu to helpMenu.
    expectAfter(Qt::Key_Left, {{QStringLiteral("helpMenu")}, {QStringLiteral("Help")}});
    expectAfter(Qt::Key_Escape, {});

    // A menu opened with the mouse leaves its title unlit after Escape too.
    clickItem(window, findItemWithText(window->contentItem(), QStringLiteral("Actions")));
    // Waits for the menu to be open first; otherwise Escape could arrive early, and the empty
    // state expected afterwards would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return state() == MenuBarState{{QStringLiteral("actionsMenu")}, {QStringLiteral("Actions")}}; }));
    expectAfter(Qt::Key_Escape, {});
}

TEST_F(AppMenuBarTest, HelpMenu_OpensThePublishersPagesAndTheAboutWindow)
{
    // Triggers the actions directly, without opening the Help menu, so what is tested is the
    // commands and not the entries. invokeMethod() returns false when an object has no such
    // method.
    for (const char* name : {"websiteAction", "supportAction", "aboutAction"})
        ASSERT_TRUE(QMetaObject::invokeMethod(action(QString::fromLatin1(name)), "trigger")) << name;

    const QUrl website = DesktopServices::websiteUrl();
    // Two URLs for three commands: the about command opens a window and must add nothing to the
    // list.
    EXPECT_EQ(app.desktopServices.openedUrls,
              (std::vector<QUrl>{website, QUrl(website.toString() + QStringLiteral("/#support"))}));
    auto* about = window->findChild<AboutWindowManager*>();
    ASSERT_NE(about, nullptr);
    EXPECT_NE(about->window(), nullptr);
}

TEST_F(AppMenuBarTest, CheckForUpdates_AsksTheUpdaterTheWindowWasGiven)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(action(QStringLiteral("checkForUpdatesAction")), "trigger"));
    // The request lands in the updater object held by the loaded window; one trigger must give
    // exactly one request.
    EXPECT_EQ(app.updateCommands.checksRequested, 1);
}

} // namespace
} // namespace ostrel
