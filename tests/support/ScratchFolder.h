#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::test {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it afterwards. It is also the process's
// TMPDIR meanwhile, so the engine's temporary files land where the test can see them.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // Files directly in the folder (not in the temporary-files folder), by name.
    std::vector<std::string> fileNames() const;
    // What the engine left in the temporary folder: files and folders, with their path inside it.
    std::vector<std::string> temporaryFileNames() const;

private:
    fs::path path_;
    std::string previousTmpdir_;
    bool hadTmpdir_ = false;
};

} // namespace ostrel::test
