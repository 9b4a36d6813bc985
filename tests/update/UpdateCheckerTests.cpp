/*
 * Runs two tables of cases through static functions of UpdateChecker, without a network or a
 * manager. The first feeds in download pages as text and checks which release is picked and which
 * link goes with it; the second compares pairs of version numbers. Both rely on the same idea of
 * "newer", since the scraper is asked for releases above 1.3.5. A new rule is normally covered by
 * adding a row, not a test body.
 */
#include "update/UpdateChecker.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

const QUrl base(QStringLiteral("https://host.test/downloads/"));
const QUrl fallback(QStringLiteral("https://host.test/fallback/"));
const QList<QUrl> servers{QUrl(QStringLiteral("https://host.test")), QUrl(QStringLiteral("https://mirror.test"))};

// One page and the release expected from it. The name becomes part of the test's name, so it must
// be unique in the table and made of letters, digits and underscores.
struct ScrapeCase {
    const char* name;
    const char* text;
    const char* version;  // empty: no release
    const char* link;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScrapeCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ScrapeCase& c, std::ostream* os) { *os << c.name; }

class ScrapeTest : public ::testing::TestWithParam<ScrapeCase> {};

TEST_P(ScrapeTest, FindsTheNewestReleaseAndItsLink)
{
    const ScrapeCase& c = GetParam();
    const std::optional<UpdateInfo> found =
        UpdateChecker::extractNewerVersion(QString::fromUtf8(c.text), QStringLiteral("1.3.5"), base, fallback, servers);
    // The message reads found->version, which holds a value whenever it is evaluated: GoogleTest
    // builds the message only if the expectation fails.
    if (*c.version == '\0') {
        EXPECT_FALSE(found.has_value()) << found->version.toStdString();
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->version.toStdString(), c.version);
    // Compared in encoded form, so that a space has to show as %20 and an existing %20 must not
    // turn into %2520.
    EXPECT_EQ(found->downloadURL.toString(QUrl::FullyEncoded).toStdString(), c.link);
}

// The version decides first: 1.5.0.dmg beats 1.4.0.zip. At equal versions the zip wins in either
// order, and the first zip found stays. A link is taken only if it matches one of the servers in
// scheme, host and port; otherwise the release is kept and its link is built from base, as in
// downloads/OstrelCompressor-1.5.0.zip. Bare version numbers count only when no file name matched,
// so 1.4.0.zip wins over a JSON version 9.0.
INSTANTIATE_TEST_SUITE_P(Documents, ScrapeTest, ::testing::Values(
    ScrapeCase{"ZipAfterDmgOfSameVersion", "OstrelCompressor-1.5.0.dmg\nOstrelCompressor-1.5.0.zip\n", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"ZipBeforeDmgOfSameVersion", "OstrelCompressor-1.5.0.zip\nOstrelCompressor-1.5.0.dmg\n", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"HigherVersionBeatsZipPreference", "OstrelCompressor-1.4.0.zip\nOstrelCompressor-1.5.0.dmg\n", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.dmg"},
    ScrapeCase{"MarkdownListLine", "# Downloads\n\n- OstrelCompressor-1.5.0.zip\n", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"SpacesArePercentEncoded", "Get [Ostrel Compressor v1.5.0.zip](x)", "1.5.0",
               "https://host.test/downloads/Ostrel%20Compressor%20v1.5.0.zip"},
    ScrapeCase{"AlreadyEncodedLinkIsNotEncodedTwice", "<a href=\"Ostrel%20Compressor-1.5.0.zip\">get</a>", "1.5.0",
               "https://host.test/downloads/Ostrel%20Compressor-1.5.0.zip"},
    ScrapeCase{"CapitalSchemeIsAbsolute", "<a href=\"HTTPS://mirror.test/files/OstrelCompressor-1.5.0.zip\">get</a>", "1.5.0",
               "https://mirror.test/files/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"UnparsableAbsoluteLinkFallsBackToBuiltName", "<a href=\"https://bad host/OstrelCompressor-1.5.0.zip\">x</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"LinkToAnotherHostIsNotTaken", "<a href=\"https://elsewhere.test/OstrelCompressor-1.5.0.zip\">x</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"PlainHttpLinkIsNotTaken", "<a href=\"http://host.test/downloads/OstrelCompressor-1.5.0.zip\">x</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"LinkToAnotherPortIsNotTaken", "<a href=\"https://host.test:8443/OstrelCompressor-1.5.0.zip\">x</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"LinkToThisMachineIsNotTaken", "<a href=\"file:///etc/OstrelCompressor-1.5.0.zip\">x</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"FirstZipOfAVersionIsKept",
               "OstrelCompressor-1.5.0.zip <a href=\"https://mirror.test/OstrelCompressor-1.5.0.zip\">m</a>", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"JsonVersionGetsBuiltLink", "{\"name\": \"x\", \"version\": \"1.5.0\"}", "1.5.0",
               "https://host.test/downloads/OstrelCompressor-1.5.0.zip"},
    ScrapeCase{"NewestOfAllVersionPatterns", "Ostrel Compressor 1.6 is out. {\"version\": \"1.7.0\"} see downloads/r1.4.2/", "1.7.0",
               "https://host.test/downloads/OstrelCompressor-1.7.0.zip"},
    ScrapeCase{"VersionInDownloadsPath", "see <a href=/downloads/release-2.0.1/notes>notes</a>", "2.0.1",
               "https://host.test/downloads/OstrelCompressor-2.0.1.zip"},
    ScrapeCase{"LinkPatternsWinOverNewerBareVersions", "OstrelCompressor-1.4.0.zip\n{\"version\": \"9.0\"}", "1.4.0",
               "https://host.test/downloads/OstrelCompressor-1.4.0.zip"},
    ScrapeCase{"EqualAndOlderReleasesAreIgnored", "OstrelCompressor-1.3.5.zip OstrelCompressor-1.2.0.dmg ostrelcompressor 1.3", "", ""},
    ScrapeCase{"ProductNameNeededInLinks", "other-9.0.0.zip and readme", "", ""}),
    [](const ::testing::TestParamInfo<ScrapeCase>& info) { return std::string(info.param.name); });

// newer is the expected answer to "is version newer than than"; equal versions expect false.
struct VersionCase {
    const char* version;
    const char* than;
    bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.version << " vs " << c.than; }

class VersionComparisonTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparisonTest, ComparesNumberByNumber)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(UpdateChecker::isVersionNewer(QString::fromUtf8(c.version), QString::fromUtf8(c.than)), c.newer)
        << c.version << " vs " << c.than;
}

// Missing parts count as zero, so 1.3 and 1.3.0 are equal in both directions. Parts compare as
// numbers, not text: 10 is above 9. Odd input still gets an order: 2.0b1 lies above 1.9 but not
// above 2.0, and 1..4 lies above 1.3 but not above 1.4. The last row has a first part too large
// for 64 bits, which must not wrap or drop to zero.
INSTANTIATE_TEST_SUITE_P(Pairs, VersionComparisonTest, ::testing::Values(
    VersionCase{"1.3", "1.3.0", false},
    VersionCase{"1.3.0", "1.3", false},
    VersionCase{"1.10", "1.9", true},
    VersionCase{"1.9", "1.10", false},
    VersionCase{"1.3.5.1", "1.3.5", true},
    VersionCase{"2.0b1", "2.0", false},
    VersionCase{"2.0b1", "1.9", true},
    VersionCase{"1..4", "1.3", true},
    VersionCase{"1..4", "1.4", false},
    VersionCase{"beta.2", "1", true},
    VersionCase{"99999999999999999999.1", "0.2", true}));

} // namespace
} // namespace ostrel
