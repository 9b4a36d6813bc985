/*
 * Runs the main window on the real desktop services, with the portal and the file manager played
 * by fakes on a private bus. A request to add files goes from the window model to the file chooser
 * and over the bus to the fake portal, which records the call and sends back the response prepared
 * for it; the answered URIs end up in the queue or as the output folder. Without a usable portal
 * Qt's own dialog opens, and without a file manager a notice does. Fakes answer on the bus's
 * thread, so their state is locked and the tests wait for results.
 */
#include "FileDialogDriver.h"
#include "PrivateSessionBus.h"
#include "QueueFixture.h"
#include "QuickTestSupport.h"
#include "RecordingUpdateCommands.h"

#include "queue/CompressionOptionsModel.h"
#include "ui/MainWindowLoader.h"
#include "ui/SystemDesktopServices.h"
#include "ui/toolkit/Appearance.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;

// What the chooser asked of the portal, read back from the wire.
struct PortalCall {
    QString title;
    bool multiple = false;
    bool directory = false;
    QStringList filterPatterns;
    // Kept as raw bytes, including the closing NUL, because the portal takes a path in the file
    // system's encoding and not as text.
    QByteArray currentFolder;
    QString acceptLabel;
};

// The file chooser portal's side: remembers each OpenFile call and answers it with the Response it is
// given, sent before the call returns, as a portal may do.
class FakeFileChooserPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit FakeFileChooserPortal(const test::PrivateSessionBus& bus) : bus_(bus) {}

    // The answer stays in force until it is replaced. In these tests 0 is success, 1 a cancel by
    // the user and 2 a failure of the portal's dialog.
    void answerNext(uint response, const QStringList& uris)
    {
        QMutexLocker lock(&mutex_);
        response_ = response;
        uris_ = uris;
    }

    // Returns a copy made under the lock, so the test can look through it while the bus thread
    // adds calls.
    std::vector<PortalCall> calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

public Q_SLOTS:
    // The last parameter is not part of the D-Bus call: QtDBus fills it with the message being
    // handled, which is how the slot learns who called.
    QDBusObjectPath OpenFile(const QString& parentWindow, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message)
    {
        Q_UNUSED(parentWindow);
        // The request's path is built from the caller's bus name and token, so the caller can work
        // it out and listen before it calls. A sender ":1.42" with the token "t1" becomes
        // ".../request/1_42/t1".
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
            + options.value(QStringLiteral("handle_token")).toString();
        QMutexLocker lock(&mutex_);
        // Recorded before the response goes out, so a test that sees the effect of the answer also
        // finds the call.
        calls_.push_back({title, options.value(QStringLiteral("multiple")).toBool(),
                          options.value(QStringLiteral("directory")).toBool(), filterPatterns(options),
                          options.value(QStringLiteral("current_folder")).toByteArray(),
                          options.value(QStringLiteral("accept_label")).toString()});
        QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        // The URIs are sent along whatever the response code is, so the app has to look at the
        // code before it uses them.
        response << response_ << QVariantMap{{QStringLiteral("uris"), uris_}};
        // Goes out before the method's own reply, so an app that began to listen only after that
        // reply would miss it.
        bus_.sendFromService(response);
        return QDBusObjectPath(path);
    }

private:
    // a(sa(us)): every pattern of every filter.
    static QStringList filterPatterns(const QVariantMap& options)
    {
        QStringList patterns;
        if (!options.contains(QStringLiteral("filters")))
            return patterns;
        // QtDBus leaves this nested type undecoded, so it is walked by hand. Each begin needs its
        // matching end, and reads must follow the signature: a filter ("Images", [(0, "*.png"),
        // (0, "*.jpg")]) adds "*.png" and "*.jpg".
        const auto filters = options.value(QStringLiteral("filters")).value<QDBusArgument>();
        filters.beginArray();
        while (!filters.atEnd()) {
            QString label;
            filters.beginStructure();
            filters >> label;
            filters.beginArray();
            while (!filters.atEnd()) {
                uint kind = 0;
                QString pattern;
                filters.beginStructure();
                // The kind is read only to get past it to the pattern.
                filters >> kind >> pattern;
                filters.endStructure();
                patterns.append(pattern);
            }
            filters.endArray();
            filters.endStructure();
        }
        filters.endArray();
        return patterns;
    }

    const test::PrivateSessionBus& bus_;
    // Mutable so that the const calls() can lock it.
    mutable QMutex mutex_;
    uint response_ = 1;
    QStringList uris_;
    std::vector<PortalCall> calls_;
};

// The file manager's side of org.freedesktop.FileManager1, which shows whatever it is asked to.
class AnsweringFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public Q_SLOTS:
    // Needs no body: returning is enough for QtDBus to send an empty reply, which tells the caller
    // that its request was taken.
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(uris);
        Q_UNUSED(startupId);
    }
};

// Qt's own file dialogs are top-level widgets and may stay in that list after closing, so only
// visible ones count.
bool isAnyFileDialogShown()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget* widget) { return qobject_cast<QFileDialog*>(widget) && widget->isVisible(); });
}

// The main window over the desktop's real services, which reach the desktop through a private bus.
class DesktopWindowTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        QueueFixture::SetUp();
        ASSERT_TRUE(bus.isRunning());
    }

    void serveFileChooserPortal()
    {
        ASSERT_TRUE(bus.serve(&portal, QStringLiteral("org.freedesktop.portal.Desktop"),
                              QStringLiteral("/org/freedesktop/portal/desktop")));
    }

    // Kept out of SetUp so that a test can first put the services it needs on the bus.
    void loadWindow()
    {
        loadMainWindow(engine, {*queue, windowModel, appearance, desktopServices, updateCommands});
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Percent-encoded as a URI on the bus is, so a space in a name would become %20.
    QString fileUri(const QString& relativePath) const
    {
        return QUrl::fromLocalFile(files.filePath(relativePath)).toString(QUrl::FullyEncoded);
    }

    QObject* noticeDialog() const { return window->findChild<QObject*>(QStringLiteral("noticeDialog")); }

    // Every message the app sent before this has been answered and handled once this returns: the bus
    // keeps the order of one sender's messages.
    void roundTrip(const QString& service)
    {
        bus.appConnection().call(QDBusMessage::createMethodCall(
            service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        // The call above waits for its own reply alone. Earlier replies may still be queued for
        // the app, and this delivers them.
        QCoreApplication::processEvents();
    }

    // Declared before the bus so that it outlives the thread that calls it. The bus is not
    // constructed yet at this point, which is fine because the portal only keeps the reference.
    FakeFileChooserPortal portal{bus};
    AnsweringFileManager fileManager;
    test::PrivateSessionBus bus;
    // Cut off from any bus, so the appearance adds no traffic and does not depend on the desktop.
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    SystemDesktopServices desktopServices{bus.appConnection()};
    test::RecordingUpdateCommands updateCommands;
    // Declared after the objects the window uses, so the engine and its QML go first while those
    // still exist.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST_F(DesktopWindowTest, AddFilesAndFolders_Portal_AsksForSeveralAndQueuesEveryAnsweredUri)
{
    makeImage(QStringLiteral("one.png"));
    makeImage(QStringLiteral("two.jpg"));
    makeImage(QStringLiteral("album/a.png"));
    makeImage(QStringLiteral("album/b.png"));
    makeImage(QStringLiteral("trip/c.jpg"));
    struct Case {
        const char* name;
        bool folders;
        QStringList uris;
        int rowsAfter;
    };
    // The row counts add up, since the queue is not emptied between cases: 2 files, then 2 from
    // album and 1 from trip make 5.
    const Case cases[] = {
        {"several files", false, {fileUri(QStringLiteral("one.png")), fileUri(QStringLiteral("two.jpg"))}, 2},
        {"several folders", true, {fileUri(QStringLiteral("album")), fileUri(QStringLiteral("trip"))}, 5},
    };
    serveFileChooserPortal();
    loadWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t callsBefore = portal.calls().size();
        portal.answerNext(0, c.uris);

        windowModel.presentOpenPanel(c.folders);

        // Waits for the scan as well as the count, because folders are searched after the answer
        // has arrived and more rows could still follow.
        ASSERT_TRUE(waitUntil([&] { return queue->itemCount() == c.rowsAfter && !queue->isScanning(); }))
            << queue->itemCount();
        const std::vector<PortalCall> calls = portal.calls();
        ASSERT_EQ(calls.size(), callsBefore + 1);
        const PortalCall& call = calls.back();
        EXPECT_TRUE(call.multiple);
        EXPECT_EQ(call.directory, c.folders);
        // Patterns make sense only when files are chosen, so "*.png" must be there for files and
        // absent for folders.
        EXPECT_EQ(call.filterPatterns.contains(QStringLiteral("*.png")), !c.folders)
            << call.filterPatterns.join(' ').toStdString();
        EXPECT_EQ(call.title,
                  c.folders
                      ? QStringLiteral("Select folders to scan recursively for supported image files")
                      : QStringLiteral("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue"));
    }
    EXPECT_FALSE(isAnyFileDialogShown());
}

TEST_F(DesktopWindowTest, AddFiles_PortalCancelled_AddsNothing)
{
    makeImage(QStringLiteral("one.png"));
    makeImage(QStringLiteral("two.png"));
    serveFileChooserPortal();
    loadWindow();

    // The cancel carries a URI on purpose: a chooser that ignored the response code would queue
    // one.png.
    portal.answerNext(1, {fileUri(QStringLiteral("one.png"))});
    windowModel.presentOpenPanel(false);
    // The next answer is handled after the cancel: only its file may be queued.
    portal.answerNext(0, {fileUri(QStringLiteral("two.png"))});
    windowModel.presentOpenPanel(false);

    ASSERT_TRUE(waitUntil([&] { return queue->itemCount() > 0 && !queue->isScanning(); }));
    EXPECT_EQ(fileNames(), std::vector<std::string>{"two.png"});
    EXPECT_EQ(portal.calls().size(), 2u);
}

TEST_F(DesktopWindowTest, AddFilesAndFolders_NoPortalAnswer_QtsDialogOpensInstead)
{
    struct Case {
        const char* name;
        bool portalOnTheBus;
        bool folders;
        const char* dialog;
    };
    // The case with a portal comes last, because once served it stays on the bus and would answer
    // the others.
    const Case cases[] = {
        {"no portal on the bus, files", false, false, "openFilesDialog"},
        {"no portal on the bus, folders", false, true, "openFolderDialog"},
        {"the portal's dialog failed", true, false, "openFilesDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.portalOnTheBus) {
            serveFileChooserPortal();
            portal.answerNext(2, {});
        }
        // The window is loaded once and kept, so the last case also shows that a portal which
        // appears later is used.
        if (!window)
            loadWindow();

        windowModel.presentOpenPanel(c.folders);

        QFileDialog* dialog = test::waitForFileDialog(QString::fromUtf8(c.dialog));
        ASSERT_NE(dialog, nullptr);
        // Closes the dialog so that the next case cannot mistake it for its own.
        dialog->reject();
        // One call in the last case shows that the portal was asked and failed before Qt's dialog
        // took over.
        EXPECT_EQ(portal.calls().size(), c.portalOnTheBus ? 1u : 0u);
    }
}

TEST_F(DesktopWindowTest, OutputFolder_Portal_AsksForOneFolderAtTheCurrentChoiceAndStoresTheAnswer)
{
    const QString current = files.filePath(QStringLiteral("current"));
    const QString answered = files.filePath(QStringLiteral("answered"));
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir().mkpath(answered));
    struct Case {
        const char* name;
        QString chosenBefore;
        QString expectedStart;
    };
    const Case cases[] = {
        {"nothing chosen yet", QString(), QDir::homePath()},
        {"a folder chosen", current, current},
        {"the chosen folder is gone", files.filePath(QStringLiteral("gone")), QDir::homePath()},
    };
    serveFileChooserPortal();
    loadWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue->options()->setCustomFolderPath(c.chosenBefore);
        // The answer differs from the folder set before it in all three cases, so the wait below
        // cannot be met by the old value.
        portal.answerNext(0, {QUrl::fromLocalFile(answered).toString()});

        desktopServices.fileChooser()->chooseOutputFolder(window, queue->options()->customFolderPath());

        ASSERT_TRUE(waitUntil([&] { return queue->options()->customFolderPath() == answered; }));
        const PortalCall call = portal.calls().back();
        EXPECT_FALSE(call.multiple);
        EXPECT_TRUE(call.directory);
        EXPECT_EQ(call.acceptLabel, QStringLiteral("Select Folder"));
        // The bytes end in a NUL that belongs to the value: "/home/u" has 7 characters and is sent
        // as 8 bytes.
        EXPECT_EQ(call.currentFolder, QFile::encodeName(c.expectedStart) + '\0');
    }
}

TEST_F(DesktopWindowTest, RevealInFileManager_NothingShowsTheFiles_TheNoticeNamesTheirFolders)
{
    loadWindow();
    const QString photo = makeImage(QStringLiteral("photos/beach.png"));

    // Nothing on the private bus offers the file manager's service, so the request has no one to
    // answer it.
    desktopServices.revealInFileManager({photo});

    QObject* notice = noticeDialog();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(waitUntil([&] { return notice->property("opened").toBool(); }));
    // The text names the folder and not the file, so beach.png is reported by way of photos.
    EXPECT_EQ(windowModel.alertMessage(),
              QStringLiteral("No file manager answered, so the files could not be shown. They are in:\n")
                  + files.filePath(QStringLiteral("photos")));
}

TEST_F(DesktopWindowTest, RevealInFileManager_FileManagerAnswers_NoNotice)
{
    ASSERT_TRUE(bus.serve(&fileManager, QStringLiteral("org.freedesktop.FileManager1"),
                          QStringLiteral("/org/freedesktop/FileManager1")));
    loadWindow();

    desktopServices.revealInFileManager({makeImage(QStringLiteral("photos/beach.png"))});
    // A notice that must not come cannot be waited for. After this round trip the file manager's
    // answer has been handled, so a notice would already be up.
    roundTrip(QStringLiteral("org.freedesktop.FileManager1"));

    EXPECT_FALSE(windowModel.showAlert());
    EXPECT_TRUE(windowModel.alertMessage().isEmpty());
}

} // namespace
} // namespace ostrel

#include "DesktopWindowTests.moc"
