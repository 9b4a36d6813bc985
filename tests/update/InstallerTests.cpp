#include "TemporaryFolderOverride.h"
#include "UpdateFixtures.h"

#include "update/BundleSignature.h"
#include "update/UpdateInstaller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Several different faults share this text: an archive without the bundle, one with an entry that
// climbs out, a file that is no archive, and a name that does not end in .zip.
const QString notFound = QStringLiteral("Ostrel Compressor.app was not found in the downloaded archive.");

// An installed bundle (1.0.0) in a folder whose name a careless script would trip over, a stand-in
// for the running application, and a temporary folder of its own so that leftovers show. The install
// command is the real one, checking with this test's key.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(installFolder());
        target = test::makeBundle(installFolder(), QStringLiteral("1.0.0"), marker());
        // Ten minutes outlasts a test, so the process ends only when a test or TearDown kills it.
        standIn.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        // configuration() reads the process id, which QProcess reports as 0 until the process has
        // started.
        ASSERT_TRUE(standIn.waitForStarted());
        // Comes after makeBundle because it passes target on.
        test::useTestUpdateSettings(keys.publicKey, QStringLiteral("1.0.0"), target);
    }

    void TearDown() override
    {
        standIn.kill();
        standIn.waitForFinished();
    }

    // Pasted into a script, $HOME and the backticks would be expanded even inside double quotes,
    // and the apostrophe would end a single-quoted string.
    QString installFolder() const { return root.filePath(QStringLiteral("Apps it's \"$HOME\" & `x`")); }
    // Lies outside both the install folder and the temporary folder, so it never counts as a
    // leftover in their listings.
    QString marker() const { return root.filePath(QStringLiteral("launched")); }
    QString tempFolder() const { return temporary.path(); }
    QStringList tempContents() const { return temporary.contents(); }

    // A release bundle (1.5.0) signed with `signingKey`, changed by `tamper` afterwards, zipped under
    // `prefix`.
    QString makePackage(const QByteArray& prefix, const QByteArray& signingKey, void (*tamper)(const QString&) = nullptr,
                        const QString& name = QStringLiteral("ostrel_update_TEST.zip"))
    {
        const QString build = root.filePath(QStringLiteral("build"));
        // A test may make several packages; starting from an empty folder keeps the last one's
        // files out of the next.
        QDir(build).removeRecursively();
        QDir().mkpath(build);
        const QString bundle = test::makeBundle(build, QStringLiteral("1.5.0"), marker());
        EXPECT_FALSE(BundleSignature::signBundle(bundle, signingKey, test::releaseOf(QStringLiteral("1.5.0"))).has_value());
        // Has to follow the signing: the manifest then describes the untouched files while the
        // archive holds the changed ones.
        if (tamper)
            tamper(bundle);
        // The package lies in the watched temporary folder, so an empty tempContents() also proves
        // that the package was deleted.
        const QString package = QDir(tempFolder()).filePath(name);
        // With the prefix "release/" the entries begin "release/Ostrel Compressor.app/"; an empty
        // prefix puts the bundle at the top of the archive.
        test::writeZip(package, test::zipEntriesOf(bundle, prefix + "Ostrel Compressor.app/"));
        return package;
    }

    UpdateConfiguration configuration() const
    {
        UpdateConfiguration c;
        c.currentVersion = QStringLiteral("1.0.0");
        c.publicKey = keys.publicKey;
        c.installTarget = target;
        c.processId = standIn.processId();
        c.installTool = QStringLiteral(OSTREL_INSTALL_TOOL);
        return c;
    }

    // Announces version 1.5.0 whatever the package holds, which matches what makePackage signs.
    std::optional<QString> install(const QString& package, const UpdateConfiguration& c)
    {
        return installAndHandOff({package, QStringLiteral("1.5.0"), c});
    }
    std::optional<QString> install(const QString& package) { return install(package, configuration()); }

    void endTheApplication()
    {
        standIn.kill();
        // A killed child keeps its process id until its parent collects it; without this wait the
        // application could still seem to be running.
        standIn.waitForFinished();
    }

    // The temporary folder's work folders (not the package).
    QStringList workFolders() const
    {
        // A package such as ostrel_update_TEST.zip matches the pattern too; the Dirs filter is
        // what leaves it out.
        return QDir(tempFolder()).entryList({QStringLiteral("ostrel_update_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QStringList installFolderContents() const
    {
        // Hidden is included so that a staging folder whose name starts with a dot would be
        // noticed.
        return QDir(installFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString installedVersion() const { return test::readText(target + QStringLiteral("/Contents/VERSION")).trimmed(); }

    // Declared ahead of temporary, so this folder is made before the override exists and cannot
    // end up among tempContents().
    QTemporaryDir root;
    test::TemporaryFolderOverride temporary;
    QString target;
    QProcess standIn;
    // GoogleTest builds a new fixture for each test, so no two tests share a key pair.
    BundleSignature::KeyPair keys = BundleSignature::generateKeyPair();
};

TEST_F(InstallerTest, SignedPackageReplacesTheBundleOnceTheAppHasExitedAndStartsIt)
{
    // The prefix puts the bundle one folder down, so this also covers finding it below the top of
    // the archive.
    const QString package = makePackage("release/", keys.secretKey);
    const std::optional<QString> failure = install(package);
    ASSERT_FALSE(failure.has_value()) << failure->toStdString();
    // The hand-off waits for the running application; its work folder (with the script) is private.
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(QFile::exists(marker()));
    // Must hold before constFirst() below, which needs a list that is not empty.
    ASSERT_EQ(workFolders().size(), 1);
    EXPECT_EQ(test::modeOf(QDir(tempFolder()).filePath(workFolders().constFirst())), 0700);

    endTheApplication();
    // The launch is the signal that the hand-off is done. The checks below do not wait again, so
    // they rely on the replacement and the clean-up coming before the launch.
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.5.0"));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.5.0"));
    // Checks the bundle where it now lies, which shows that copying it kept the signed contents
    // intact.
    EXPECT_FALSE(BundleSignature::verifyBundle(target, keys.publicKey).has_value());
    // The bundle was unpacked inside a 0700 folder, but once installed other users must be able to
    // open it.
    EXPECT_EQ(test::modeOf(target), 0755);
    // Package, work folder and script are gone, and nothing (no staging folder) is left beside the target.
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_EQ(installFolderContents(), QStringList{QStringLiteral("Ostrel Compressor.app")});
}

// The install command checks the copy it makes where only it can write: a bundle changed after the
// application's own check (while an administrator prompt would be open) is not installed.
TEST_F(InstallerTest, BundleChangedAfterTheApplicationsCheckIsNotInstalled)
{
    const std::optional<QString> failure = install(makePackage("", keys.secretKey));
    ASSERT_FALSE(failure.has_value()) << failure->toStdString();
    ASSERT_EQ(workFolders().size(), 1);
    // The copy that the application unpacked and has already checked lies under package in the
    // work folder.
    const QString launcher = QDir(tempFolder()).filePath(workFolders().constFirst())
        + QStringLiteral("/package/Ostrel Compressor.app/Contents/bin/launch");
    // Makes sure that the write below changes a file of the unpacked bundle and does not merely
    // create a stray one.
    ASSERT_TRUE(QFile::exists(launcher));
    // If this launcher ever ran, the marker would read "swapped" and not a version, so the marker
    // tells which bundle was started.
    test::writeText(launcher, "#!/bin/bash\necho swapped > '" + marker().toUtf8() + "'\n");

    endTheApplication();
    // The old bundle stays and is started again.
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.0.0"));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_EQ(installFolderContents(), QStringList{QStringLiteral("Ostrel Compressor.app")});
}

TEST_F(InstallerTest, InstallationWithoutItsInstallCommandIsNotUpdated)
{
    UpdateConfiguration c = configuration();
    // The package itself is good, so the missing command is the one thing that can make this fail.
    c.installTool = root.filePath(QStringLiteral("missing/ostrel-install-update"));
    const std::optional<QString> failure = install(makePackage("", keys.secretKey), c);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Auto-update failed: this installation has no \"%1\" to install the new version with.").arg(c.installTool));
    // The package is removed even though nothing was wrong with it.
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

struct LimitCase {
    const char* name;
    qint64 unpackedBytes;
    qint64 unpackedEntries;
    const char* message;
};

// Without this, GoogleTest prints a parameter as raw bytes. It is found through the argument's
// type, so it has to stay in the same namespace.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, because TestWithParam would bring in a second ::testing::Test
// base beside the fixture's.
class UnpackLimitTest : public InstallerTest, public ::testing::WithParamInterface<LimitCase> {};

// A small package that unpacks to far more (zeros compress well) or holds too many entries.
TEST_P(UnpackLimitTest, PackageUnpackingPastALimitIsRefusedWithNothingLeft)
{
    const QString package = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_BOMB.zip"));
    // The bundle has neither a version nor a signature, so the expected message can only appear if
    // the limit is applied before those are looked at.
    test::writeZip(package, {{"Ostrel Compressor.app/", 'd', {}}, {"Ostrel Compressor.app/a", 'f', QByteArray(64 * 1024, '\0')},
                             {"Ostrel Compressor.app/b", 'f', QByteArray(64 * 1024, '\0')}});
    UpdateConfiguration c = configuration();
    c.limits.unpackedBytes = GetParam().unpackedBytes;
    c.limits.unpackedEntries = GetParam().unpackedEntries;
    EXPECT_EQ(install(package, c), QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
}

// Each case passes one limit and stays within the other. Two files of 65,536 bytes make 131,072,
// over 100,000 although neither file is alone, so the sum counts. The folder and two files make 3
// entries, over 2, so folders count too. The message counts 1,000 bytes to a KB.
INSTANTIATE_TEST_SUITE_P(Limits, UnpackLimitTest, ::testing::Values(
    LimitCase{"Bytes", 100 * 1000, 100, "Auto-update failed: The archive unpacks to more than 100 KB."},
    LimitCase{"Entries", 1024 * 1024, 2, "Auto-update failed: The archive unpacks to more than 2 entries."}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    bool signWithOtherKey;
    // Null leaves the signed bundle as it is.
    void (*tamper)(const QString& bundle);
    const char* message;  // the whole text, or the start of it
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPackageTest : public InstallerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPackageTest, FailsAndLeavesTheInstalledBundleAlone)
{
    const RefusedCase& c = GetParam();
    // The configuration keeps the fixture's public key, so a signature made with a fresh pair is
    // well formed but does not match it.
    const QString package = makePackage("", c.signWithOtherKey ? BundleSignature::generateKeyPair().secretKey : keys.secretKey, c.tamper);
    const std::optional<QString> failure = install(package);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(QString::fromUtf8(c.message))) << failure->toStdString();
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

// The cases fail at different points: no signature file, a signature by the wrong key, and a valid
// signature over files that differ. A file the manifest does not list is refused just like a
// changed one.
INSTANTIATE_TEST_SUITE_P(Packages, RefusedPackageTest, ::testing::Values(
    RefusedCase{"SignedByAnotherKey", true, nullptr, "Auto-update failed: the new version's signature is not valid."},
    RefusedCase{"FileAddedAfterSigning", false, [](const QString& b) { test::writeText(b + "/Contents/bin/payload", "x"); },
                "Auto-update failed: \"Contents/bin/payload\" in the new version does not match its signature."},
    RefusedCase{"FileChangedAfterSigning", false, [](const QString& b) { test::writeText(b + "/Contents/bin/launch", "#!/bin/sh\n"); },
                "Auto-update failed: \"Contents/bin/launch\" in the new version does not match its signature."},
    RefusedCase{"Unsigned", false, [](const QString& b) { QFile::remove(b + "/Contents/MANIFEST.sig"); },
                "Auto-update failed: the new version is not signed."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(InstallerTest, PackagesWithoutAUsableBundleEndInTheNotFoundMessage)
{
    const QString noApp = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_A.zip"));
    test::writeZip(noApp, {{"readme.txt", 'f', "hello"}});
    const QString slip = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_B.zip"));
    // The first entry is harmless; one entry that climbs out is enough to have the whole package
    // refused.
    test::writeZip(slip, {{"Ostrel Compressor.app/Contents/VERSION", 'f', "9"}, {"../../evil", 'f', "x"}});
    const QString errorPage = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_C.zip"));
    test::writeText(errorPage, "<html><body>404 Not Found</body></html>");
    // This package and the next hold a correctly signed bundle in a real zip, so their names alone
    // cause the refusal.
    const QString diskImage = makePackage("", keys.secretKey, nullptr, QStringLiteral("ostrel_update_D.dmg"));
    const QString noExtension = makePackage("", keys.secretKey, nullptr, QStringLiteral("ostrel_update_E"));

    for (const QString& package : {noApp, slip, errorPage, diskImage, noExtension}) {
        EXPECT_EQ(install(package), notFound) << package.toStdString();
        EXPECT_FALSE(QFile::exists(package));
    }
    // Unpacked under package in a work folder, "../../evil" would land directly in the temporary
    // folder and show up here.
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("evil"))));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
}

// The hand-off script alone: when the new bundle cannot be copied, the installed one stays as it was
// and is started again.
TEST_F(InstallerTest, HandOffWhoseCopyFailsKeepsTheInstalledBundle)
{
    // Takes the script from the resources built into the program, so no separate copy can drift
    // from it.
    QFile resource(QStringLiteral(":/ostrel/update/handoff.sh"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QString work = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_TEST"));
    ASSERT_TRUE(QDir().mkpath(work));
    const QString script = QDir(work).filePath(QStringLiteral("handoff.sh"));
    test::writeText(script, resource.readAll());
    // Has to be read before the process ends, since QProcess then reports 0. With the id of a
    // finished process, the script has nothing to wait for.
    const qint64 exitedProcess = standIn.processId();
    endTheApplication();

    QProcess handOff;
    // The arguments go by position: process id, new bundle, target, work folder, package, install
    // command and version. The new bundle and the package name paths that do not exist, which
    // makes the copy fail.
    handOff.start(QStringLiteral("/bin/bash"), {script, QString::number(exitedProcess), root.filePath(QStringLiteral("missing.app")),
                                                target, work, root.filePath(QStringLiteral("no-package")),
                                                QStringLiteral(OSTREL_INSTALL_TOOL), QStringLiteral("1.5.0")});
    ASSERT_TRUE(handOff.waitForFinished());
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.0.0"));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    // Restoring the old bundle must also keep its launcher's execute permission, or it could not
    // be started.
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Contents/bin/launch")).isExecutable());
    EXPECT_EQ(installFolderContents(), QStringList{QStringLiteral("Ostrel Compressor.app")});
    // The work folder holds the running script itself, so the script has to remove its own folder.
    EXPECT_FALSE(QFile::exists(work));
}

TEST_F(InstallerTest, ReleaseScriptSignsABundleThatTheInstallerAccepts)
{
    const QString keyFile = root.filePath(QStringLiteral("release.key"));
    QProcess keygen;
    keygen.start(QStringLiteral(OSTREL_SIGN_TOOL), {QStringLiteral("keygen"), keyFile});
    ASSERT_TRUE(keygen.waitForFinished());
    ASSERT_EQ(keygen.exitCode(), 0);
    // The file holds the secret key, so only its owner may read it.
    EXPECT_EQ(test::modeOf(keyFile), 0600);
    // The tool prints the public key as hex on a line of its own; verifyBundle takes the raw
    // bytes.
    const QByteArray publicKey = QByteArray::fromHex(keygen.readAllStandardOutput().trimmed());

    const QString bundle = test::makeBundle(root.path(), QStringLiteral("2.0.0"), marker());
    const BundleManifest::Identity identity = test::releaseOf(QStringLiteral("2.0.0"));
    QProcess sign;
    // setProcessEnvironment replaces the whole environment, so it starts from the system's to keep
    // PATH and the rest for the script.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OSTREL_SIGN_TOOL"), QStringLiteral(OSTREL_SIGN_TOOL));
    sign.setProcessEnvironment(environment);
    sign.start(QStringLiteral(OSTREL_SIGN_SCRIPT), {bundle, keyFile});
    ASSERT_TRUE(sign.waitForFinished());
    // waitForFinished also returns true when the script fails; the exit code tells the two apart.
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();

    // Signed as this product at the version in Contents/VERSION.
    BundleManifest::Identity signedIdentity;
    EXPECT_FALSE(BundleSignature::verifyBundle(bundle, publicKey, &signedIdentity).has_value());
    EXPECT_EQ(signedIdentity, identity);
    // The tool's own check says the same as the installer, before and after a change.
    const auto toolVerifies = [&] {
        QProcess verify;
        verify.start(QStringLiteral(OSTREL_SIGN_TOOL), {QStringLiteral("verify"), bundle, QString::fromLatin1(publicKey.toHex())});
        // The exit code means nothing after a crash, hence the check of the exit status. The
        // output must be exactly the signed version and a newline.
        return verify.waitForFinished() && verify.exitStatus() == QProcess::NormalExit && verify.exitCode() == 0
            && verify.readAllStandardOutput() == "2.0.0\n";
    };
    EXPECT_TRUE(toolVerifies());
    // The version file is covered by the signature too, so editing it must lead to a refusal and
    // not to a report of 2.0.1.
    test::writeText(bundle + QStringLiteral("/Contents/VERSION"), "2.0.1\n");
    EXPECT_TRUE(BundleSignature::verifyBundle(bundle, publicKey).has_value());
    EXPECT_FALSE(toolVerifies());
}

} // namespace
} // namespace ostrel
