/*
 * Makes a uniquely named folder under the system's temporary directory and points TMPDIR at its
 * "tmp" subfolder until destruction, which puts the variable back and deletes the tree. The
 * listings read the disk at each call and sort the names, as directory iteration has no fixed
 * order.
 */
#include "support/ScratchFolder.h"

#include "model/Uuid.h"

#include <algorithm>
#include <cstdlib>

namespace ostrel::test {

// path_ is worked out before the body changes TMPDIR. A second ScratchFolder made while this one
// lives would therefore nest inside this one's "tmp".
ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / ("ostrel-test-" + Uuid::random().toString()))
{
    fs::create_directories(path_ / "tmp");
    if (const char* tmpdir = std::getenv("TMPDIR")) {
        hadTmpdir_ = true;
        previousTmpdir_ = tmpdir;
    }
    setenv("TMPDIR", (path_ / "tmp").c_str(), 1);
}

ScratchFolder::~ScratchFolder()
{
    if (hadTmpdir_)
        setenv("TMPDIR", previousTmpdir_.c_str(), 1);
    else
        unsetenv("TMPDIR");
    // With an error_code a failed removal is dropped instead of thrown out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {
std::vector<std::string> regularFileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

std::vector<std::string> ScratchFolder::fileNames() const
{
    return regularFileNames(path_);
}

std::vector<std::string> ScratchFolder::temporaryFileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_ / "tmp"))
        names.push_back(fs::relative(entry.path(), path_ / "tmp").string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace ostrel::test
