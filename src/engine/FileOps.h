#pragma once

#include "Leftovers.h"
#include "model/Reason.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

// A user-facing error, absent on success.
using FileError = std::optional<Reason>;

// Creates the folder and any missing parents.
FileError createFolders(const std::filesystem::path& folder);

// A file's access and modification times, to the nanosecond.
struct FileTimes {
    std::int64_t accessedSeconds = 0;
    long accessedNanoseconds = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    friend bool operator==(const FileTimes&, const FileTimes&) = default;
};
// Nothing when the file cannot be looked at.
std::optional<FileTimes> fileTimes(const std::filesystem::path& path);

// What an atomic write does besides the bytes.
struct AtomicWriteExtras {
    // Given to the staged file before it takes the destination's name, so the result never shows
    // other dates, and a failure leaves the destination untouched.
    std::optional<FileTimes> times;
    // The file being replaced goes to the user's Trash once the new contents are staged and flushed,
    // right before they take its name: at every moment it is either in place or in the Trash.
    bool trashReplacedFile = false;
};

// The staged copy that writeFileAtomically and writeNewFileAtomically keep beside the destination.
inline constexpr LeftoverPattern stagedWritePattern{".ostrel_write_", ".tmp"};

// Writes the bytes to a temporary file in the destination's folder, flushes it and renames it over
// the destination, so readers see the old file or the complete new one and never a partial file.
// The folder is synced after the rename, so the new name survives a power cut as well.
// A replaced file's permissions carry over to the new one.
// On any failure the temporary file is removed and the destination is left as it was.
FileError writeFileAtomically(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                              const AtomicWriteExtras& extras = {});

struct NewFileWriteResult {
    bool destinationExists = false; // a file was already there: it is kept and nothing is written
    FileError error;
};
// Like writeFileAtomically, but never replaces a file: whether one exists is decided at the very
// moment the new file is committed, so a file that appeared during a long job is not clobbered.
NewFileWriteResult writeNewFileAtomically(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                                          const std::optional<FileTimes>& times = std::nullopt);

// Moves the file to the user's Trash as the freedesktop Trash specification lays it out
// ($XDG_DATA_HOME/Trash with its .trashinfo, the volume's own trash on other mounts).
FileError moveToTrash(const std::filesystem::path& path);

// Creates the file and writes the bytes; anything already at the path, a link included, is an error
// and stays untouched (for our own scratch files).
FileError writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Why the path, which leads (through symbolic links) to a folder, pipe, device or socket, is no file
// of the user's to read; nothing for a regular file or a path that cannot be looked at (the reader
// reports that in its own words). Never opens the file, so a pipe or a device cannot block it.
FileError specialFileCheck(const std::filesystem::path& path);

struct ReadResult {
    std::vector<std::uint8_t> bytes;
    FileError error;
    bool fileMissing = false; // error is set because nothing exists at the path
};
// Reads a regular file; anything else is an error rather than a read that could block or never end.
ReadResult readFile(const std::filesystem::path& path);
// The same, but at most the first `limit` bytes.
ReadResult readFileStart(const std::filesystem::path& path, std::size_t limit);

// The user's temporary folder ($TMPDIR, else /tmp).
std::filesystem::path temporaryDirectory();
// Removes a file, ignoring every error.
void removeFileQuietly(const std::filesystem::path& path);

// Owns a file descriptor and closes it when it goes out of scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now; returns the errno of a failed close, 0 on success.
    int close();

private:
    int fd_ = -1;
};

// The system's text for an errno value, in English.
std::string errnoDescription(int errorNumber);

} // namespace ostrel
