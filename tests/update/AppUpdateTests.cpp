/*
 * Runs a whole update with real processes: bundles are built and signed, a local server offers the
 * newer one, and the installed application is left to replace itself. The test process serves the
 * downloads from its own event loop, so waits during the update must keep that loop running. The
 * relaunched application is not a child of the test, so it is recognised by the process listening
 * on its local socket. A temporary root holds bundles, settings, sockets and temporary files,
 * which lets the end of the test check for leftovers.
 */
#include "LocalHttpServer.h"
#include "TestUpdateSettings.h"
#include "UpdateFixtures.h"

#include "update/BundleSignature.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <csignal>

namespace ostrel {
namespace {

using test::LocalHttpServer;

// Has to be lower than the project's version, or the release on offer would not count as newer.
constexpr auto runningVersion = "0.9.0";

// The pid of the process listening on a local socket, or 0.
qint64 listenerOf(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(1000))
        return 0;
    // On a connected local socket the kernel reports the credentials of the process that listens,
    // so no message has to be exchanged.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return 0;
    return credentials.pid;
}

// Two real bundles made by scripts/make-bundle.sh: the installed one, running the application built
// with this test's update settings as version 0.9.0, and a release of the project's version signed
// with a key made by the signing tool, offered by a local server. Everything the application and the
// hand-off start sees private folders of its own.
class ApplicationUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"installed", "release", "tmp", "run", "config", "home"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
        // A runtime folder is expected to be accessible to its owner alone.
        QFile::setPermissions(root.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        keyFile = root.filePath(QStringLiteral("release.key"));
        publicKey = runTool(OSTREL_SIGN_TOOL, {QStringLiteral("keygen"), keyFile}).trimmed();
        // The tool prints the public key as hex: 64 digits for 32 bytes. The private half goes to
        // the key file, which signs the release later.
        ASSERT_EQ(publicKey.size(), 64);
    }

    void TearDown() override
    {
        // The first application is a child and can be killed through its QProcess. The relaunched
        // one has to be found by its socket, and it would outlive the test if it were not killed.
        // This runs after a failed assertion too, so either one may be missing.
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
        if (const qint64 relaunched = listenerOf(socketPath()))
            ::kill(static_cast<pid_t>(relaunched), SIGKILL);
    }

    QByteArray runTool(const char* program, const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program), arguments);
        // Allows ten minutes, as building a bundle can take long. A failure is recorded but does
        // not stop the caller, which then gets whatever output there was.
        EXPECT_TRUE(process.waitForFinished(600000));
        EXPECT_EQ(process.exitCode(), 0) << program << ": " << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    // scripts/make-bundle.sh FOLDER [KEYFILE]; the bundle's path.
    QString makeBundle(const QString& folder, const QStringList& keyFile = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OSTREL_BUILD_DIR"), QStringLiteral(OSTREL_BUILD_DIR));
        // Without a key file the list adds nothing, and the script receives the folder as its one
        // argument.
        runTool(OSTREL_MAKE_BUNDLE_SCRIPT, QStringList{root.filePath(folder)} + keyFile, environment);
        return root.filePath(folder) + QStringLiteral("/Ostrel Compressor.app");
    }

    void replaceExecutable(const QString& bundle, const QString& name, const char* by)
    {
        const QString path = bundle + QStringLiteral("/Contents/bin/") + name;
        // QFile::copy refuses to overwrite, so the old file has to go first.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(by), path));
    }

    QProcessEnvironment appEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(test::updateServerVariable), server.url().toString());
        environment.insert(QString::fromLatin1(test::publicKeyVariable), QString::fromLatin1(publicKey));
        environment.insert(QString::fromLatin1(test::runningVersionVariable), QString::fromLatin1(runningVersion));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        // With a runtime folder of its own the application cannot meet the socket of a copy the
        // user has running. The child processes inherit these folders, which carries them on to
        // the hand-off and the relaunch.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        return environment;
    }

    QString socketPath() const { return root.filePath(QStringLiteral("run/ostrel-compressor.socket")); }

    // Declared first and so destroyed last: the folder is removed after the server and the process
    // object are gone.
    QTemporaryDir root;
    LocalHttpServer server;
    QString keyFile;
    QByteArray publicKey;
    QProcess app;
};

// The running application finds the release, downloads and checks it, starts the hand-off and ends by
// itself; the hand-off then installs the release and starts it.
TEST_F(ApplicationUpdateTest, NewerSignedReleaseIsInstalledAndStartedAfterTheApplicationEndsByItself)
{
    const QString installed = makeBundle(QStringLiteral("installed"));
    // Swapped in before the start: these builds take the server, key and version from the
    // environment set in appEnvironment.
    replaceExecutable(installed, QStringLiteral("ostrel-compressor"), OSTREL_TEST_APP);
    replaceExecutable(installed, QStringLiteral("ostrel-install-update"), OSTREL_TEST_INSTALL_TOOL);
    const QString release = makeBundle(QStringLiteral("release"), {keyFile});
    const QString version = test::readText(release + QStringLiteral("/Contents/VERSION")).trimmed();
    const QString package = root.filePath(QStringLiteral("package.zip"));
    test::writeZip(package, test::zipEntriesOf(release, "Ostrel Compressor.app/"));
    QFile packageFile(package);
    ASSERT_TRUE(packageFile.open(QIODevice::ReadOnly));
    // The package name carries the version, and the list on the server names the same file:
    // version 1.2.0 would give OstrelCompressor-1.2.0.zip.
    const QByteArray name = "OstrelCompressor-" + version.toUtf8() + ".zip";
    server.route("/downloads/README.md", {200, "# Releases\n- " + name + "\n"});
    server.route("/downloads/" + name, {200, packageFile.readAll()});

    app.setProcessEnvironment(appEnvironment());
    app.start(installed + QStringLiteral("/Contents/bin/launch"));
    ASSERT_TRUE(app.waitForStarted());
    // Read while the process runs, because QProcess reports 0 once it has ended.
    const qint64 firstProcess = app.processId();
    // The event loop here serves the release while the application works; nobody closes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, 120000))
        << "the application did not end by itself: " << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    // Shows that the application fetched the package itself and did not end for some other reason.
    EXPECT_TRUE(server.requestedPaths().contains("/downloads/" + name));

    // The hand-off replaces the bundle, removes its files and starts the new version, which listens
    // for later launches.
    qint64 relaunched = 0;
    // Each try connects anew; 0 means that nobody listens yet. The pid is kept for the checks
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (relaunched = listenerOf(socketPath())) != 0; }, 120000));
    EXPECT_NE(relaunched, firstProcess);
    // The link in /proc names the file the process was started from, so this shows that the new
    // process runs from the installed place.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(relaunched)).symLinkTarget(),
              installed + QStringLiteral("/Contents/bin/ostrel-compressor"));
    EXPECT_EQ(test::readText(installed + QStringLiteral("/Contents/VERSION")).trimmed(), version);
    // The result holds a value when verification fails, so an empty one means that the installed
    // files match the release key.
    EXPECT_FALSE(BundleSignature::verifyBundle(installed, QByteArray::fromHex(publicKey)).has_value());
    // Hidden entries are listed too, so that a backup or half-unpacked bundle beside the installed
    // one would be noticed.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("installed")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Ostrel Compressor.app")});
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("tmp"))).isEmpty());
}

} // namespace
} // namespace ostrel
