#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "queue/CompressionOptionsModel.h"
#include "queue/CompressionQueue.h"
#include "queue/PathText.h"
#include "ui/SettingsSidebarViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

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
    // The names are out of alphabetical order, so a queue that sorted them, or took the second
    // call first, would fail the comparison below.
    delegate.openFiles({makeImage(QStringLiteral("c.png")), makeImage(QStringLiteral("a.png"))});
    delegate.openFiles({makeImage(QStringLiteral("b.png"))});
    EXPECT_EQ(delegate.pendingOpenURLs().size(), 3u);
    EXPECT_EQ(queue.itemCount(), 0);

    // Attaching empties the pending list at once, but the items may reach the queue later, hence a
    // wait instead of a direct count.
    delegate.attachQueue(&queue);
    EXPECT_TRUE(delegate.pendingOpenURLs().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 3; }));
    EXPECT_EQ(queuedNames(queue), (std::vector<std::string>{"c.png", "a.png", "b.png"}));

    // Once attached, files go straight to the queue.
    delegate.openFiles({makeImage(QStringLiteral("d.png"))});
    EXPECT_TRUE(delegate.pendingOpenURLs().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 4; }));
}

// The running instance is this test process; later launches are the real application.
class HandOffTest : public OpenFilesTest {
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        ASSERT_TRUE(runtime.isValid());
        // On a fresh socket path nobody else listens, so this object becomes the one that launched
        // processes connect to.
        ASSERT_EQ(instance.start({}), SingleInstance::Role::primary);
    }

    // The file name must match the one the application uses below XDG_RUNTIME_DIR, because
    // launch() passes only the folder to the child.
    QString socketPath() const { return runtime.filePath(QStringLiteral("ostrel-compressor.socket")); }

    // Starts the application with these arguments in the test's folder and waits for it to end,
    // running the event loop meanwhile: the launch waits for our answer.
    void launch(const QStringList& arguments, const QString& program = QStringLiteral(OSTREL_APP_EXECUTABLE))
    {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000))
            << "the launch did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The path a launch in the test's folder makes of a relative one: it works in the real folder.
    QString launchPath(const QString& name) const
    {
        return QDir(QFileInfo(folder.path()).canonicalFilePath()).filePath(name);
    }

    // Every path received so far, in order.
    QStringList received() const
    {
        QStringList paths;
        // One launch can arrive as several signals; joining their lists hides the message
        // boundaries, which spy.count() still shows.
        for (const QList<QVariant>& signal : spy)
            paths += signal.at(0).toStringList();
        return paths;
    }

    // The order of these members matters: socketPath() reads runtime, and spy needs a constructed
    // instance. Destruction runs backwards, so the folder outlives the instance.
    QTemporaryDir runtime;
    SingleInstance instance{socketPath()};
    QSignalSpy spy{&instance, &SingleInstance::pathsReceived};
};

TEST_F(HandOffTest, SecondLaunch_HandsItsPathsToTheRunningInstanceAndEnds)
{
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::pathsReceived, &delegate, &AppDelegate::openFiles);
    delegate.attachQueue(&queue);
    for (const char* name : {"second.png", "first.png", "third.png"})
        makeImage(QString::fromLatin1(name));

    // Paths relative to the launch's own working folder.
    launch({QStringLiteral("second.png"), QStringLiteral("first.png"), QStringLiteral("third.png")});

    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 3; }));
    EXPECT_EQ(queuedNames(queue), (std::vector<std::string>{"second.png", "first.png", "third.png"}));
}

// Names are bytes: one that is not UTF-8 reaches the window from a launch's real command line, and an
// output folder that is not UTF-8 either, as the folder chooser hands it over (a file URL), takes the
// result under both names' bytes.
TEST_F(HandOffTest, NamesThatAreNotUtf8_KeepTheirBytesFromTheCommandLineToTheResult)
{
    namespace fs = std::filesystem;
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::pathsReceived, &delegate, &AppDelegate::openFiles);
    delegate.attachQueue(&queue);
    const fs::path here = QFile::encodeName(folder.path()).toStdString();
    fs::rename(pathFromText(makeImage(QStringLiteral("plain.png"))), here / "caf\xe9 \xff.png");
    const fs::path output = here / "out \xfe";
    fs::create_directory(output);

    // QProcess would pass the name through QString; the shell puts the bytes themselves into argv.
    launch({QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351 \\377.png')\""),
            QStringLiteral(OSTREL_APP_EXECUTABLE)},
           QStringLiteral("/bin/sh"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.itemCount() == 1; }));
    EXPECT_EQ(queue.items()[0].url.filename(), fs::path("caf\xe9 \xff.png"));

    SettingsSidebarViewModel sidebar;
    sidebar.setOptions(queue.options());
    queue.options()->setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    queue.options()->setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    queue.options()->setOutputFormat(CompressionOptionsModel::FormatChoice::Jpeg);
    sidebar.chooseOutputFolder(fileUrl(output));
    EXPECT_EQ(pathFromText(queue.options()->customFolderPath()), output);

    queue.startCompression(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue.items()[0].status.kind() == ItemStatus::Kind::completed; }, 60000));
    EXPECT_TRUE(fs::is_regular_file(output / "caf\xe9 \xff-min.jpg"));
    fs::remove_all(here); // QTemporaryDir cannot name these to remove them
}

TEST_F(HandOffTest, SecondLaunch_MorePathsThanOneMessageHolds_HandsOverEveryPathInOrder)
{
    QStringList arguments;
    QStringList expected;
    // The files are never created, since a launch passes names on without needing them to exist.
    // One message of 4097 paths is refused in a test below, so 5000 need at least two.
    for (int i = 0; i < 5000; ++i) {
        arguments.append(QStringLiteral("photo-%1.png").arg(i));
        expected.append(launchPath(arguments.back()));
    }

    launch(arguments);

    EXPECT_GT(spy.count(), 1);
    EXPECT_EQ(received(), expected);
}

// Takes the size apart from the payload so that a test can claim more bytes than it sends. A claim
// of 10 gives the header 00 00 00 0a.
QByteArray frameClaiming(quint32 payloadSize, const QByteArray& payload)
{
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian(payloadSize, header.data());
    return header + payload;
}

QByteArray frameOf(const QByteArray& payload)
{
    return frameClaiming(static_cast<quint32>(payload.size()), payload);
}

// Puts a zero byte after each path, the last one included. A count of 3 gives three times 8 bytes,
// 24 in all.
QByteArray pathsPayload(int count)
{
    QByteArray payload;
    for (int i = 0; i < count; ++i)
        payload += "/tmp/p" + QByteArray::number(i) + '\0';
    return payload;
}

// QDataStream writes the number of strings first. For one path that is 00 00 00 01, which reads as
// the length of a one-byte frame.
QByteArray earlierVersionMessage(const QStringList& paths)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << paths;
    return message;
}

// Whatever a peer sends that is not a whole, well-formed message is dropped with its connection; the
// running instance stays up and a later launch still hands over.
TEST_F(HandOffTest, MalformedOrOversizeMessage_DroppedWithItsConnection)
{
    // Explicit lengths keep the zero bytes that conversion from a plain literal would cut off. The
    // row with 4097 paths has 43,957 bytes, far below the 1,048,577 claimed in the size row, so it
    // tests the count and not the size.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text", "hello, this is not a hand-off\n"},
        {"list as an earlier version sent it", earlierVersionMessage({QStringLiteral("/tmp/a.png")})},
        {"size beyond the limit", frameClaiming(1024 * 1024 + 1, "/tmp/a.png")},
        {"oversize, sent in full", frameOf(QByteArray(2 * 1024 * 1024, 'a') + '\0')},
        {"path without its end", frameOf("/tmp/a.png")},
        {"empty path", frameOf(QByteArray("/tmp/a.png\0\0", 12))},
        {"too many paths", frameOf(pathsPayload(4097))},
        {"good message, then garbage", frameOf(QByteArray("/tmp/a.png\0", 11)) + "garbage!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spy.clear();
        QLocalSocket peer;
        peer.connectToServer(socketPath());
        ASSERT_TRUE(peer.waitForConnected(10000));
        peer.write(c.bytes);
        // Nothing on this side closes the connection, so the unconnected state means that the
        // instance dropped it. Both ends live in this process, and the wait runs the event loop
        // they share.
        ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 60000))
            << "the connection was kept";
        // True just for the last row, whose first frame is whole and gets delivered before the
        // garbage ends the connection. The empty-path row already differs in its length, 12
        // instead of 11.
        const bool wellFormedStart = c.bytes.startsWith(frameOf(QByteArray("/tmp/a.png\0", 11)));
        EXPECT_EQ(received(), wellFormedStart ? QStringList{QStringLiteral("/tmp/a.png")} : QStringList());
    }

    spy.clear();
    launch({QStringLiteral("later.png")});
    EXPECT_EQ(received(), QStringList{launchPath(QStringLiteral("later.png"))});
}

// A message is taken only when it is whole; meanwhile other launches hand over as usual.
TEST_F(HandOffTest, MessageArrivingSlowly_TakenWhenWholeWhileOtherLaunchesHandOver)
{
    const QByteArray message = frameOf(pathsPayload(3));
    QLocalSocket slowPeer;
    slowPeer.connectToServer(socketPath());
    ASSERT_TRUE(slowPeer.waitForConnected(10000));
    // The frame has 28 bytes. The first cut falls inside the 4-byte header, the second 3 bytes
    // into the first path, which leaves 21 bytes to come.
    for (const QByteArray& part : {message.left(2), message.mid(2, 5)}) {
        slowPeer.write(part);
        ASSERT_TRUE(slowPeer.waitForBytesWritten(10000));
    }

    launch({QStringLiteral("meanwhile.png")});
    EXPECT_EQ(received(), QStringList{launchPath(QStringLiteral("meanwhile.png"))});

    slowPeer.write(message.mid(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return slowPeer.bytesAvailable() > 0; }, 60000)) << "no answer";
    EXPECT_EQ(slowPeer.readAll(), QByteArray(1, '\1'));
    EXPECT_EQ(received(), (QStringList{launchPath(QStringLiteral("meanwhile.png")), QStringLiteral("/tmp/p0"),
                                       QStringLiteral("/tmp/p1"), QStringLiteral("/tmp/p2")}));
}

// A running instance that is stuck keeps its socket: the new launch must not take it over.
TEST(SingleInstanceTest, RunningInstanceDoesNotAnswer_LaunchFailsAndLeavesItsSocket)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socketPath = runtime.filePath(QStringLiteral("ostrel-compressor.socket"));
    // The kernel completes connections to a listening socket by itself, so the launch can connect,
    // but nothing here replies to it.
    QLocalServer stuck;
    ASSERT_TRUE(stuck.listen(socketPath));

    SingleInstance launch(socketPath);
    EXPECT_EQ(launch.start({QStringLiteral("/tmp/a.png")}), SingleInstance::Role::failed);

    // A second client can connect only while the socket file is in place and its owner still
    // listens.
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
    // Strictly less, so that at least one byte of the zeroed address remains as the terminator.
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
