/*
 * Exercises unpackZip on small archives built on the spot, checking both what it refuses and what
 * it leaves on disk. An empty optional means success; a filled one carries a message and an
 * overLimit flag that tells a size or count refusal from other failures. Each test gets a fresh
 * temporary root, and archives go through the fixture's unpack helper or straight to unpackZip.
 * The parameterised suite feeds in entries that aim at a sibling folder and then looks there for
 * anything written.
 */
#include "UpdateFixtures.h"

#include "update/ZipUnpacker.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::ZipEntry;

// A work folder to unpack into and a sibling folder that no entry may reach.
class ZipUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folders.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("work")));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("outside")));
    }

    // The archive path and work folder are the same on every call, so a second call in one test
    // must allow for what the first one left behind. The default limits, 1 MiB and 100 entries,
    // are far above what the small cases need.
    std::optional<UnpackFailure> unpack(const QList<ZipEntry>& entries, qint64 maximumBytes = 1 << 20, qint64 maximumEntries = 100)
    {
        test::writeZip(root.filePath(QStringLiteral("package.zip")), entries);
        return unpackZip(root.filePath(QStringLiteral("package.zip")), work(), maximumBytes, maximumEntries);
    }

    QString work() const { return root.filePath(QStringLiteral("work")); }
    QStringList outsideContents() const
    {
        return QDir(root.filePath(QStringLiteral("outside"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Deletes the whole tree when the fixture is destroyed after each test.
    QTemporaryDir root;
};

struct HostileCase {
    // Also serves as the test name suffix, so it must be unique and hold only letters and digits.
    const char* name;
    // A function rather than a ready list, because the parameters exist before the fixture has
    // made its temporary folder and the outside path is known.
    QList<ZipEntry> (*entries)(const QString& outside);
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileArchiveTest : public ZipUnpackerTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileArchiveTest, IsRefusedAndWritesNothingOutside)
{
    const std::optional<UnpackFailure> refusal = unpack(GetParam().entries(root.filePath(QStringLiteral("outside"))));
    ASSERT_TRUE(refusal.has_value());
    // The refusal must come from the entry itself, not from a limit.
    EXPECT_FALSE(refusal->overLimit);
    EXPECT_TRUE(outsideContents().isEmpty()) << outsideContents().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, HostileArchiveTest, ::testing::Values(
    HostileCase{"DotDot", [](const QString&) {
        return QList<ZipEntry>{{"../outside/evil.txt", 'f', "x"}};
    }},
    HostileCase{"DotDotInsideThePath", [](const QString&) {
        // The first ".." cancels "app" and the second climbs out of the work folder.
        return QList<ZipEntry>{{"app/../../outside/evil.txt", 'f', "x"}};
    }},
    HostileCase{"AbsolutePath", [](const QString& outside) {
        return QList<ZipEntry>{{(outside + QStringLiteral("/evil.txt")).toUtf8(), 'f', "x"}};
    }},
    HostileCase{"LinkOutOfTheFolder", [](const QString&) {
        return QList<ZipEntry>{{"escape", 'l', "../outside"}};
    }},
    HostileCase{"AbsoluteLink", [](const QString& outside) {
        return QList<ZipEntry>{{"escape", 'l', outside.toUtf8()}};
    }},
    HostileCase{"ChainOfLinksLeadingOut", [](const QString&) {
        // "b/../outside" looks inside on paper; with b a link to "." it is the parent's "outside".
        return QList<ZipEntry>{{"b", 'l', "."}, {"escape", 'l', "b/../outside"}};
    }},
    HostileCase{"FileWrittenThroughALink", [](const QString&) {
        // Order matters: the link comes first, so the file's path would pass through it.
        return QList<ZipEntry>{{"escape", 'l', "../outside"}, {"escape/evil.txt", 'f', "x"}};
    }}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST_F(ZipUnpackerTest, UnpacksFoldersFilesAndInnerLinksWithNormalModes)
{
    const std::optional<UnpackFailure> failure = unpack({
        {"release/", 'd', {}, 0700},
        {"release/App.app/Contents/bin/tool", 'f', "#!/bin/sh\n", 0700},
        {"release/App.app/Contents/data.txt", 'f', "data", 0600},
        {"release/App.app/Contents/bin/alias", 'l', "tool"},
    });
    ASSERT_FALSE(failure.has_value()) << failure->message.toStdString();
    const QString contents = work() + QStringLiteral("/release/App.app/Contents");
    EXPECT_EQ(test::readText(contents + QStringLiteral("/data.txt")), QStringLiteral("data"));
    // symLinkTarget gives an absolute path, although the link stores just "tool".
    EXPECT_EQ(QFileInfo(contents + QStringLiteral("/bin/alias")).symLinkTarget(), contents + QStringLiteral("/bin/tool"));
    // Modes are normalised, not copied: 0700 becomes 0755 and 0600 becomes 0644.
    EXPECT_EQ(test::modeOf(contents + QStringLiteral("/bin/tool")), 0755);
    EXPECT_EQ(test::modeOf(contents + QStringLiteral("/data.txt")), 0644);
    EXPECT_EQ(test::modeOf(work() + QStringLiteral("/release")), 0755);
}

TEST_F(ZipUnpackerTest, ReportsAFileThatIsNotAZipArchive)
{
    test::writeText(root.filePath(QStringLiteral("page.zip")), "<html>Not Found</html>");
    EXPECT_TRUE(unpackZip(root.filePath(QStringLiteral("page.zip")), work(), 1 << 20, 100).has_value());
}

// The limits count what really comes out, up to and including the limit itself.
TEST_F(ZipUnpackerTest, UnpacksUpToItsLimitsAndNoFurther)
{
    // Two entries of 6000 bytes total 12000, so limits of 12000 and 2 are met exactly, 11999 is
    // one byte short and 1 is one entry short.
    const QList<ZipEntry> entries{{"a", 'f', QByteArray(6000, '\0')}, {"b", 'f', QByteArray(6000, '\0')}};
    EXPECT_FALSE(unpack(entries, 12000, 2).has_value());
    // Clears the files from the successful run so that the next call starts with an empty folder.
    QDir(work()).removeRecursively();
    QDir().mkpath(work());
    const std::optional<UnpackFailure> tooLarge = unpack(entries, 11999, 2);
    ASSERT_TRUE(tooLarge.has_value());
    EXPECT_TRUE(tooLarge->overLimit);
    const std::optional<UnpackFailure> tooMany = unpack(entries, 12000, 1);
    ASSERT_TRUE(tooMany.has_value());
    EXPECT_TRUE(tooMany->overLimit);
}

} // namespace
} // namespace ostrel
