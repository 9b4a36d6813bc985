/*
 * Checks which paths FolderScanner::collectSupportedImageURLs returns for real files, folders and
 * symlinks laid out in a temporary directory. A test builds its tree with writeFile, scans it once
 * and compares the result. The comparison uses a set where traversal order is left open, and an
 * exact vector where order and repeats count.
 */
#include "QueueTestSupport.h"

#include "queue/FolderScanner.h"

#include <unistd.h>

#include <set>

namespace ostrel::test {
namespace {

// Order and repeats vanish in the set, so the caller checks found.size() as well.
std::set<fs::path> asSet(const std::vector<fs::path>& paths)
{
    return {paths.begin(), paths.end()};
}

class FolderScannerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

    QTemporaryDir scratch;
    // Initialised from scratch, so it must stay declared below it.
    const fs::path root{scratch.path().toStdString()};
};

TEST_F(FolderScannerTest, CollectSupportedImageURLs_FolderTree_AdmitsVisibleImagesOutsidePackagesOnly)
{
    const fs::path folder = root / "photos";
    writeFile(folder / "a.png", 10);
    writeFile(folder / "b.PNG", 10);
    writeFile(folder / "sub" / "deep" / "c.HEIF", 10);
    writeFile(folder / "not-an-image.jpg", 10); // a row like any other; the engine judges the contents
    writeFile(folder / "x.gif", 10);
    writeFile(folder / "notes.txt", 10);
    writeFile(folder / "noextension", 10);
    writeFile(folder / ".hidden.png", 10);
    writeFile(folder / ".cache" / "d.png", 10);
    writeFile(folder / "Viewer.app" / "Contents" / "Resources" / "icon.png", 10);
    writeFile(folder / "Plugin.BUNDLE" / "e.jpg", 10);
    // The link leads from photos/sub/loop back to photos: a scan that followed it would meet a.png
    // again as sub/loop/a.png and keep descending.
    fs::create_directory_symlink(folder, folder / "sub" / "loop");
    // A symlink met inside a folder yields no row of its own, even when its target is a supported
    // image.
    fs::create_symlink(folder / "a.png", folder / "link.png");

    const auto found = FolderScanner::collectSupportedImageURLs({folder});

    EXPECT_EQ(found.size(), 4u) << "no duplicates through the link cycle";
    EXPECT_EQ(asSet(found),
              (std::set<fs::path>{folder / "a.png", folder / "b.PNG", folder / "sub" / "deep" / "c.HEIF",
                                  folder / "not-an-image.jpg"}));
}

TEST_F(FolderScannerTest, CollectSupportedImageURLs_ChosenPaths_FilesJudgedByExtensionAloneAndMissingSkipped)
{
    const fs::path hidden = writeFile(root / ".secret.jpeg");
    const fs::path upper = writeFile(root / "x.PNG");
    const fs::path gif = writeFile(root / "x.gif");
    const fs::path package = root / "Viewer.app";
    const fs::path inside = writeFile(package / "inside.webp");

    // hidden is passed twice and expected twice: the scanner keeps repeats and the order of the
    // chosen paths.
    const auto found =
        FolderScanner::collectSupportedImageURLs({root / "vanished.png", hidden, gif, upper, package, hidden});

    // A package chosen itself is scanned; only packages met inside a folder are skipped.
    EXPECT_EQ(found, (std::vector<fs::path>{hidden, upper, inside, hidden}));
}

TEST_F(FolderScannerTest, CollectSupportedImageURLs_UnreadableFolder_PassedOverSilently)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    writeFile(root / "locked" / "hidden-from-us.png");
    const fs::path readable = writeFile(root / "open" / "a.png");
    fs::permissions(root / "locked", fs::perms::none);

    const auto found = FolderScanner::collectSupportedImageURLs({root});
    // Without its permissions back, the folder could not be emptied when the temporary directory
    // is removed.
    fs::permissions(root / "locked", fs::perms::owner_all);

    EXPECT_EQ(found, std::vector<fs::path>{readable});
}

} // namespace
} // namespace ostrel::test
