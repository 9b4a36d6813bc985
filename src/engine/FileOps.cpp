/*
 * Puts files on disk so that a crash or a failed step does not leave half a file under the final
 * name, and reads them back with bounded, non-blocking access. Both atomic writers go through
 * StagedFile: the bytes go into a scratch file beside the destination, are flushed, and a rename
 * then gives them the real name, followed by a sync of the folder. The order write, fsync, rename,
 * folder sync must stay, because each step relies on the one before it. System failures become
 * Reason values built from errno, which has to be picked up before another call can change it.
 */
#include "FileOps.h"

#include "Leftovers.h"

#include <gio/gio.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// The first string is the reason's key, the second its text. describe() fills %1 with the path and
// %2 with the errno text, so a new reason passed to it needs both placeholders in these roles.
constexpr ReasonText couldNotWrite{"couldNotWrite", OSTREL_TRANSLATE_NOOP("Reason", "Could not write \"%1\": %2")};
constexpr ReasonText couldNotKeepDates{"couldNotKeepDates",
                                       OSTREL_TRANSLATE_NOOP("Reason", "Could not keep the dates of \"%1\": %2")};
constexpr ReasonText couldNotReadFile{"couldNotReadFile", OSTREL_TRANSLATE_NOOP("Reason", "Could not read \"%1\": %2")};

// Takes errno by value, so the string building below cannot alter the number being described.
Reason describe(ReasonText action, const fs::path& path, int errorNumber)
{
    return {action, {path.string(), errnoDescription(errorNumber)}};
}

// Returns the errno of the failed write, 0 when every byte was written.
int writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    // One write may take fewer bytes than asked. With 100 bytes left and 60 written, the span
    // shrinks to the last 40 and the loop goes round again; an empty span returns 0 without any
    // call.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

bool setTimes(int fd, const FileTimes& times)
{
    // futimens expects the access time first and the modification time second.
    const timespec both[2] = {{static_cast<time_t>(times.accessedSeconds), times.accessedNanoseconds},
                              {static_cast<time_t>(times.modifiedSeconds), times.modifiedNanoseconds}};
    return ::futimens(fd, both) == 0;
}

// A complete, flushed file beside the destination, removed again unless committed.
class StagedFile {
public:
    // Only picks the name; nothing touches the disk until write(). The scratch file shares the
    // destination's folder because rename cannot move a file across file systems. For a bare name
    // like "a.jpg" the parent is empty and the scratch path is relative too.
    explicit StagedFile(const fs::path& destination)
        : path_(destination.parent_path() / ownedScratchName(stagedWritePattern))
    {
    }
    // A copy would have a second destructor unlinking the same path.
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile()
    {
        // Without created_, a failed exclusive open would end in deleting a file that somebody
        // else has at this path. After the commit the scratch name no longer belongs to this
        // object.
        if (created_ && !committed_)
            removeFileQuietly(path_);
    }

    const fs::path& path() const { return path_; }
    void markCommitted() { committed_ = true; }

    // permissions: the mode of the file being replaced, if any; otherwise the umask decides.
    FileError write(std::span<const std::uint8_t> bytes, std::optional<mode_t> permissions,
                    const std::optional<FileTimes>& times, const fs::path& destination)
    {
        // O_EXCL together with O_NOFOLLOW refuses an existing file or link at the scratch name.
        // The 0666 is cut down by the umask: with 022 the file gets 0644.
        UniqueFd fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.isOpen())
            return describe(couldNotWrite, destination, errno);
        // Set right after the open, so that every later failure in this method gets the file
        // removed.
        created_ = true;
        // fchmod is not subject to the umask, so the replaced file's mode arrives exactly. It runs
        // before the bytes are written, so a private file's contents are not exposed under wider
        // permissions.
        if (permissions && ::fchmod(fd.get(), *permissions) != 0)
            return describe(couldNotWrite, destination, errno);
        if (int error = writeAll(fd.get(), bytes))
            return describe(couldNotWrite, destination, error);
        // Has to follow the writing, which would itself move the modification time, and precede
        // the fsync, which then flushes the dates as well.
        if (times && !setTimes(fd.get(), *times))
            return describe(couldNotKeepDates, destination, errno);
        if (::fsync(fd.get()) != 0)
            return describe(couldNotWrite, destination, errno);
        // Closed by hand because some file systems report a delayed write error only here, and the
        // destructor of UniqueFd would drop it.
        if (int error = fd.close())
            return describe(couldNotWrite, destination, error);
        return std::nullopt;
    }

private:
    fs::path path_;
    bool created_ = false;
    bool committed_ = false;
};

// Follows symbolic links, so a link yields the mode of its target. Nothing is returned for a
// missing path or a non-regular file, and write() then leaves the mode to the umask.
std::optional<mode_t> permissionsOfExistingFile(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // For example 0104755 becomes 0755: the file type bits and set-user-ID are masked off.
    return info.st_mode & 0777; // never carry set-user-ID and the like over to new contents
}

// After a rename the new name lives only in the folder's cached entry until the folder is synced.
FileError syncFolderOf(const fs::path& file)
{
    // A bare file name has an empty parent, and opening "" would fail.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen() || ::fsync(fd.get()) != 0)
        return describe(couldNotWrite, file, errno);
    return std::nullopt;
}

// Uses lstat, so a link counts even when its target is gone; rename would replace the link itself,
// not what it points to.
bool somethingExistsAt(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Each kind a whole sentence, so a language can inflect the name of the kind.
ReasonText specialFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return {"notAnImageFolder", OSTREL_TRANSLATE_NOOP("Reason", "Not an image file: \"%1\" is a folder.")};
    if (S_ISFIFO(mode))
        return {"notAnImagePipe", OSTREL_TRANSLATE_NOOP("Reason", "Not an image file: \"%1\" is a named pipe.")};
    if (S_ISSOCK(mode))
        return {"notAnImageSocket", OSTREL_TRANSLATE_NOOP("Reason", "Not an image file: \"%1\" is a socket.")};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {"notAnImageDevice", OSTREL_TRANSLATE_NOOP("Reason", "Not an image file: \"%1\" is a device.")};
    return {"notARegularFile", OSTREL_TRANSLATE_NOOP("Reason", "Not an image file: \"%1\" is not a regular file.")};
}

Reason notARegularFile(const fs::path& path, mode_t mode)
{
    return {specialFileReason(mode), {path.string()}};
}

} // namespace

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        // Leaves the source at -1, so its destructor does not close the descriptor now owned here.
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int UniqueFd::close()
{
    // The member becomes -1 before the result is known, so the destructor cannot close the number
    // again. That matters even after a failed close, as another thread may already have been given
    // the same number.
    int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

std::string errnoDescription(int errorNumber)
{
    // In English whatever the process's locale: reports and their readers keep one language.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // The text is copied into the returned string at once, since the C library may reuse its
    // buffer.
    return ::strerror_l(errorNumber, english);
}

FileError createFolders(const fs::path& folder)
{
    if (folder.empty())
        return std::nullopt; // a relative name: the current folder
    std::error_code error;
    // A folder that already exists is no error here, so callers need not check first.
    fs::create_directories(folder, error);
    if (error)
        return Reason{{"couldNotCreateFolder", OSTREL_TRANSLATE_NOOP("Reason", "Could not create folder \"%1\": %2")},
                      {folder.string(), errnoDescription(error.value())}};
    return std::nullopt;
}

std::optional<FileTimes> fileTimes(const fs::path& path)
{
    struct stat info {};
    // Follows links: the times are those of the target.
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileTimes{info.st_atim.tv_sec, info.st_atim.tv_nsec, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

FileError moveToTrash(const fs::path& path)
{
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const bool moved = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (moved)
        return std::nullopt;
    Reason reason{{"couldNotTrash", OSTREL_TRANSLATE_NOOP("Reason", "Could not move the original to the Trash: %1")},
                  {error ? error->message : "unknown error"}};
    // The message belongs to the GError, so the reason is built first; clearing a null error does
    // nothing.
    g_clear_error(&error);
    return reason;
}

FileError writeFileAtomically(const fs::path& destination, std::span<const std::uint8_t> bytes,
                              const AtomicWriteExtras& extras)
{
    StagedFile staged(destination);
    // The old file's mode is read here, while it is still in place. Until this call has succeeded
    // the destination is not touched.
    if (auto error = staged.write(bytes, permissionsOfExistingFile(destination), extras.times, destination))
        return error;
    // Trashing a missing file would fail and turn a plain first write into an error, hence the
    // check.
    if (extras.trashReplacedFile && somethingExistsAt(destination))
        if (FileError error = moveToTrash(destination))
            return error;
    if (::rename(staged.path().c_str(), destination.c_str()) != 0) {
        // Saved before the strings below are built, as allocating may overwrite errno.
        const int error = errno;
        if (extras.trashReplacedFile)
            return Reason{{"trashedButNotReplaced",
                           OSTREL_TRANSLATE_NOOP("Reason",
                                                 "The original is in the Trash, but the result could not take its place: %1")},
                          {errnoDescription(error)}};
        return describe(couldNotWrite, destination, error);
    }
    // Comes before the folder sync: the scratch name is gone once the rename succeeds, so there is
    // nothing left to clean up even if the sync fails.
    staged.markCommitted();
    return syncFolderOf(destination);
}

NewFileWriteResult writeNewFileAtomically(const fs::path& destination, std::span<const std::uint8_t> bytes,
                                          const std::optional<FileTimes>& times)
{
    StagedFile staged(destination);
    if (auto error = staged.write(bytes, std::nullopt, times, destination))
        return {false, error};
    // RENAME_NOREPLACE makes the kernel check and rename in one step, so no file can slip in
    // between.
    if (::renameat2(AT_FDCWD, staged.path().c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0) {
        int error = errno;
        // An existing file is an outcome, not an error: the result carries true and no reason, and
        // the uncommitted scratch file is removed on return.
        if (error == EEXIST)
            return {true, std::nullopt};
        // Some network file systems cannot rename without replacing; check as late as we can instead.
        if (error != EINVAL)
            return {false, describe(couldNotWrite, destination, error)};
        if (somethingExistsAt(destination))
            return {true, std::nullopt};
        if (::rename(staged.path().c_str(), destination.c_str()) != 0)
            return {false, describe(couldNotWrite, destination, errno)};
    }
    staged.markCommitted();
    return {false, syncFolderOf(destination)};
}

FileError writeNewFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    // Written straight to its final path, without staging or fsync, and readable by its owner
    // alone.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.isOpen())
        return describe(couldNotWrite, path, errno);
    if (int error = writeAll(fd.get(), bytes))
        return describe(couldNotWrite, path, error);
    if (int error = fd.close())
        return describe(couldNotWrite, path, error);
    return std::nullopt;
}

FileError specialFileCheck(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return notARegularFile(path, info.st_mode);
    return std::nullopt;
}

ReadResult readFile(const fs::path& path)
{
    // With the largest limit, the 64 KiB chunk is the only cap on each read.
    return readFileStart(path, std::numeric_limits<std::size_t>::max());
}

ReadResult readFileStart(const fs::path& path, std::size_t limit)
{
    ReadResult result;
    // Without O_NONBLOCK, opening a pipe waits for a writer; the type is checked on what was opened.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        // ENOENT also covers a link whose target is missing. It is tested before describe() runs,
        // while errno is still that of the open.
        result.fileMissing = errno == ENOENT;
        result.error = describe(couldNotReadFile, path, errno);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        result.error = describe(couldNotReadFile, path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notARegularFile(path, info.st_mode);
        return result;
    }
    // The size only saves reallocations. The loop reads to the end of the file or the limit, so a
    // size that is zero or has changed does no harm.
    if (info.st_size > 0)
        result.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    std::uint8_t chunk[64 * 1024];
    while (result.bytes.size() < limit) {
        // With a limit of 100000, the first read asks for 65536 bytes and, once that is filled,
        // the next for at most 34464.
        ssize_t count = ::read(fd.get(), chunk, std::min(sizeof chunk, limit - result.bytes.size()));
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            result.error = describe(couldNotReadFile, path, errno);
            // A caller gets either the requested bytes or an error, not a partial file with an
            // error beside it.
            result.bytes.clear();
            return result;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + count);
    }
    return result;
}

fs::path temporaryDirectory()
{
    const char* fromEnvironment = std::getenv("TMPDIR");
    // A variable set to nothing is treated like an unset one.
    if (fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return "/tmp";
}

// unlink removes a link itself, not its target, and does not remove folders.
void removeFileQuietly(const fs::path& path) { ::unlink(path.c_str()); }

} // namespace ostrel
