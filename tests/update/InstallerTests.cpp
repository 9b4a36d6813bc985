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

const QString notFound = QStringLiteral("Ostrel Compressor.app was not found in the downloaded archive.");

// An installed bundle (1.0.0) in a folder whose name a careless script would trip over, a stand-in
// for the running application, and a temporary folder of its own so that leftovers show.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(installFolder());
        target = test::makeBundle(installFolder(), QStringLiteral("1.0.0"), marker());
        standIn.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(standIn.waitForStarted());
    }

    void TearDown() override
    {
        standIn.kill();
        standIn.waitForFinished();
    }

    QString installFolder() const { return root.filePath(QStringLiteral("Apps it's \"$HOME\" & `x`")); }
    QString marker() const { return root.filePath(QStringLiteral("launched")); }
    QString tempFolder() const { return temporary.path(); }
    QStringList tempContents() const { return temporary.contents(); }

    // A release bundle signed with `signingKey`, changed by `tamper` afterwards, zipped under `prefix`.
    QString makePackage(const QByteArray& prefix, const QByteArray& signingKey, void (*tamper)(const QString&) = nullptr,
                        const QString& name = QStringLiteral("ostrel_update_TEST.zip"))
    {
        const QString build = root.filePath(QStringLiteral("build"));
        QDir(build).removeRecursively();
        QDir().mkpath(build);
        const QString bundle = test::makeBundle(build, QStringLiteral("1.5.0"), marker());
        EXPECT_FALSE(BundleSignature::signBundle(bundle, signingKey).has_value());
        if (tamper)
            tamper(bundle);
        const QString package = QDir(tempFolder()).filePath(name);
        test::writeZip(package, test::zipEntriesOf(bundle, prefix + "Ostrel Compressor.app/"));
        return package;
    }

    std::optional<QString> install(const QString& package)
    {
        return installAndHandOff({package, target, standIn.processId(), keys.publicKey});
    }

    QString installedVersion() const { return test::readText(target + QStringLiteral("/Contents/VERSION")).trimmed(); }

    QTemporaryDir root;
    test::TemporaryFolderOverride temporary;
    QString target;
    QProcess standIn;
    BundleSignature::KeyPair keys = BundleSignature::generateKeyPair();
};

TEST_F(InstallerTest, SignedPackageReplacesTheBundleOnceTheAppHasExitedAndStartsIt)
{
    const QString package = makePackage("release/", keys.secretKey);
    const std::optional<QString> failure = install(package);
    ASSERT_FALSE(failure.has_value()) << failure->toStdString();
    // The hand-off waits for the running application.
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(QFile::exists(marker()));

    standIn.kill();
    standIn.waitForFinished();
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.5.0"));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.5.0"));
    EXPECT_FALSE(BundleSignature::verifyBundle(target, keys.publicKey).has_value());
    // Package, work folder and script are gone, and nothing is left beside the target.
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_EQ(QDir(installFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Ostrel Compressor.app")});
}

struct RefusedCase {
    const char* name;
    bool signWithOtherKey;
    void (*tamper)(const QString& bundle);
    const char* message;  // the whole text, or the start of it
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPackageTest : public InstallerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPackageTest, FailsAndLeavesTheInstalledBundleAlone)
{
    const RefusedCase& c = GetParam();
    const QString package = makePackage("", c.signWithOtherKey ? BundleSignature::generateKeyPair().secretKey : keys.secretKey, c.tamper);
    const std::optional<QString> failure = install(package);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(QString::fromUtf8(c.message))) << failure->toStdString();
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
}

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
    test::writeZip(slip, {{"Ostrel Compressor.app/Contents/VERSION", 'f', "9"}, {"../../evil", 'f', "x"}});
    const QString errorPage = QDir(tempFolder()).filePath(QStringLiteral("ostrel_update_C.zip"));
    test::writeText(errorPage, "<html><body>404 Not Found</body></html>");
    const QString diskImage = makePackage("", keys.secretKey, nullptr, QStringLiteral("ostrel_update_D.dmg"));
    const QString noExtension = makePackage("", keys.secretKey, nullptr, QStringLiteral("ostrel_update_E"));

    for (const QString& package : {noApp, slip, errorPage, diskImage, noExtension}) {
        EXPECT_EQ(install(package), notFound) << package.toStdString();
        EXPECT_FALSE(QFile::exists(package));
    }
    EXPECT_TRUE(tempContents().isEmpty()) << tempContents().join(u',').toStdString();
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("evil"))));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
}

// The hand-off script alone: when the new bundle cannot be copied, the installed one stays as it was
// and is started again.
TEST_F(InstallerTest, HandOffWhoseCopyFailsKeepsTheInstalledBundle)
{
    QFile resource(QStringLiteral(":/ostrel/update/handoff.sh"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QString script = QDir(tempFolder()).filePath(QStringLiteral("ostrel_handoff_TEST.sh"));
    test::writeText(script, resource.readAll());
    const qint64 exitedProcess = standIn.processId();
    standIn.kill();
    standIn.waitForFinished();

    QProcess handOff;
    handOff.start(QStringLiteral("/bin/bash"), {script, QString::number(exitedProcess), root.filePath(QStringLiteral("missing.app")),
                                                target, root.filePath(QStringLiteral("no-work")), root.filePath(QStringLiteral("no-package"))});
    ASSERT_TRUE(handOff.waitForFinished());
    ASSERT_TRUE(test::waitUntilFileExists(marker()));
    EXPECT_EQ(test::readText(marker()).trimmed(), QStringLiteral("1.0.0"));
    EXPECT_EQ(installedVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Contents/bin/launch")).isExecutable());
    EXPECT_EQ(QDir(installFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Ostrel Compressor.app")});
    EXPECT_FALSE(QFile::exists(script));
}

TEST_F(InstallerTest, ReleaseScriptSignsABundleThatTheInstallerAccepts)
{
    const QString keyFile = root.filePath(QStringLiteral("release.key"));
    QProcess keygen;
    keygen.start(QStringLiteral(OSTREL_SIGN_TOOL), {QStringLiteral("keygen"), keyFile});
    ASSERT_TRUE(keygen.waitForFinished());
    ASSERT_EQ(keygen.exitCode(), 0);
    EXPECT_EQ(test::modeOf(keyFile), 0600);
    const QByteArray publicKey = QByteArray::fromHex(keygen.readAllStandardOutput().trimmed());

    const QString bundle = test::makeBundle(root.path(), QStringLiteral("2.0.0"), marker());
    QProcess sign;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OSTREL_SIGN_TOOL"), QStringLiteral(OSTREL_SIGN_TOOL));
    sign.setProcessEnvironment(environment);
    sign.start(QStringLiteral(OSTREL_SIGN_SCRIPT), {bundle, keyFile});
    ASSERT_TRUE(sign.waitForFinished());
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();

    EXPECT_FALSE(BundleSignature::verifyBundle(bundle, publicKey).has_value());
    // The tool's own check says the same as the installer, before and after a change.
    const auto toolVerifies = [&] {
        QProcess verify;
        verify.start(QStringLiteral(OSTREL_SIGN_TOOL), {QStringLiteral("verify"), bundle, QString::fromLatin1(publicKey.toHex())});
        return verify.waitForFinished() && verify.exitStatus() == QProcess::NormalExit && verify.exitCode() == 0;
    };
    EXPECT_TRUE(toolVerifies());
    test::writeText(bundle + QStringLiteral("/Contents/VERSION"), "2.0.1\n");
    EXPECT_TRUE(BundleSignature::verifyBundle(bundle, publicKey).has_value());
    EXPECT_FALSE(toolVerifies());
}

} // namespace
} // namespace ostrel
