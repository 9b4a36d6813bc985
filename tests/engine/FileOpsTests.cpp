/*
 * Checks the file helpers against a real scratch folder: atomic writes with and without replacing,
 * folder creation, reading, and the choice of temporary directory. The write tests compare content
 * and, where a leftover matters, the full list of names in the folder. That list contains "tmp",
 * which no test here creates; it belongs to the fixture. Failures are expected as returned values,
 * with an empty optional meaning success.
 */
#include "engine/FileOps.h"

#include "support/Files.h"
#include "support/ScratchFolderTest.h"

#include <sys/stat.h>

namespace ostrel {
namespace {

using namespace ostrel::test;

using FileOpsTest = ScratchFolderTest;

const std::vector<std::uint8_t> newBytes{'n', 'e', 'w', '\n'};
const std::vector<std::uint8_t> oldBytes{'o', 'l', 'd'};

mode_t permissionBits(const fs::path& path)
{
    // Zeroed first, so a failing stat yields 0, which matches none of the expected modes.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    return info.st_mode & 07777;
}

TEST_F(FileOpsTest, WriteFileAtomically_ReplacesExistingFile_KeepingItsPermissionsAndLeavingNoTemporaryFile)
{
    fs::path destination = folder() / "photo-min.png";
    writeBytes(destination, oldBytes);
    ::chmod(destination.c_str(), 0640);

    EXPECT_EQ(writeFileAtomically(destination, newBytes), std::nullopt);

    EXPECT_EQ(readBytes(destination), newBytes);
    // 0640 differs from the usual 0644 of a new file, so it shows that the mode came from the
    // replaced file.
    EXPECT_EQ(permissionBits(destination), 0640u);
    EXPECT_EQ(namesIn(folder()), (std::set<std::string>{"photo-min.png", "tmp"}));
}

TEST_F(FileOpsTest, WriteFileAtomically_NewFile_GetsPermissionsFromUmask)
{
    fs::path destination = folder() / "new.png";
    // The umask belongs to the whole process, so it is fixed for the write and put back before
    // anything is checked. A new file then gets 0666 without 022, which is 0644.
    mode_t previousMask = ::umask(022);

    auto error = writeFileAtomically(destination, newBytes);
    ::umask(previousMask);

    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(permissionBits(destination), 0644u);
}

TEST_F(FileOpsTest, WriteFileAtomically_RenameFails_ReportsErrorAndRemovesTemporaryFile)
{
    // A non-empty folder at the destination: the temporary file is written, the rename fails.
    fs::path destination = folder() / "taken";
    fs::create_directories(destination / "inside");

    auto error = writeFileAtomically(destination, newBytes);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->english().find(destination.string()), std::string::npos) << *error;
    // The failed write must leave the folder as it was, without its temporary file.
    EXPECT_EQ(namesIn(folder()), (std::set<std::string>{"taken", "tmp"}));
    EXPECT_EQ(namesIn(destination), std::set<std::string>{"inside"});
}

TEST_F(FileOpsTest, WriteFileAtomically_FolderMissing_ReportsError)
{
    auto error = writeFileAtomically(folder() / "missing" / "a.png", newBytes);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->english().find("No such file or directory"), std::string::npos) << *error;
}

TEST_F(FileOpsTest, WriteNewFileAtomically_FileExists_KeepsItAndSaysSo)
{
    fs::path destination = folder() / "a.png";
    writeBytes(destination, oldBytes);

    NewFileWriteResult result = writeNewFileAtomically(destination, newBytes);

    // An existing file is reported by the flag alone while error stays empty, so a caller has to
    // look at both to know whether its bytes were written.
    EXPECT_TRUE(result.destinationExists);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(readBytes(destination), oldBytes);
    EXPECT_EQ(namesIn(folder()), (std::set<std::string>{"a.png", "tmp"}));
}

TEST_F(FileOpsTest, WriteNewFileAtomically_NoFile_Writes)
{
    fs::path destination = folder() / "a.png";

    NewFileWriteResult result = writeNewFileAtomically(destination, newBytes);

    EXPECT_FALSE(result.destinationExists);
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(readBytes(destination), newBytes);
}

TEST_F(FileOpsTest, CreateFolders_MakesMissingParents_AndFailsOverAFile)
{
    EXPECT_EQ(createFolders(folder() / "a" / "b" / "c"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder() / "a" / "b" / "c"));

    writeBytes(folder() / "file", oldBytes);
    // A regular file cannot hold a subfolder, so this must return an error.
    EXPECT_TRUE(createFolders(folder() / "file" / "sub").has_value());
}

TEST_F(FileOpsTest, ReadFile_ReturnsBytes_OrTellsAMissingFileFromOtherErrors)
{
    writeBytes(folder() / "a.bin", newBytes);
    ReadResult present = readFile(folder() / "a.bin");
    EXPECT_EQ(present.bytes, newBytes);
    EXPECT_EQ(present.error, std::nullopt);

    ReadResult missing = readFile(folder() / "none.bin");
    EXPECT_TRUE(missing.fileMissing);
    EXPECT_TRUE(missing.error.has_value());

    // A folder exists but cannot be read as a file: an error, yet not fileMissing.
    ReadResult folderRead = readFile(folder());
    EXPECT_FALSE(folderRead.fileMissing);
    EXPECT_TRUE(folderRead.error.has_value());
}

TEST_F(FileOpsTest, TemporaryDirectory_WithoutTmpdir_IsSlashTmp)
{
    ::unsetenv("TMPDIR");
    EXPECT_EQ(temporaryDirectory(), fs::path("/tmp"));
    ::setenv("TMPDIR", "", 1);
    // A variable that is set but empty counts as unset.
    EXPECT_EQ(temporaryDirectory(), fs::path("/tmp"));
}

} // namespace
} // namespace ostrel
