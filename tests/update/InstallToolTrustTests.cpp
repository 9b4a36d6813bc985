#include "update/InstallToolTrust.h"
#include "update/UpdateConfiguration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {
namespace {

struct TrustCase {
    const char* name;
    // Applied to the command's folder and to the command, after both were made root's with 0755.
    void (*change)(const QByteArray& folder, const QByteArray& tool);
    const char* reason;  // nothing when the command may run as root; else the start of the reason
    bool namesFolder;    // the reason names the folder rather than the command
};

void PrintTo(const TrustCase& c, std::ostream* os) { *os << c.name; }

class AdministratorRefusalTest : public ::testing::TestWithParam<TrustCase> {};

// Real files with real owners and modes. The fixture lies in /run: every folder above it must be root's
// alone too, which the shared temporary folder (writable by all), or a build tree below it, never is.
TEST_P(AdministratorRefusalTest, RunsOnlyACommandThatOnlyRootCouldHaveChanged)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making files of other owners needs root";
    QTemporaryDir root(QStringLiteral(OSTREL_TEST_ROOT_OWNED_FOLDER "/trust-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("bin"));
    const QString tool = folder + QStringLiteral("/ostrel-install-update");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray toolName = QFile::encodeName(tool);
    ASSERT_EQ(::chmod(root.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
    ASSERT_EQ(::chmod(toolName.constData(), 0755), 0);
    if (GetParam().change)
        GetParam().change(folderName, toolName);

    const std::optional<QString> refusal = administratorRefusal(tool);
    if (!GetParam().reason) {
        EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    const QString named = GetParam().namesFolder ? folder : tool;
    EXPECT_TRUE(refusal->startsWith(QStringLiteral("\"%1\" %2").arg(named, QString::fromUtf8(GetParam().reason))))
        << refusal->toStdString();
}

constexpr uid_t nobody = 65534;

INSTANTIATE_TEST_SUITE_P(Commands, AdministratorRefusalTest, ::testing::Values(
    TrustCase{"RootsAlone", nullptr, nullptr, false},
    TrustCase{"CommandOfAUser", [](const QByteArray&, const QByteArray& tool) { ASSERT_EQ(::chown(tool.constData(), nobody, 0), 0); },
              "belongs to user 65534", false},
    TrustCase{"CommandWritableByItsGroup", [](const QByteArray&, const QByteArray& tool) { ASSERT_EQ(::chmod(tool.constData(), 0775), 0); },
              "can be written by users other than root", false},
    TrustCase{"FolderOfAUser", [](const QByteArray& folder, const QByteArray&) { ASSERT_EQ(::chown(folder.constData(), nobody, nobody), 0); },
              "belongs to user 65534", true},
    TrustCase{"FolderWritableByAll", [](const QByteArray& folder, const QByteArray&) { ASSERT_EQ(::chmod(folder.constData(), 01777), 0); },
              "can be written by users other than root", true},
    TrustCase{"NotAPlainFile", [](const QByteArray&, const QByteArray& tool) {
                  ASSERT_EQ(::unlink(tool.constData()), 0);
                  ASSERT_EQ(::mkfifo(tool.constData(), 0755), 0);
              },
              "is not a plain file", false}),
    [](const ::testing::TestParamInfo<TrustCase>& info) { return std::string(info.param.name); });

struct PackageCase {
    const char* path;
    bool managed;
};

// dpkg lists itself; a name under /usr that no package holds, and a copy outside /usr, are not the
// package manager's.
TEST(PackageManagedTest, OnlyFilesUnderUsrThatDpkgListsAreThePackageManagers)
{
    for (const PackageCase& c : {PackageCase{"/usr/bin/dpkg", true}, PackageCase{"/usr/bin/ostrel-no-such-command", false},
                                 PackageCase{OSTREL_TEST_ROOT_OWNED_FOLDER "/ostrel-compressor", false}})
        EXPECT_EQ(isPackageManaged(QString::fromUtf8(c.path)), c.managed) << c.path;
}

} // namespace
} // namespace ostrel
