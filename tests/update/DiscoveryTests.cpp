/*
 * Runs discovery passes against a local HTTP server and checks the release found, the paths
 * requested and the transport error kept. A test first sets the routes, then calls run, which
 * starts a pass and turns the event loop until it reports, and then reads the outcome and the
 * server's request log. Candidates are tried one after another, the READMEs of the bases before
 * their folder listings, and the first acceptable answer ends the pass. The two tests at the end
 * check the configuration's own URL and path rules without a server.
 */
#include "LocalHttpServer.h"

#include "update/DiscoveryPass.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::LocalHttpServer;
using Response = LocalHttpServer::Response;

// Two "hosts" on one local server: /a (primary) and /b (secondary).
class DiscoveryTest : public ::testing::Test {
protected:
    // Without bases the two local "hosts" are used. Releases are compared with version 1.3.5, and
    // the short timeouts let a test with a silent server finish quickly.
    UpdateConfiguration configuration(QList<QUrl> bases = {}) const
    {
        UpdateConfiguration c;
        c.serverBaseURLs = bases.isEmpty() ? QList<QUrl>{server.url(QStringLiteral("/a")), server.url(QStringLiteral("/b"))} : bases;
        c.currentVersion = QStringLiteral("1.3.5");
        c.requestIdleTimeout = std::chrono::milliseconds(300);
        c.requestTotalTimeout = std::chrono::milliseconds(2000);
        return c;
    }

    DiscoveryOutcome run(const UpdateConfiguration& c)
    {
        DiscoveryPass pass(c);
        std::optional<DiscoveryOutcome> outcome;
        // The connection is made before start(), so a result reported immediately would not be
        // missed.
        QObject::connect(&pass, &DiscoveryPass::finished, [&](const DiscoveryOutcome& o) { outcome = o; });
        pass.start();
        // The limit is far above what a pass needs: four candidates at 2 seconds each come to 8
        // seconds. If it does expire, the failure is recorded and an empty outcome is returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
        return outcome.value_or(DiscoveryOutcome{});
    }

    // No update gives an empty string, so a comparison with an expected link fails without
    // dereferencing an empty optional.
    QString link(const std::optional<UpdateInfo>& update) const
    {
        return update ? update->downloadURL.toString() : QString();
    }

    LocalHttpServer server;
};

TEST_F(DiscoveryTest, SecondReadmeAnswersWhenTheFirstIsMissing)
{
    server.route("/b/downloads/README.md", {200, "# Releases\n- OstrelCompressor-1.5.0.zip\n"});
    const DiscoveryOutcome outcome = run(configuration());
    ASSERT_TRUE(outcome.update.has_value());
    EXPECT_EQ(outcome.update->version, QStringLiteral("1.5.0"));
    // The README gives just a file name, which is resolved against the folder of the README that
    // answered, here /b.
    EXPECT_EQ(link(outcome.update), server.url(QStringLiteral("/b/downloads/OstrelCompressor-1.5.0.zip")).toString());
    EXPECT_EQ(server.requestedPaths(), (QList<QByteArray>{"/a/downloads/README.md", "/b/downloads/README.md"}));
}

TEST_F(DiscoveryTest, FirstAcceptableAnswerDecidesEvenWithoutANewerRelease)
{
    // 1.3.5 is the running version, so this answer is acceptable but offers nothing newer. The
    // 9.0.0 on the second host would show up as an update if the pass went on.
    server.route("/a/downloads/README.md", {200, "OstrelCompressor-1.3.5.zip\n"});
    server.route("/b/downloads/README.md", {200, "OstrelCompressor-9.0.0.zip\n"});
    const DiscoveryOutcome outcome = run(configuration());
    EXPECT_FALSE(outcome.update.has_value());
    EXPECT_TRUE(outcome.anyCandidateAnswered);
    EXPECT_EQ(server.requestedPaths(), QList<QByteArray>{"/a/downloads/README.md"});
}

TEST_F(DiscoveryTest, FolderListingLinksResolveAgainstTheListing)
{
    server.route("/a/downloads/", {200, "<a href=\"OstrelCompressor-1.6.0.zip\">OstrelCompressor-1.6.0.zip</a>"});
    const DiscoveryOutcome outcome = run(configuration());
    EXPECT_EQ(link(outcome.update), server.url(QStringLiteral("/a/downloads/OstrelCompressor-1.6.0.zip")).toString());
    // Both READMEs come before the first listing. That listing answers, so /b/downloads/ is not
    // requested.
    EXPECT_EQ(server.requestedPaths(),
              (QList<QByteArray>{"/a/downloads/README.md", "/b/downloads/README.md", "/a/downloads/"}));
}

TEST_F(DiscoveryTest, BodyThatIsNotUtf8IsSkipped)
{
    // The bytes 0xFF and 0xFE can't occur in UTF-8. The readable 9.0.0 after them would win if the
    // body were decoded leniently. The space also ends the hex escape.
    server.route("/a/downloads/README.md", {200, "\xff\xfe OstrelCompressor-9.0.0.zip"});
    server.route("/b/downloads/README.md", {200, "OstrelCompressor-1.5.0.zip"});
    EXPECT_EQ(run(configuration()).update->version, QStringLiteral("1.5.0"));
}

TEST_F(DiscoveryTest, RedirectIsFollowedAndLinksStayRelativeToTheCandidate)
{
    server.route("/a/downloads/README.md", {302, {}, {{"Location", "/moved/notes.md"}}});
    server.route("/moved/notes.md", {200, "- OstrelCompressor-1.5.0.zip"});
    // The link is built from the address first asked for. Resolved against the redirect's target,
    // it would lie under /moved/.
    EXPECT_EQ(link(run(configuration()).update), server.url(QStringLiteral("/a/downloads/OstrelCompressor-1.5.0.zip")).toString());
}

TEST_F(DiscoveryTest, RedirectAwayFromTheUpdateServersIsNotFollowed)
{
    // Another port is another server, though on the same machine.
    LocalHttpServer elsewhere;
    elsewhere.route("/notes.md", {200, "- OstrelCompressor-9.0.0.zip"});
    server.route("/a/downloads/README.md", {302, {}, {{"Location", elsewhere.url(QStringLiteral("/notes.md")).toEncoded()}}});
    server.route("/b/downloads/README.md", {200, "- OstrelCompressor-1.5.0.zip"});
    const DiscoveryOutcome outcome = run(configuration());
    EXPECT_EQ(outcome.update->version, QStringLiteral("1.5.0"));
    EXPECT_EQ(outcome.lastTransportError, QStringLiteral("The server redirected the request away from the update servers."));
    // The outcome alone would not show whether the other server was contacted; its empty request
    // log does.
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(DiscoveryTest, DocumentOverTheLimitIsNotReadAndTheNextCandidateIsTried)
{
    UpdateConfiguration c = configuration();
    c.limits.documentBytes = 1000;
    // With a declared length the size is known from the header; without one it shows as the bytes
    // arrive. The limit has to hold in both cases.
    for (const LocalHttpServer::Response::Delivery delivery : {Response::Delivery::whole, Response::Delivery::withoutLength}) {
        // The body is 300,027 bytes against a limit of 1000. The release name stands at its start,
        // so reading just the allowed part and using it would wrongly yield 9.0.0.
        server.route("/a/downloads/README.md", {200, "OstrelCompressor-9.0.0.zip " + QByteArray(300 * 1000, 'x'), {}, delivery});
        server.route("/b/downloads/README.md", {200, "OstrelCompressor-1.5.0.zip"});
        const DiscoveryOutcome outcome = run(c);
        EXPECT_EQ(outcome.update->version, QStringLiteral("1.5.0"));
        EXPECT_EQ(outcome.lastTransportError, QStringLiteral("The update document is larger than 1 KB."));
    }
}

TEST_F(DiscoveryTest, SlowAnswerTimesOutAndTheNextCandidateIsTried)
{
    // The server doesn't answer this request, so the idle timeout of 300 ms ends it, well before
    // the total of 2000 ms.
    server.route("/a/downloads/README.md", {200, {}, {}, Response::Delivery::never});
    server.route("/b/downloads/README.md", {200, "OstrelCompressor-1.5.0.zip"});
    const DiscoveryOutcome outcome = run(configuration());
    EXPECT_EQ(outcome.update->version, QStringLiteral("1.5.0"));
    EXPECT_EQ(outcome.lastTransportError, QStringLiteral("The request timed out."));
}

TEST_F(DiscoveryTest, WholeRequestTimeoutEndsARequestEvenWhenTheIdleOneWouldNot)
{
    server.route("/a/downloads/README.md", {200, {}, {}, Response::Delivery::never});
    server.route("/b/downloads/README.md", {200, "OstrelCompressor-1.5.0.zip"});
    UpdateConfiguration c = configuration();
    // The two limits swap roles: the idle one is now far beyond the wait in run, so just the total
    // of 300 ms can end the request in time.
    c.requestIdleTimeout = std::chrono::minutes(10);
    c.requestTotalTimeout = std::chrono::milliseconds(300);
    const DiscoveryOutcome outcome = run(c);
    EXPECT_EQ(outcome.update->version, QStringLiteral("1.5.0"));
    EXPECT_EQ(outcome.lastTransportError, QStringLiteral("The request timed out."));
}

TEST_F(DiscoveryTest, WhenEveryTransferFailsTheLastErrorIsKept)
{
    // Candidates: refused, timed out, refused, timed out: the fourth's error is the one kept.
    server.route("/b/downloads/README.md", {200, {}, {}, Response::Delivery::never});
    server.route("/b/downloads/", {200, {}, {}, Response::Delivery::never});
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/a").arg(test::closedPort()));
    const DiscoveryOutcome outcome = run(configuration({refused, server.url(QStringLiteral("/b"))}));
    EXPECT_FALSE(outcome.update.has_value());
    EXPECT_FALSE(outcome.anyCandidateAnswered);
    EXPECT_EQ(outcome.lastTransportError, QStringLiteral("The request timed out."));

    // With the refused base alone, both of its candidates fail the same way, which shows that the
    // error kept above came from the last candidate and isn't a fixed text.
    const DiscoveryOutcome allRefused = run(configuration({refused}));
    EXPECT_EQ(allRefused.lastTransportError, QStringLiteral("Connection refused"));
}

TEST_F(DiscoveryTest, HttpErrorStatusesAreNoTransportErrors)
{
    // A status of 500 is a completed transfer, so it leaves no transport error, but it isn't an
    // acceptable answer either. The pass therefore goes through all four candidates.
    for (const char* path : {"/a/downloads/README.md", "/b/downloads/README.md", "/a/downloads/", "/b/downloads/"})
        server.route(path, {500, "Server Error"});
    const DiscoveryOutcome outcome = run(configuration());
    EXPECT_FALSE(outcome.anyCandidateAnswered);
    EXPECT_TRUE(outcome.lastTransportError.isEmpty());
    EXPECT_EQ(server.requestedPaths().size(), 4);
}

TEST_F(DiscoveryTest, SendsTheDesignedUserAgentAndNoCookies)
{
    // The first answer sets a cookie and sends the pass on to the second host. A cookie that was
    // kept would appear in that second request, since its path covers the whole server.
    server.route("/a/downloads/README.md", {404, "no", {{"Set-Cookie", "session=1; Path=/"}}});
    server.route("/b/downloads/README.md", {200, "nothing new"});
    run(configuration());
    ASSERT_EQ(server.requests().size(), 2);
    for (const LocalHttpServer::Request& request : server.requests()) {
        // The version at the end comes from the configuration's currentVersion, so it changes with
        // the value set in the fixture.
        EXPECT_EQ(request.headers.value("user-agent"),
                  "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) OstrelCompressor/1.3.5");
        EXPECT_FALSE(request.headers.contains("cookie"));
        EXPECT_FALSE(request.headers.contains("authorization"));
    }
}

TEST(UpdateConfigurationTest, CandidatesAreEveryReadmeThenEveryListing)
{
    UpdateConfiguration c;
    c.serverBaseURLs = {QUrl(QStringLiteral("https://one.test")), QUrl(QStringLiteral("https://two.test"))};
    EXPECT_EQ(c.candidateURLs(), (QList<QUrl>{QUrl(QStringLiteral("https://one.test/downloads/README.md")),
                                              QUrl(QStringLiteral("https://two.test/downloads/README.md")),
                                              QUrl(QStringLiteral("https://one.test/downloads/")),
                                              QUrl(QStringLiteral("https://two.test/downloads/"))}));
    // With several bases, the download folder is that of the first one.
    EXPECT_EQ(c.baseDownloadFolderURL(), QUrl(QStringLiteral("https://one.test/downloads/")));
}

TEST(UpdateConfigurationTest, InstallTargetIsTheBundleRunningTheAppAndNothingElse)
{
    // The target is the .app folder that holds Contents/bin, and the space in its name must
    // survive. An executable outside such a bundle has no install target, which is reported as an
    // empty string.
    EXPECT_EQ(installTargetForExecutable(QStringLiteral("/home/u/Apps/Ostrel Compressor.app/Contents/bin/ostrel-compressor")),
              QStringLiteral("/home/u/Apps/Ostrel Compressor.app"));
    EXPECT_EQ(installTargetForExecutable(QStringLiteral("/usr/bin/ostrel-compressor")), QString());
    EXPECT_EQ(installTargetForExecutable(QStringLiteral("/home/u/.local/bin/ostrel-compressor")), QString());
}

} // namespace
} // namespace ostrel
