#include "QuickTestSupport.h"
#include "RecordingDesktopServices.h"
#include "RecordingUpdateCommands.h"

#include "queue/CompressionQueue.h"
#include "ui/Appearance.h"
#include "ui/MainWindowLoader.h"
#include "ui/WindowModel.h"

#include <QDBusConnection>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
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
    QString countText() const { return item(QStringLiteral("imageCountText"))->property("text").toString(); }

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

    void sendDrag(QEvent::Type type, const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint centre(window->width() / 2, window->height() / 2);
        if (type == QEvent::Drop) {
            QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &drop);
        } else {
            QDragMoveEvent move(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier, type);
            QCoreApplication::sendEvent(window, &move);
        }
    }

    QTemporaryDir files;
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    test::RecordingDesktopServices desktopServices;
    test::RecordingUpdateCommands updateCommands;
    CompressionQueue queue;
    WindowModel windowModel{queue};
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
    QFile notes(files.filePath(QStringLiteral("album/notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(single)});
    ASSERT_TRUE(waitUntil([&] { return countText() == QStringLiteral("1 image"); })) << countText().toStdString();

    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(files.filePath(QStringLiteral("album")))});
    ASSERT_TRUE(waitUntil([&] { return countText() == QStringLiteral("3 images"); })) << countText().toStdString();

    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("fileTable")) != nullptr; }));
    EXPECT_EQ(item(QStringLiteral("dropZone")), nullptr);
    QQuickItem* table = item(QStringLiteral("fileTable"));
    ASSERT_TRUE(waitUntil([&] { return findItemWithText(table, QStringLiteral("dunes.png")) != nullptr; }));
    for (const QString& text : {QStringLiteral("single.png"), QStringLiteral("beach.jpg"), QStringLiteral("JPG"),
                                QStringLiteral("PNG"), QStringLiteral("Ready")})
        EXPECT_NE(findItemWithText(table, text), nullptr) << text.toStdString();

    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/main-window.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
}

TEST_F(MainWindowTest, NoticeDialog_FolderWithoutImages_ShowsMessageAndOkClearsIt)
{
    queue.addURLs(QList<QUrl>{QUrl::fromLocalFile(makeFolder(QStringLiteral("empty")))});

    QObject* dialog = window->findChild<QObject*>(QStringLiteral("noticeDialog"));
    ASSERT_NE(dialog, nullptr);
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
    EXPECT_FALSE(windowModel.showAlert());
    EXPECT_TRUE(windowModel.alertMessage().isEmpty());
}

TEST_F(MainWindowTest, DropZone_FolderDraggedAndDropped_HighlightsThenQueuesIt)
{
    makeImage(QStringLiteral("dropped/one.png"), "PNG");
    makeImage(QStringLiteral("dropped/two.jpg"), "JPEG");
    const QList<QUrl> urls{QUrl::fromLocalFile(files.filePath(QStringLiteral("dropped")))};

    sendDrag(QEvent::DragEnter, urls);
    sendDrag(QEvent::DragMove, urls);
    EXPECT_TRUE(windowModel.isDropTargeted());
    QPointer<QQuickItem> frame = item(QStringLiteral("dropZoneFrame"));
    QQuickItem* icon = item(QStringLiteral("dropZoneIcon"));
    EXPECT_EQ(frame->property("strokeWidth").toReal(), 2.5);
    EXPECT_TRUE(waitUntil([&] { return icon->scale() > 1.07; })) << icon->scale();
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/drop-targeted.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();

    sendDrag(QEvent::Drop, urls);
    EXPECT_FALSE(windowModel.isDropTargeted());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->property("strokeWidth").toReal(), 1.5);
    EXPECT_TRUE(waitUntil([&] { return countText() == QStringLiteral("2 images"); })) << countText().toStdString();
}

TEST_F(MainWindowTest, ToolBar_AddButtons_OpenTheChooserTheQueueAsksFor)
{
    QObject* fileDialog = window->findChild<QObject*>(QStringLiteral("openFilesDialog"));
    QObject* folderDialog = window->findChild<QObject*>(QStringLiteral("openFolderDialog"));
    ASSERT_NE(fileDialog, nullptr);
    ASSERT_NE(folderDialog, nullptr);

    clickItem(window, item(QStringLiteral("addFolderButton")));
    ASSERT_TRUE(waitUntil([&] { return folderDialog->property("visible").toBool(); }));
    EXPECT_EQ(folderDialog->property("title").toString(),
              QStringLiteral("Select folders to scan recursively for supported image files"));
    EXPECT_FALSE(fileDialog->property("visible").toBool());
    QMetaObject::invokeMethod(folderDialog, "reject");
    ASSERT_TRUE(waitUntil([&] { return !folderDialog->property("visible").toBool(); }));

    clickItem(window, item(QStringLiteral("addFilesButton")));
    ASSERT_TRUE(waitUntil([&] { return fileDialog->property("visible").toBool(); }));
    EXPECT_EQ(fileDialog->property("title").toString(),
              QStringLiteral("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue"));
    const QStringList filters = fileDialog->property("nameFilters").toStringList();
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.constFirst().contains(QStringLiteral("*.png")));
    EXPECT_TRUE(filters.constFirst().contains(QStringLiteral("*.jpg")));
    const QObject* selectedFilter = fileDialog->property("selectedNameFilter").value<QObject*>();
    ASSERT_NE(selectedFilter, nullptr);
    EXPECT_TRUE(selectedFilter->property("globs").toStringList().contains(QStringLiteral("*.png")));

    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/file-chooser.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
}

TEST_F(MainWindowTest, AppearanceMenu_ChoosingDark_SetsTheThemeAndDarkensTheWindow)
{
    appearance.setTheme(AppTheme::light);
    const QColor lightWindow = window->color();

    clickItem(window, item(QStringLiteral("appearanceButton")));
    QQuickItem* darkEntry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        darkEntry = findItemWithText(window->contentItem(), QStringLiteral("Dark"));
        return darkEntry && darkEntry->isVisible() && darkEntry->height() > 0;
    }));
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/appearance-menu.png");
    EXPECT_TRUE(window->grabWindow().save(screenshot)) << screenshot.toStdString();
    clickItem(window, darkEntry);

    EXPECT_EQ(appearance.theme(), AppTheme::dark);
    EXPECT_TRUE(appearance.isDark());
    EXPECT_LT(window->color().lightness(), lightWindow.lightness());
}

} // namespace
} // namespace ostrel
