#pragma once

#include "model/Reason.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace ostrel {

// All scratch files of one process live in one private folder (mode 0700, made by mkdtemp) in the
// temporary folder, named "ostrel_scratch_<pid>_XXXXXX". The folder lives as long as any scratch file
// in it; a process killed mid-work leaves it behind for removeStaleScratchFolders.
class ScratchFile {
public:
    // A fresh name, prefix + random UUID + ending, in this process's scratch folder. Nothing is created
    // there: we create the file with writeNewFile, or a child process creates it.
    static std::variant<ScratchFile, Reason> reserve(std::string_view prefix, std::string_view ending);

    ScratchFile(ScratchFile&& other) noexcept;
    ScratchFile& operator=(ScratchFile&&) = delete;
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    // Removes the file, errors ignored; the folder goes with its last file.
    ~ScratchFile();

    const std::filesystem::path& path() const { return path_; }

    struct Folder;

private:
    ScratchFile(std::shared_ptr<const Folder> folder, std::filesystem::path path);

    std::shared_ptr<const Folder> folder_;
    std::filesystem::path path_;
};

// Removes, with the files in them, the scratch folders in the temporary folder whose process has
// ended (see isStaleLeftover). Only our own folders are touched, and no link is followed.
void removeStaleScratchFolders();

} // namespace ostrel
