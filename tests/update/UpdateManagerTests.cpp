#include "LocalHttpServer.h"
#include "TemporaryFolderOverride.h"
#include "UpdateFixtures.h"

#include "update/BundleSignature.h"
#include "model/CompressionItem.h"
#include "update/UpdateManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::LocalHttpServer;
using Response = LocalHttpServer::Response;

// The release document below the first base address, "/a". No test routes one below "/b", the
// second address.
const char* readme = "/a/downloads/README.md";

// A manager against a local server, with the desktop hooks recorded and a temporary folder of its own.
class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipped versions are kept in QSettings, so one left by an earlier test would silence a
        // later check.
        QSettings().clear();
        ASSERT_TRUE(root.isValid());
        makeManager(configuration());
    }

    UpdateConfiguration configuration() const
    {
        UpdateConfiguration c;
        c.serverBaseURLs = {server.url(QStringLiteral("/a")), server.url(QStringLiteral("/b"))};
        c.currentVersion = QStringLiteral("1.3.5");
        // Short limits let the tests with a silent server finish quickly. A test that needs other
        // limits changes its copy of this configuration and calls makeManager again.
        c.requestIdleTimeout = std::chrono::milliseconds(300);
        c.requestTotalTimeout = std::chrono::milliseconds(2000);
        // A portable bundle, the installation that updates itself.
        c.installTarget = root.filePath(QStringLiteral("installed/Ostrel Compressor.app"));
        return c;
    }

    // Replaces the manager, which also ends the old one's connections. The recorded states and
    // counters are not reset, so a test that calls this halfway still has the earlier entries in
    // them.
    void makeManager(UpdateConfiguration c)
    {
        manager = std::make_unique<UpdateManager>(std::move(c), UpdateManager::DesktopHooks{
            [this](const QUrl& url) { openedUrls.append(url); },
            [this] { ++quitRequests; }});
        // The signal is used without a value: the state is read from the manager at the moment of
        // the signal, so `states` keeps the full sequence, including states that pass too quickly
        // for waitForState to catch.
        QObject::connect(manager.get(), &UpdateManager::stateChanged, [this] { states.append(manager->state()); });
        QObject::connect(manager.get(), &UpdateManager::windowShowRequested, [this] { ++windowShows; });
        QObject::connect(manager.get(), &UpdateManager::windowCloseRequested, [this] { ++windowCloses; });
    }

    void offer(const QByteArray& document) { server.route(readme, {200, document}); }

    bool waitForState(UpdateState::Kind kind)
    {
        // qWaitFor keeps the event loop running, which the manager's network replies and timers
        // need. It returns as soon as the condition holds, so the 30 seconds are spent only when a
        // test fails.
        return QTest::qWaitFor([&] { return manager->state().kind == kind; }, 30000);
    }

    bool waitForCheckToEnd()
    {
        // Silent checks may end without any change of state, so their end is read from
        // isChecking() and not from a state.
        return QTest::qWaitFor([&] { return !manager->isChecking(); }, 30000);
    }

    void downloadFrom(const QByteArray& path, Response response)
    {
        server.route(path, std::move(response));
        // Starts the download directly, without a check before it. The offered version is fixed at
        // 1.5.0, newer than the running 1.3.5.
        manager->startAutoUpdate(QStringLiteral("1.5.0"), server.url(QString::fromUtf8(path)));
    }

    // An installed bundle (1.3.5, as the running version), and a manager that installs over it for a
    // stand-in of the running application, with the install command checking with `keys`.
    QString prepareInstallation(const UpdateConfiguration& base)
    {
        QDir(root.path()).mkpath(QStringLiteral("installed"));
        const QString target = test::makeBundle(root.filePath(QStringLiteral("installed")), QStringLiteral("1.3.5"), marker());
        // A long sleep plays the running application. Its process id goes into the configuration,
        // so the hand-off waits for this process and not for the test itself.
        standIn.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        EXPECT_TRUE(standIn.waitForStarted());
        UpdateConfiguration c = base;
        c.publicKey = keys.publicKey;
        c.installTarget = target;
        c.processId = standIn.processId();
        c.installTool = QStringLiteral(OSTREL_INSTALL_TOOL);
        // The environment has to be set before the hand-off starts the install command, because a
        // child process receives the environment as it is at its start.
        test::useTestUpdateSettings(keys.publicKey, c.currentVersion, c.installTarget);
        makeManager(c);
        return target;
    }

    void TearDown() override
    {
        standIn.kill();
        standIn.waitForFinished();
    }

    QString marker() const { return root.filePath(QStringLiteral("launched")); }

    QStringList tempContents() const { return temporary.contents(); }

    LocalHttpServer server;
    // `root` is declared before `temporary`, so its folder is made before TMPDIR is redirected.
    // The bundles and packages in it therefore do not show up in tempContents().
    QTemporaryDir root;
    test::TemporaryFolderOverride temporary;
    BundleSignature::KeyPair keys = BundleSignature::generateKeyPair();
    QProcess standIn;
    std::unique_ptr<UpdateManager> manager;
    QList<UpdateState> states;
    QList<QUrl> openedUrls;
    int quitRequests = 0;
    int windowShows = 0;
    int windowCloses = 0;
};

TEST_F(UpdateManagerTest, VisibleCheckShowsCheckingForHalfASecondThenUpToDate)
{
    offer("Nothing new here.");
    QElapsedTimer clock;
    clock.start();
    manager->checkForUpdates(true);
    // The checking state and the first request to show the window come from within the call,
    // before the event loop has run.
    EXPECT_EQ(manager->state(), UpdateState::checking());
    EXPECT_TRUE(manager->showModal());
    EXPECT_EQ(windowShows, 1);

    ASSERT_TRUE(waitForState(UpdateState::Kind::upToDate));
    // The server answers at once; the checking view still stays up for the minimum time.
    EXPECT_GE(clock.elapsed(), 500);
    // One request came with the start of the check and one with its result. The two recorded
    // states are likewise checking and up to date.
    EXPECT_EQ(windowShows, 2);
    EXPECT_EQ(states.size(), 2);
}

TEST_F(UpdateManagerTest, VisibleCheckShowsTheReleaseAndSkippingRemembersIt)
{
    offer("- OstrelCompressor-1.5.0.zip");
    manager->checkForUpdates(true);
    ASSERT_TRUE(waitForState(UpdateState::Kind::available));
    EXPECT_EQ(manager->state().update.version, QStringLiteral("1.5.0"));
    // The document names just the file; the link is that name below "/downloads/" of the base
    // address that answered.
    EXPECT_EQ(manager->availableDownloadURL(), server.url(QStringLiteral("/a/downloads/OstrelCompressor-1.5.0.zip")));

    manager->skipVersion(manager->availableVersion());
    EXPECT_EQ(QSettings().value(QStringLiteral("ignoredUpdateVersion")).toString(), QStringLiteral("1.5.0"));
    EXPECT_EQ(manager->state(), UpdateState::idle());
    EXPECT_FALSE(manager->showModal());
    EXPECT_EQ(windowCloses, 1);
}

// One silent check: `skipped` is the version remembered beforehand, `offered` the text of the
// release document, and `shown` whether the window has to appear.
struct SilentCase {
    const char* name;
    const char* skipped;
    const char* offered;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name. Without it, a
// failure would show the struct as raw bytes.
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class SilentCheckTest : public UpdateManagerTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentCheckTest, ShowsOnlyAReleaseTheUserDidNotSkip)
{
    QSettings().setValue(QStringLiteral("ignoredUpdateVersion"), QString::fromUtf8(GetParam().skipped));
    offer(GetParam().offered);
    manager->checkForUpdates(false);
    // A silent check must not show the window at its start; whether it does so later depends on
    // the result.
    EXPECT_EQ(windowShows, 0);
    ASSERT_TRUE(waitForCheckToEnd());
    EXPECT_EQ(windowShows, GetParam().shown ? 1 : 0);
    EXPECT_EQ(manager->state().kind, GetParam().shown ? UpdateState::Kind::available : UpdateState::Kind::idle);
}

// "NothingNewer" offers exactly the running 1.3.5, so an equal version does not count as an
// update. "NewerThanSkipped" shows that skipping 1.4.0 does not hide 1.5.0.
INSTANTIATE_TEST_SUITE_P(Releases, SilentCheckTest, ::testing::Values(
    SilentCase{"SkippedVersion", "1.5.0", "OstrelCompressor-1.5.0.zip", false},
    SilentCase{"NewerThanSkipped", "1.4.0", "OstrelCompressor-1.5.0.zip", true},
    SilentCase{"NothingNewer", "", "OstrelCompressor-1.3.5.zip", false},
    SilentCase{"NoServerAnswers", "", "", false}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateManagerTest, VisibleCheckOfTheSkippedVersionStillShowsIt)
{
    QSettings().setValue(QStringLiteral("ignoredUpdateVersion"), QStringLiteral("1.5.0"));
    offer("OstrelCompressor-1.5.0.zip");
    manager->checkForUpdates(true);
    ASSERT_TRUE(waitForState(UpdateState::Kind::available));
}

TEST_F(UpdateManagerTest, CheckFromTheMenuDuringTheLaunchCheckDoesNothing)
{
    // The response never arrives, so the first check is certain to be still running when the
    // second one is asked for. It ends by the request's time limit.
    server.route(readme, {200, {}, {}, Response::Delivery::never});
    manager->checkForUpdates(false);
    manager->checkForUpdates(true);
    EXPECT_EQ(manager->state(), UpdateState::idle());
    EXPECT_EQ(windowShows, 0);
    ASSERT_TRUE(waitForCheckToEnd());
    EXPECT_EQ(windowShows, 0);
    // Neither the ignored visible check nor the failure of the silent one may leave a state
    // behind.
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(UpdateManagerTest, VisibleCheckWithoutAnAnswerFails)
{
    manager->checkForUpdates(true);
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QStringLiteral("Could not connect to update server."));

    // The second half uses a port where nothing listens. There the message is the network error's
    // own text, while the first half expects the general one.
    UpdateConfiguration refused = configuration();
    refused.serverBaseURLs = {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(test::closedPort()))};
    makeManager(refused);
    manager->checkForUpdates(true);
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QStringLiteral("Connection refused"));
}

TEST_F(UpdateManagerTest, OpenDownloadHandsTheLinkToTheBrowserAndCloses)
{
    // The host is not one of the configured update servers. That is accepted here, because the
    // manager only passes the link on to the browser and fetches nothing.
    const QUrl link(QStringLiteral("https://host.test/downloads/OstrelCompressor-1.5.0.zip"));
    manager->openDownload(QStringLiteral("1.5.0"), link);
    EXPECT_EQ(openedUrls, QList<QUrl>{link});
    EXPECT_EQ(windowCloses, 1);
    EXPECT_EQ(manager->state(), UpdateState::idle());
}

TEST_F(UpdateManagerTest, DownloadWithoutALengthShowsNoTotalAndAnErrorPageIsNoPackage)
{
    // The error page is downloaded like any other body, and the failure comes only when no bundle
    // is found in it. Without a length the total stays "..." and the progress stays 0.
    downloadFrom("/files/OstrelCompressor-1.5.0.zip", {404, QByteArray(200000, 'x'), {}, Response::Delivery::withoutLength});
    EXPECT_EQ(manager->state(), UpdateState::downloading(0, QStringLiteral("..."), QStringLiteral("0 B")));
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QStringLiteral("Ostrel Compressor.app was not found in the downloaded archive."));
    const qsizetype installing = states.indexOf(UpdateState::installing());
    // At least two states must come before installing: the initial one with "0 B" and one or more
    // that report received bytes. Otherwise the loop below would prove little.
    ASSERT_GE(installing, 2);
    for (const UpdateState& state : states.first(installing)) {
        EXPECT_EQ(state.totalBytes, QStringLiteral("..."));
        EXPECT_EQ(state.progress, 0);
    }
    EXPECT_EQ(states.at(installing - 1).receivedBytes, QString::fromStdString(CompressionItem::formatBytes(200000)));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

TEST_F(UpdateManagerTest, TruncatedDownloadFailsWithTheTransferError)
{
    downloadFrom("/files/OstrelCompressor-1.5.0.zip", {200, QByteArray(5000, 'x'), {}, Response::Delivery::truncated});
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    // Only the prefix is compared, since the rest is the text of the underlying transfer error.
    EXPECT_TRUE(manager->failureMessage().startsWith(QStringLiteral("Download error: "))) << manager->failureMessage().toStdString();
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

TEST_F(UpdateManagerTest, DismissingDuringTheDownloadCancelsItSilently)
{
    downloadFrom("/files/OstrelCompressor-1.5.0.zip", {200, QByteArray(400000, 'x'), {}, Response::Delivery::partial});
    // Waiting for progress makes sure that the download is really under way, with some bytes
    // received, before it is dismissed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state().progress > 0; }, 30000));
    EXPECT_EQ(manager->totalBytes(), QString::fromStdString(CompressionItem::formatBytes(400000)));
    manager->dismiss();
    EXPECT_EQ(manager->state(), UpdateState::idle());
    EXPECT_FALSE(manager->showModal());
    // There is no wait between dismiss() and this line, so the partial download has to be removed
    // within that call.
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

// The whole road: a visible check finds a signed release, the download installs it, the application
// is asked to end, and once it has exited the new bundle is in place and started.
TEST_F(UpdateManagerTest, SignedReleaseIsDownloadedInstalledAndStarted)
{
    const QString target = prepareInstallation(configuration());
    // Release links often redirect to where the file really is.
    server.route("/a/downloads/OstrelCompressor-1.5.0.zip", {302, {}, {{"Location", "/files/release-7"}}});
    server.route("/files/release-7", {200, test::signedReleasePackage(root.filePath(QStringLiteral("release")),
                                                                      test::releaseOf(QStringLiteral("1.5.0")), marker(), keys.secretKey)});
    offer("- OstrelCompressor-1.5.0.zip\n");

    manager->checkForUpdates(true);
    ASSERT_TRUE(waitForState(UpdateState::Kind::available));
    manager->startAutoUpdate(manager->availableVersion(), manager->availableDownloadURL());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitRequests == 1; }, 30000)) << manager->failureMessage().toStdString();
    EXPECT_EQ(manager->state(), UpdateState::installing());
    // Looks for a download state that reached exactly 1.0 with a known total. An unknown total is
    // "...", which the test for a leading dot excludes.
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const UpdateState& s) {
        return s.kind == UpdateState::Kind::downloading && s.progress == 1.0 && !s.totalBytes.startsWith(u'.');
    }));

    standIn.kill();
    standIn.waitForFinished();
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    // The marker was written by the started bundle from its own VERSION file, so this proves which
    // version was launched, while the next line proves which one lies at the target.
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.5.0"));
    EXPECT_EQ(test::readText(target + QStringLiteral("/Contents/VERSION")).trimmed(), QStringLiteral("1.5.0"));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

// `product` and `signedVersion` form the identity inside the signed package. `advertised` is what
// the manager is told to expect, and `message` is the full failure text.
struct SignedReleaseCase {
    const char* name;
    const char* product;
    const char* signedVersion;  // also in the package's name, as the document advertises it
    const char* advertised;
    const char* message;
};

void PrintTo(const SignedReleaseCase& c, std::ostream* os) { *os << c.name; }

class RefusedReleaseTest : public UpdateManagerTest, public ::testing::WithParamInterface<SignedReleaseCase> {};

// Validly signed with the publisher's key, and still not what may replace the running 1.3.5.
TEST_P(RefusedReleaseTest, FailsWithItsReasonAndLeavesTheInstallationAlone)
{
    const SignedReleaseCase& c = GetParam();
    const QString target = prepareInstallation(configuration());
    // The path carries the advertised version, whatever the package holds: in
    // "OlderAdvertisedAsNewer" the link says 1.5.0 and the signed bundle 1.2.0.
    const QByteArray path = "/a/downloads/OstrelCompressor-" + QByteArray(c.advertised) + ".zip";
    server.route(path, {200, test::signedReleasePackage(root.filePath(QStringLiteral("release")), {c.product, c.signedVersion},
                                                        marker(), keys.secretKey)});
    manager->startAutoUpdate(QString::fromUtf8(c.advertised), server.url(QString::fromUtf8(path)));
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QString::fromUtf8(c.message));
    // The refusal has to come before the application is asked to quit, so that the user keeps a
    // running program.
    EXPECT_EQ(quitRequests, 0);
    EXPECT_EQ(test::readText(target + QStringLiteral("/Contents/VERSION")).trimmed(), QStringLiteral("1.3.5"));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

// "OlderAdvertisedAsNewer" breaks two rules, as 1.2.0 is neither newer than 1.3.5 nor the
// advertised 1.5.0; the expected message fixes which one is reported. The last two cases break one
// rule each: the product differs at a matching 1.5.0, or a newer 1.6.0 is not the version
// advertised.
INSTANTIATE_TEST_SUITE_P(Releases, RefusedReleaseTest, ::testing::Values(
    SignedReleaseCase{"Older", "example.ostrel.Compressor", "1.2.0", "1.2.0",
                      "Auto-update failed: the download is version 1.2.0, which is not newer than this version (1.3.5)."},
    SignedReleaseCase{"Equal", "example.ostrel.Compressor", "1.3.5", "1.3.5",
                      "Auto-update failed: the download is version 1.3.5, which is not newer than this version (1.3.5)."},
    SignedReleaseCase{"OlderAdvertisedAsNewer", "example.ostrel.Compressor", "1.2.0", "1.5.0",
                      "Auto-update failed: the download is version 1.2.0, which is not newer than this version (1.3.5)."},
    SignedReleaseCase{"AnotherProduct", "example.ostrel.Viewer", "1.5.0", "1.5.0",
                      "Auto-update failed: the download is another product (\"example.ostrel.Viewer\"), not Ostrel Compressor."},
    SignedReleaseCase{"NotTheAdvertisedVersion", "example.ostrel.Compressor", "1.6.0", "1.5.0",
                      "Auto-update failed: the download is version 1.6.0, not the advertised version 1.5.0."}),
    [](const ::testing::TestParamInfo<SignedReleaseCase>& info) { return std::string(info.param.name); });

struct RefusedDownloadCase {
    const char* name;
    Response response;
    const char* message;
};

void PrintTo(const RefusedDownloadCase& c, std::ostream* os) { *os << c.name; }

class RefusedDownloadTest : public UpdateManagerTest, public ::testing::WithParamInterface<RefusedDownloadCase> {};

// With a 100 KB limit and a short stall time.
TEST_P(RefusedDownloadTest, FailsWithItsReasonAndLeavesNothing)
{
    UpdateConfiguration c = configuration();
    // The limit counts in thousands: 100 * 1000 bytes is the "100 KB" of the message.
    c.limits.downloadBytes = 100 * 1000;
    c.downloadStallTimeout = std::chrono::milliseconds(300);
    makeManager(c);
    downloadFrom("/files/OstrelCompressor-1.5.0.zip", GetParam().response);
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

// The first case announces 100001 bytes, one over the limit. The second announces no length, so
// its 300000 bytes can be noticed only while they arrive. The stalled body of 50000 bytes is below
// the limit, which leaves the stall as the only reason to fail.
INSTANTIATE_TEST_SUITE_P(Downloads, RefusedDownloadTest, ::testing::Values(
    RefusedDownloadCase{"AnnouncedTooLarge", {200, QByteArray(100 * 1000 + 1, 'x')},
                        "Download error: The download is larger than 100 KB."},
    RefusedDownloadCase{"TooLargeWithoutALength", {200, QByteArray(300 * 1000, 'x'), {}, Response::Delivery::withoutLength},
                        "Download error: The download is larger than 100 KB."},
    RefusedDownloadCase{"Stalled", {200, QByteArray(50 * 1000, 'x'), {}, Response::Delivery::partial},
                        "Download error: The download stalled."},
    RefusedDownloadCase{"RedirectedToAnotherServer", {302, {}, {{"Location", "http://localhost:1/OstrelCompressor-1.5.0.zip"}}},
                        "Download error: The server redirected the request away from the update servers."}),
    [](const ::testing::TestParamInfo<RefusedDownloadCase>& info) { return std::string(info.param.name); });

// A server that keeps sending a byte now and then never stalls the download; the time limit ends it.
TEST_F(UpdateManagerTest, DownloadRunningPastItsTimeLimitFailsAndLeavesNothing)
{
    UpdateConfiguration c = configuration();
    c.limits.downloadTime = std::chrono::seconds(2);
    // At 60 seconds the stall limit lies beyond the 30 seconds waitForState allows, so only the
    // 2-second limit can make this test pass.
    c.downloadStallTimeout = std::chrono::seconds(60);
    makeManager(c);
    downloadFrom("/files/OstrelCompressor-1.5.0.zip", {200, QByteArray(1000, 'x'), {}, Response::Delivery::trickle});
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QStringLiteral("Download error: The download did not finish within 2 seconds."));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

TEST_F(UpdateManagerTest, DownloadLinkOffTheUpdateServersIsNotFetched)
{
    // The link must be refused before any request: the message speaks of the link itself, not of a
    // failed connection to that host.
    manager->startAutoUpdate(QStringLiteral("1.5.0"), QUrl(QStringLiteral("https://elsewhere.test/OstrelCompressor-1.5.0.zip")));
    ASSERT_TRUE(waitForState(UpdateState::Kind::failed));
    EXPECT_EQ(manager->failureMessage(), QStringLiteral("Download error: The download link is not on the update servers."));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

} // namespace
} // namespace ostrel
