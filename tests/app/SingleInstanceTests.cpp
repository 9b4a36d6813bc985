#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "queue/CompressionQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ostrel {
namespace {

std::vector<std::string> queuedNames(const CompressionQueue& queue)
{
    std::vector<std::string> names;
    for (const CompressionItem& item : queue.items())
        names.push_back(item.url.filename().string());
    return names;
}

class OpenFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString makeImage(const QString& name) const
    {
        const QString path = folder.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QTemporaryDir folder;
    CompressionQueue queue;
};

TEST_F(OpenFilesTest, Delegate_FilesBeforeTheWindow_QueuedInOrderOnceAttached)
{
    AppDelegate delegate;
    delegate.openFiles({makeImage(QStringLiteral("c.png")), makeImage(QStringLiteral("a.png"))});
    delegate.openFiles({makeImage(QStringLiteral("b.png"))});
    EXPECT_EQ(delegate.pendingOpenURLs().size(), 3u);
    EXPECT_EQ(queue.itemCount(), 0);

    delegate.attachQueue(&queue);
    EXPECT_TRUE(delegate.pendingOpenURLs().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 3; }));
    EXPECT_EQ(queuedNames(queue), (std::vector<std::string>{"c.png", "a.png", "b.png"}));

    // Once attached, files go straight to the queue.
    delegate.openFiles({makeImage(QStringLiteral("d.png"))});
    EXPECT_TRUE(delegate.pendingOpenURLs().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 4; }));
}

// The running instance is this test process; the second launch is the real application, started
// with paths relative to its own working folder.
TEST_F(OpenFilesTest, SecondLaunch_HandsItsPathsToTheRunningInstanceAndEnds)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    SingleInstance instance(runtime.filePath(QStringLiteral("ostrel-compressor.socket")));
    ASSERT_EQ(instance.start({}), SingleInstance::Role::primary);
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::pathsReceived, &delegate, &AppDelegate::openFiles);
    delegate.attachQueue(&queue);

    for (const char* name : {"second.png", "first.png", "third.png"})
        makeImage(QString::fromLatin1(name));
    QProcess launch;
    launch.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    launch.setProcessEnvironment(environment);
    launch.start(QStringLiteral(OSTREL_APP_EXECUTABLE),
                 {QStringLiteral("second.png"), QStringLiteral("first.png"), QStringLiteral("third.png")});

    // The launch waits for our answer, so the event loop must run meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch.state() == QProcess::NotRunning; }, 60000))
        << "the second launch did not end";
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 3; }));
    EXPECT_EQ(queuedNames(queue), (std::vector<std::string>{"second.png", "first.png", "third.png"}));
}

// A running instance that is stuck keeps its socket: the new launch must not take it over.
TEST(SingleInstanceTest, RunningInstanceDoesNotAnswer_LaunchFailsAndLeavesItsSocket)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socketPath = runtime.filePath(QStringLiteral("ostrel-compressor.socket"));
    QLocalServer stuck;
    ASSERT_TRUE(stuck.listen(socketPath));

    SingleInstance launch(socketPath);
    EXPECT_EQ(launch.start({QStringLiteral("/tmp/a.png")}), SingleInstance::Role::failed);

    QLocalSocket probe;
    probe.connectToServer(socketPath);
    EXPECT_TRUE(probe.waitForConnected(1000)) << "the running instance lost its socket";
}

TEST(SingleInstanceTest, SocketLeftByAnInstanceThatDied_NextLaunchListens)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socketPath = runtime.filePath(QStringLiteral("ostrel-compressor.socket"));
    // A bound socket file that nobody listens on any more, as a crash leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(socketPath));

    SingleInstance launch(socketPath);
    EXPECT_EQ(launch.start({}), SingleInstance::Role::primary);
}

} // namespace
} // namespace ostrel
