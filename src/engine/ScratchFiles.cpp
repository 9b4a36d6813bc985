#include "ScratchFiles.h"

#include "FileOps.h"
#include "Leftovers.h"
#include "model/Uuid.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ostrel {

namespace fs = std::filesystem;

struct ScratchFile::Folder {
    Folder(fs::path temporaryFolder, fs::path made) : madeIn(std::move(temporaryFolder)), path(std::move(made)) {}
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path madeIn; // the temporary folder as named when this was made
    const fs::path path;
    // Every file in it was removed by its owner first; a folder still holding something stays for
    // removeStaleScratchFolders once this process has ended.
    ~Folder() { ::rmdir(path.c_str()); }
};

namespace {

using FolderOrError = std::variant<std::shared_ptr<const ScratchFile::Folder>, Reason>;

constexpr LeftoverPattern scratchFolderPattern{"ostrel_scratch_", ""};

FolderOrError makeFolder(const fs::path& parent)
{
    std::string name =
        (parent / (std::string(scratchFolderPattern.prefix) + std::to_string(::getpid()) + "_XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        return Reason{{"temporaryFolderNotWritable",
                       OSTREL_TRANSLATE_NOOP("Reason", "Could not write in the temporary folder \"%1\": %2")},
                      {parent.string(), errnoDescription(errno)}};
    return std::make_shared<const ScratchFile::Folder>(parent, std::move(name));
}

// The folder in use, or a new one when none is (or the temporary folder changed since).
FolderOrError currentFolder()
{
    static std::mutex mutex;
    static std::weak_ptr<const ScratchFile::Folder> current;
    const fs::path parent = temporaryDirectory();
    std::lock_guard lock(mutex);
    if (auto folder = current.lock(); folder && folder->madeIn == parent)
        return folder;
    FolderOrError made = makeFolder(parent);
    if (const auto* folder = std::get_if<std::shared_ptr<const ScratchFile::Folder>>(&made))
        current = *folder;
    return made;
}

using FolderEntries = std::unique_ptr<DIR, int (*)(DIR*)>;

// Takes the descriptor: it closes with the listing, or at once when there is none.
FolderEntries entriesOf(int fd)
{
    DIR* entries = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!entries && fd >= 0)
        ::close(fd);
    return {entries, ::closedir};
}

// We never make folders inside a scratch folder, so its files are all there is to remove.
void removeFolderWithItsFiles(int parentFd, const char* name)
{
    const FolderEntries entries = entriesOf(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!entries)
        return;
    const int fd = ::dirfd(entries.get());
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
        return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

} // namespace

std::variant<ScratchFile, Reason> ScratchFile::reserve(std::string_view prefix, std::string_view ending)
{
    FolderOrError folder = currentFolder();
    if (auto* error = std::get_if<Reason>(&folder))
        return std::move(*error);
    auto& made = std::get<std::shared_ptr<const Folder>>(folder);
    fs::path path = made->path / (std::string(prefix) + Uuid::random().toString() + std::string(ending));
    return ScratchFile(std::move(made), std::move(path));
}

ScratchFile::ScratchFile(std::shared_ptr<const Folder> folder, fs::path path)
    : folder_(std::move(folder)),
      path_(std::move(path))
{
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      path_(std::exchange(other.path_, {}))
{
}

ScratchFile::~ScratchFile()
{
    if (!path_.empty())
        removeFileQuietly(path_);
}

void removeStaleScratchFolders()
{
    const fs::path parent = temporaryDirectory();
    const FolderEntries entries = entriesOf(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries)
        return;
    const int parentFd = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get()))
        if (isStaleLeftover(parent / entry->d_name, std::span(&scratchFolderPattern, 1)))
            removeFolderWithItsFiles(parentFd, entry->d_name);
}

} // namespace ostrel
