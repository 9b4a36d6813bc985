#pragma once

#include "model/CompressionItem.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::cli {

// What a file was when it was looked at: a file changed since has another stamp.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

// Names every setting that shapes a result, so that a run with other options redoes the files.
std::string optionsIdentity(const CompressionOptions& options);

// An append-only record of finished files, one JSON line each, synced to disk before the file is
// reported, so that a run that died can be started again and redo only the files it had not finished.
// A line that is not whole (the tail of a run that died while writing it) is ignored and cut off.
// Safe to use from any thread.
class Journal {
public:
    // The journal at `file`, created when missing, with what it records as finished under these
    // options; nothing and the reason when it cannot be read or written.
    static std::unique_ptr<Journal> open(const std::filesystem::path& file, std::string optionsIdentity,
                                         std::string& error);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Whether a run with these options finished this file as it is now (completed or skipped).
    bool hasFinished(const std::filesystem::path& source, const FileStamp& stamp) const;
    // Appends the finished item with the stamp its source has now; false when that failed.
    bool record(const CompressionItem& item, const FileStamp& stamp);

private:
    struct Entry {
        std::uint64_t pathKey;
        FileStamp stamp;
        auto key() const { return std::tuple(pathKey, stamp.size, stamp.modifiedNanoseconds); }
    };
    Journal(int descriptor, std::string optionsIdentity, std::vector<Entry> finished);

    int descriptor_;
    std::string optionsIdentity_;
    std::vector<Entry> finished_; // sorted by key
    std::mutex writing_;
};

} // namespace ostrel::cli
