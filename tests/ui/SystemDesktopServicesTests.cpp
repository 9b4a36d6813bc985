/*
 * Runs SystemDesktopServices against a fake desktop. Its D-Bus calls go to a private session bus,
 * where a test may register a fake file manager, and URLs meant for an application are caught by
 * handlers set with QDesktopServices and kept in a list. Each test builds its own service object
 * from a bus connection, calls it, then compares what the fakes recorded.
 */
#include "PrivateSessionBus.h"
#include "QuickTestSupport.h"

#include "ui/SystemDesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;

// The file manager's side of org.freedesktop.FileManager1: remembers what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Returns a copy taken under the lock, so a test can go on reading it while the bus's service
    // thread adds another call.
    std::vector<QStringList> shownItems() const
    {
        QMutexLocker lock(&mutex_);
        return shown_;
    }

public Q_SLOTS:
    // The slot's name and signature are what a D-Bus caller has to match. Each call adds one
    // entry, so one call with two paths stays distinct from two calls with one path each.
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        QMutexLocker lock(&mutex_);
        shown_.push_back(uris);
    }

private:
    mutable QMutex mutex_;
    std::vector<QStringList> shown_;
};

// Receives what QDesktopServices would hand to the desktop's default applications.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // The handlers are process-wide and find the slot by its name, so a renamed `open` would no
    // longer be reached.
    explicit OpenedUrls(const QStringList& schemes) : schemes_(schemes)
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Without this QDesktopServices would keep handlers that refer to a destroyed object.
    ~OpenedUrls() override
    {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.push_back(url); }

private:
    QStringList schemes_;
};

class SystemDesktopServicesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its bus or
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(files.isValid());
    }

    QString file(const QString& relativePath) const { return files.filePath(relativePath); }

    QTemporaryDir files;
    // The folder fallback opens "file" URLs and the help link is "https"; a scheme left out here
    // would go to the real desktop.
    OpenedUrls opened{{QStringLiteral("file"), QStringLiteral("https")}};
    FakeFileManager fileManager; // before the bus: it must outlive the bus's service thread
    test::PrivateSessionBus bus;
};

TEST_F(SystemDesktopServicesTest, RevealInFileManager_FileManagerOnTheBus_AllPathsInOneShowItemsCall)
{
    ASSERT_TRUE(bus.serve(&fileManager, QStringLiteral("org.freedesktop.FileManager1"),
                          QStringLiteral("/org/freedesktop/FileManager1")));
    SystemDesktopServices services(bus.appConnection());

    services.revealInFileManager({file(QStringLiteral("a b.png")), file(QStringLiteral("sub/c#1.jpg"))});

    ASSERT_TRUE(waitUntil([&] { return !fileManager.shownItems().empty(); }));
    const auto shown = fileManager.shownItems();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (QStringList{QUrl::fromLocalFile(file(QStringLiteral("a b.png"))).toString(QUrl::FullyEncoded),
                           QUrl::fromLocalFile(file(QStringLiteral("sub/c#1.jpg"))).toString(QUrl::FullyEncoded)}));
    // A literal example beside the computed one: the space in "a b.png" must arrive as %20.
    EXPECT_TRUE(shown[0][0].endsWith(QStringLiteral("/a%20b.png"))) << shown[0][0].toStdString();
    // Lets a fallback that is already queued run first, so that the empty list below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.urls.empty()) << "the file manager answered: no folder fallback";
}

TEST_F(SystemDesktopServicesTest, RevealInFileManager_NoFileManager_OpensEachContainingFolderOnce)
{
    struct Case {
        const char* name;
        QDBusConnection connection;
    };
    // A QDBusConnection made from a name nobody connected is a disconnected one, which gives the
    // second case.
    for (const Case& c : {Case{"bus without a file manager", bus.appConnection()},
                          Case{"no bus", QDBusConnection(QStringLiteral("no bus"))}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's list; the first one's two URLs would otherwise satisfy
        // the wait at once.
        opened.urls.clear();
        SystemDesktopServices services(c.connection);

        services.revealInFileManager(
            {file(QStringLiteral("one/a.png")), file(QStringLiteral("one/b.png")), file(QStringLiteral("two/c.png"))});

        // Three files lie in two folders: a.png and b.png share "one", c.png is in "two", so two
        // URLs are due, in the order of the paths.
        ASSERT_TRUE(waitUntil([&] { return opened.urls.size() == 2; }));
        EXPECT_EQ(opened.urls,
                  (std::vector<QUrl>{QUrl::fromLocalFile(file(QStringLiteral("one"))),
                                     QUrl::fromLocalFile(file(QStringLiteral("two")))}));
    }
}

TEST_F(SystemDesktopServicesTest, OpenUrlAndClipboard_ReachTheDesktop)
{
    SystemDesktopServices services(bus.appConnection());

    // The invalid URL and the empty path list must open nothing, which leaves the help link as the
    // one recorded URL.
    services.openUrl(QUrl());
    services.openUrl(QUrl(QStringLiteral("https://example.org/help")));
    services.revealInFileManager({});
    EXPECT_EQ(opened.urls, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/help"))});

    services.copyToClipboard(QStringLiteral("/photos/beach-min.jpg"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/photos/beach-min.jpg"));
}

} // namespace
} // namespace ostrel

#include "SystemDesktopServicesTests.moc"
