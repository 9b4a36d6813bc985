/*
 * Runs the whole main window against a real queue and real image files in a temporary folder.
 * Input arrives as clicks, keys, drag events or direct calls on the queue and window model, and
 * results are read from named QML items and from the models behind them. Scanning, dialogs and
 * animations finish later, so the tests poll with waitUntil before they look at such results.
 * Tests that use window shortcuts or keys first make the window active.
 */
#include "FileDialogDriver.h"
#include "QuickTestSupport.h"
#include "RecordingDesktopServices.h"
#include "RecordingUpdateCommands.h"

#include "queue/CompressionQueue.h"
#include "ui/MainWindowLoader.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::clickItem;
using test::findItem;
using test::findItemWithText;
using test::waitUntil;

// The window the app shows, loaded the way the app loads it, over a real queue and real files.
class MainWindowTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use window without
    // checking it. Waiting for exposure matters because clicks and screenshots need a window that
    // is really on screen.
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QQuickItem* item(const QString& objectName) const { return findItem(window->contentItem(), objectName); }
    // Needs the imageCountText item to exist, since the lookup result is used directly.
    QString countText() const { return item(QStringLiteral("imageCountText"))->property("text").toString(); }

    // Writes a small valid image in the given format, creating parent folders first so that paths
    // such as "album/nested/dunes.png" work. The save is checked with EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    QString makeImage(const QString& relativePath, const char* format) const
    {
        const QString path = files.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QString makeFolder(const QString& relativePath) const
    {
        QDir().mkpath(files.filePath(relativePath));
        return files.filePath(relativePath);
    }

    // Sends one drag event to the middle of the window. sendEvent returns only after the event has
    // been handled, so the mime data can live on the stack and the caller can check the outcome at
    // once.
    void sendDrag(QEvent::Type type, const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint centre(window->width() / 2, window->height() / 2);
        if (type == QEvent::Drop) {
            QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &drop);
        } else {
            // One event class serves for both entering and moving, as the last argument sets the
            // type.
            QDragMoveEvent move(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier, type);
            QCoreApplication::sendEvent(window, &move);
        }
    }

    QTemporaryDir files;
    // No connection of this name has been opened, so the appearance gets no answer from a desktop
    // and does not depend on the machine's settings.
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    test::RecordingDesktopServices desktopServices;
    test::RecordingUpdateCommands updateCommands;
    CompressionQueue queue;
    WindowModel windowModel{queue};
    // Declared after everything handed to loadMainWindow, so it is destroyed first, taking the
    // window with it while the objects the QML uses still exist.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST_F(MainWindowTest, MainWindow_ImagesAdded_CountsThemAndListsRows)
{
    EXPECT_EQ(window->title(), QStringLiteral("Ostrel Compressor"));
    EXPECT_EQ(window->minimumWidth(), 840);
    EXPECT_EQ(window->minimumHeight(), 560);
    EXPECT_EQ(countText(), QStringLiteral("0 images"));
    EXPECT_NE(item(QStringLiteral("dropZone")), nullptr);

    const QString single = makeImage(QStringLiteral("single.png"), "PNG");
    makeImage(QStringLiteral("album/beach.jpg"), "JPEG");
    makeImage(QStringLiteral("album/nested/dunes.png"), "PNG");
    // A file that is no image: the folder must add two to the count, making 3 images, and not
    // three.
    QFile notes(files.filePath(QStringLiteral("album/notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(single)});
    ASSERT_TRUE(waitUntil([&] { return countText() == QStringLiteral("1 image"); })) << countText().toStdString();

    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(files.filePath(QStringLiteral("album")))});
    ASSERT_TRUE(waitUntil([&] { return countText() == QStringLiteral("3 images"); })) << countText().toStdString();

    // The table takes the place of the drop zone once the queue has items, and its rows may appear
    // later still, hence the second wait for a file name.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("fileTable")) != nullptr; }));
    EXPECT_EQ(item(QStringLiteral("dropZone")), nullptr);
    QQuickItem* table = item(QStringLiteral("fileTable"));
    ASSERT_TRUE(waitUntil([&] { return findItemWithText(table, QStringLiteral("dunes.png")) != nullptr; }));
    for (const QString& text : {QStringLiteral("single.png"), QStringLiteral("beach.jpg"), QStringLiteral("JPG"),
                                QStringLiteral("PNG"), QStringLiteral("Ready")})
        EXPECT_NE(findItemWithText(table, text), nullptr) << text.toStdString();

    // The picture is for people to look at; the test checks only that it could be saved.
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/main-window.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
}

TEST_F(MainWindowTest, NoticeDialog_FolderWithoutImages_ShowsMessageAndOkClearsIt)
{
    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(makeFolder(QStringLiteral("empty")))});

    // The dialog is a popup, not an item in the window's visual tree, so it is found as a child
    // object, while its message and button are found as items.
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("noticeDialog"));
    ASSERT_NE(dialog, nullptr);
    // "opened" turns true only when the opening transition is over, so the click below meets a
    // button that has stopped moving. In the same way "visible" turns false only after the closing
    // transition.
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Notice"));
    QQuickItem* message = item(QStringLiteral("noticeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(),
              QStringLiteral("No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found."));

    QQuickItem* ok = item(QStringLiteral("noticeOkButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->property("text").toString(), QStringLiteral("OK"));
    clickItem(window, ok);

    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    // Closing must also reset the window model, not just hide the dialog.
    EXPECT_FALSE(windowModel.showAlert());
    EXPECT_TRUE(windowModel.alertMessage().isEmpty());
}

TEST_F(MainWindowTest, NoticeDialog_ReturnOrSpace_PressesOk)
{
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("noticeDialog"));
    ASSERT_NE(dialog, nullptr);
    // Return and Enter are separate key codes, the second being the one on the keypad.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Each key closes the notice, so it is raised again for the next one.
        windowModel.raiseAlert(QStringLiteral("Something to confirm"));
        ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));

        QTest::keyClick(window, key);

        ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
        EXPECT_FALSE(windowModel.showAlert());
        EXPECT_TRUE(windowModel.alertMessage().isEmpty());
    }
}

TEST_F(MainWindowTest, NoticeDialog_Open_WindowShortcutsDoNothingUntilItCloses)
{
    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(makeImage(QStringLiteral("kept.png"), "PNG"))});
    // Waiting for the scan to end as well keeps late results from changing the item count during
    // the test.
    ASSERT_TRUE(waitUntil([&] { return queue.itemCount() == 1 && !queue.isScanning(); }));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("noticeDialog"));
    ASSERT_NE(dialog, nullptr);
    // Watching the request signal shows whether Ctrl+O got through without having to look for a
    // file dialog.
    QSignalSpy chooserRequests(&windowModel, &WindowModel::openPanelRequested);
    windowModel.raiseAlert(QStringLiteral("Something to confirm"));
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));

    // Also after a click on the message, which takes no focus from the notice.
    clickItem(window, item(QStringLiteral("noticeMessage")));
    // Ctrl+K empties the queue when shortcuts act, as the end of the test shows, so a count still
    // at 1 means the notice held it back.
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(queue.itemCount(), 1);
    EXPECT_EQ(chooserRequests.count(), 0);
    EXPECT_TRUE(dialog->property("visible").toBool());

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(queue.itemCount(), 0) << "the shortcut acts again once the notice is closed";
}

TEST_F(MainWindowTest, DropZone_FolderDraggedAndDropped_HighlightsThenQueuesIt)
{
    makeImage(QStringLiteral("dropped/one.png"), "PNG");
    makeImage(QStringLiteral("dropped/two.jpg"), "JPEG");
    const QList<QUrl> urls{QUrl::fromLocalFile(files.filePath(QStringLiteral("dropped")))};

    sendDrag(QEvent::DragEnter, urls);
    sendDrag(QEvent::DragMove, urls);
    EXPECT_TRUE(windowModel.isDropTargeted());
    // The drop zone goes away once images are queued, so a QPointer is used: it becomes null if
    // the frame is deleted, where a plain pointer would dangle.
    QPointer<QQuickItem> frame = item(QStringLiteral("dropZoneFrame"));
    QQuickItem* icon = item(QStringLiteral("dropZoneIcon"));
    EXPECT_EQ(frame->property("strokeWidth").toReal(), 2.5);
    // The icon grows through an animation, so its scale is polled against a threshold instead of
    // being read once.
    EXPECT_TRUE(waitUntil([&] { return icon->scale() > 1.07; })) << icon->scale();
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/drop-targeted.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();

    sendDrag(QEvent::Drop, urls);
    EXPECT_FALSE(windowModel.isDropTargeted());
    // The frame is still there right after the drop, because the dropped folder's images have not
    // yet reached the window. The count is therefore waited for last.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->property("strokeWidth").toReal(), 1.5);
    EXPECT_TRUE(waitUntil([&] { return countText() == QStringLiteral("2 images"); })) << countText().toStdString();
}

TEST_F(MainWindowTest, ToolBar_AddButtons_OpenTheChooserTheQueueAsksFor)
{
    clickItem(window, item(QStringLiteral("addFolderButton")));
    QFileDialog* folderDialog = test::waitForFileDialog(QStringLiteral("openFolderDialog"));
    ASSERT_NE(folderDialog, nullptr);
    EXPECT_EQ(folderDialog->windowTitle(), QStringLiteral("Select folders to scan recursively for supported image files"));
    EXPECT_EQ(folderDialog->fileMode(), QFileDialog::Directory);
    // The folder dialog is dismissed before the other button is clicked, so that it does not stand
    // in the way of the second chooser.
    folderDialog->reject();

    clickItem(window, item(QStringLiteral("addFilesButton")));
    QFileDialog* fileDialog = test::waitForFileDialog(QStringLiteral("openFilesDialog"));
    ASSERT_NE(fileDialog, nullptr);
    EXPECT_EQ(fileDialog->windowTitle(),
              QStringLiteral("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue"));
    // This mode lets several existing files be chosen at once, where the folder chooser above uses
    // Directory.
    EXPECT_EQ(fileDialog->fileMode(), QFileDialog::ExistingFiles);
    const QStringList filters = fileDialog->nameFilters();
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.constFirst().contains(QStringLiteral("*.png")));
    EXPECT_TRUE(filters.constFirst().contains(QStringLiteral("*.jpg")));
    EXPECT_EQ(fileDialog->selectedNameFilter(), filters.constFirst());
    // Canonical paths resolve symbolic links, so a home directory reached through a link still
    // compares equal.
    EXPECT_EQ(QDir(fileDialog->directory()).canonicalPath(), QDir::home().canonicalPath());

    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/file-chooser.png");
    EXPECT_TRUE(fileDialog->grab().save(screenshot)) << screenshot.toStdString();
    fileDialog->reject();
}

TEST_F(MainWindowTest, AddFilesAndFolders_QtsDialog_QueuesSeveralChosenWithCtrlClick)
{
    makeImage(QStringLiteral("one.png"), "PNG");
    makeImage(QStringLiteral("two.jpg"), "JPEG");
    // This file and the folder of the same name are never chosen; if either were queued, the
    // counts would come out too high.
    makeImage(QStringLiteral("skipped.png"), "PNG");
    makeImage(QStringLiteral("album/a.png"), "PNG");
    makeImage(QStringLiteral("album/b.png"), "PNG");
    makeImage(QStringLiteral("trip/c.jpg"), "JPEG");
    makeImage(QStringLiteral("skipped/d.jpg"), "JPEG");
    struct Case {
        const char* name;
        bool folders;
        const char* dialog;
        QStringList chosen;
        const char* countAfter;
    };
    // The order matters because the queue is kept between cases: two files give 2 images, then
    // album adds two and trip one, making 5.
    const Case cases[] = {
        {"files", false, "openFilesDialog", {QStringLiteral("one.png"), QStringLiteral("two.jpg")}, "2 images"},
        {"folders", true, "openFolderDialog", {QStringLiteral("album"), QStringLiteral("trip")}, "5 images"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windowModel.presentOpenPanel(c.folders);
        QFileDialog* dialog = test::waitForFileDialog(QString::fromUtf8(c.dialog));
        ASSERT_NE(dialog, nullptr);
        // The chooser starts in the home directory, so it is pointed at the test's files before
        // any names are selected.
        dialog->setDirectory(files.path());

        ASSERT_TRUE(test::selectEntries(*dialog, c.chosen));
        test::clickAcceptButton(*dialog);

        ASSERT_TRUE(waitUntil([&] { return countText() == QString::fromUtf8(c.countAfter); }))
            << countText().toStdString();
    }
}

TEST_F(MainWindowTest, AppearanceMenu_ChoosingDark_SetsTheThemeAndDarkensTheWindow)
{
    // Starting from a fixed light theme makes the later comparison meaningful whatever the default
    // is. The colour is copied now, before the window changes.
    appearance.setTheme(AppTheme::light);
    const QColor lightWindow = window->color();

    clickItem(window, item(QStringLiteral("appearanceButton")));
    QQuickItem* darkEntry = nullptr;
    // The menu entry may not exist, or may have no size, until the menu has opened. Waiting for a
    // visible entry with some height gives the click something to land on.
    ASSERT_TRUE(waitUntil([&] {
        darkEntry = findItemWithText(window->contentItem(), QStringLiteral("Dark"));
        return darkEntry && darkEntry->isVisible() && darkEntry->height() > 0;
    }));
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/appearance-menu.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
    clickItem(window, darkEntry);

    // The theme is what the user chose and isDark what comes of it; the window colour then shows
    // that the QML followed. Only the lightness is compared, so the exact shades can change
    // freely.
    EXPECT_EQ(appearance.theme(), AppTheme::dark);
    EXPECT_TRUE(appearance.isDark());
    EXPECT_LT(window->color().lightness(), lightWindow.lightness());
    // The button tells a screen reader the choice by its name.
    EXPECT_EQ(item(QStringLiteral("appearanceButton"))->property("helpText").toString(), QStringLiteral("Appearance: Dark"));
}

} // namespace
} // namespace ostrel
