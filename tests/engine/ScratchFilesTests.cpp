/*
 * Follows scratch files from reserved name to removal: a ScratchFile is given a path, writeNewFile
 * creates the file there, and the owner takes it away again, with the folder going along with the
 * last owner. A second part covers folders left behind by ended processes and what
 * removeStaleScratchFolders must leave alone. Both work on real files below tmp(), so what is
 * listed there after a step is the evidence.
 */
#include "engine/FileOps.h"
#include "engine/ScratchFiles.h"

#include "support/Files.h"
#include "support/ScratchFolderTest.h"

#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

using namespace ostrel::test;
using ScratchFilesTest = ScratchFolderTest;

// Shape of an upper-case version 4 UUID: the third group begins with 4 and the fourth with 8, 9, A
// or B.
const std::string uuidPattern = "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}";

ScratchFile reserved(std::string_view prefix, std::string_view ending)
{
    // Throws on failure, which gtest reports as a failed test, so callers can use the returned
    // file without a check.
    auto file = ScratchFile::reserve(prefix, ending);
    if (auto* error = std::get_if<Reason>(&file))
        throw std::runtime_error(error->english());
    return std::get<ScratchFile>(std::move(file));
}

unsigned permissionsOf(const fs::path& path)
{
    // Zero-initialised, so a failed lstat yields 0. lstat looks at a link itself, and the mask
    // drops the file type: 0100600 becomes 0600.
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(ScratchFilesTest, Reserve_NamesFilesInOnePrivateFolderOfThisProcess_GoneWithTheLastFile)
{
    std::optional<ScratchFile> first = reserved("ostrel_pq_", ".png");
    std::optional<ScratchFile> second = reserved("ostrel_conv_", ".png");
    const fs::path scratchFolder = first->path().parent_path();

    EXPECT_EQ(second->path().parent_path(), scratchFolder);
    EXPECT_EQ(scratchFolder.parent_path(), tmp());
    EXPECT_TRUE(std::regex_match(scratchFolder.filename().string(),
                                 std::regex("ostrel_scratch_" + std::to_string(::getpid()) + "_[A-Za-z0-9]{6}")))
        << scratchFolder;
    EXPECT_EQ(permissionsOf(scratchFolder), 0700u);
    EXPECT_TRUE(std::regex_match(first->path().filename().string(), std::regex("ostrel_pq_" + uuidPattern + "\\.png")))
        << first->path();
    EXPECT_FALSE(fs::exists(first->path())) << "a reserved name is only a name";

    ASSERT_EQ(writeNewFile(first->path(), std::vector<std::uint8_t>{1, 2, 3}), std::nullopt);
    EXPECT_EQ(permissionsOf(first->path()), 0600u);
    first.reset();
    EXPECT_EQ(namesIn(scratchFolder), std::set<std::string>{}) << "the file goes with its owner";
    EXPECT_TRUE(fs::is_directory(scratchFolder)) << "the folder stays while a file of it is in use";
    // Nothing was ever written at the second path, yet the folder waited for it: its life hangs on
    // the owners, not on files on disk.
    second.reset();
    EXPECT_TRUE(namesIn(tmp()).empty());

    // A later file gets a folder of its own again.
    EXPECT_EQ(reserved("ostrel_pq_", ".png").path().parent_path().parent_path(), tmp());
    // The temporary ScratchFile died at the end of the statement above, and its folder with it.
    EXPECT_TRUE(namesIn(tmp()).empty());
}

TEST_F(ScratchFilesTest, Reserve_TemporaryFolderUnwritable_ReportsItAndCreatesNothing)
{
    ::setenv("TMPDIR", (folder() / "missing").c_str(), 1);
    auto file = ScratchFile::reserve("ostrel_pq_", ".png");
    ASSERT_TRUE(std::holds_alternative<Reason>(file));
    EXPECT_NE(std::get<Reason>(file).english().find((folder() / "missing").string()), std::string::npos)
        << std::get<Reason>(file);
    EXPECT_FALSE(fs::exists(folder() / "missing"));
}

// The id of a process that has ended.
pid_t endedProcessId()
{
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffers copied from the test program. The parent then
    // reaps the child; as a zombie its id would still count as existing.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(ScratchFilesTest, RemoveStale_RemovesOnlyOurFoldersWhoseProcessHasEnded)
{
    const std::string ended = std::to_string(endedProcessId());
    const std::string running = std::to_string(::getpid()); // started before its folders were written
    const auto now = fs::file_time_type::clock::now();
    // Process ids are reused, so a running id alone proves nothing; the hour places such a folder
    // before the start of this test process.
    const auto anHourAgo = now - std::chrono::minutes(61);
    struct Case {
        std::string name;
        bool isFolder;
        fs::file_time_type written;
        bool removed;
    };
    // Removal needs the right prefix, a real folder and a process that is gone; a row marked false
    // breaks at least one of these.
    const Case cases[] = {
        {"ostrel_scratch_" + ended + "_Ab12Cd", true, now, true},
        {"ostrel_scratch_" + running + "_Ef34Gh", true, now, false},
        {"ostrel_scratch_" + running + "_Ij56Kl", true, anHourAgo, true}, // written before that id's process began
        {"ostrel_scratch_" + ended + "_file", false, now, false},
        {"ostrel_update_" + ended + "_Mn78Op", true, now, false},
        {"ostrel_pq_" + ended + "_A.png", false, now, false},
        {"photos", true, anHourAgo, false},
    };
    for (const Case& c : cases) {
        const fs::path path = tmp() / c.name;
        if (c.isFolder) {
            writeFile(path / "ostrel_pq_A.png", 3);
            writeFile(path / "ostrel_pq_A.png.tmp", 2); // pngquant's own, half written
        } else {
            writeText(path, "x");
        }
        // Set last, because creating the files inside has just renewed the folder's own time.
        fs::last_write_time(path, c.written);
    }
    // A link named like a stale folder leads elsewhere: neither it nor what it leads to is touched.
    const fs::path elsewhere = writeFile(folder() / "elsewhere" / "keep.png", 3);
    const std::string link = "ostrel_scratch_" + ended + "_Qr90St";
    fs::create_directory_symlink(elsewhere.parent_path(), tmp() / link);

    removeStaleScratchFolders();

    const std::set<std::string> left = namesIn(tmp());
    for (const Case& c : cases)
        EXPECT_EQ(left.contains(c.name), !c.removed) << c.name;
    EXPECT_TRUE(left.contains(link));
    EXPECT_TRUE(fs::exists(elsewhere));
}

TEST_F(ScratchFilesTest, WriteNewFile_RefusesWhateverIsAtThePathAndNeverFollowsALink)
{
    const std::vector<std::uint8_t> bytes{7, 8, 9};
    const fs::path target = writeFile(folder() / "target.bin", 4);
    fs::create_symlink(target, folder() / "link.bin");
    // An existence check follows links and finds nothing here, and a plain creating open would
    // then make nowhere.bin through the link.
    fs::create_symlink(folder() / "nowhere.bin", folder() / "dangling.bin");

    for (const char* name : {"target.bin", "link.bin", "dangling.bin"}) {
        SCOPED_TRACE(name);
        const FileError error = writeNewFile(folder() / name, bytes);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->english().find(name), std::string::npos) << *error;
    }
    EXPECT_EQ(readBytes(target), std::vector<std::uint8_t>(4, 'x'));
    EXPECT_FALSE(fs::exists(folder() / "nowhere.bin"));
}

} // namespace
} // namespace ostrel
