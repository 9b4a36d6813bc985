#pragma once

#include "Shard.h"

#include "queue/FolderScanner.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace ostrel {
class DestinationClaims;
}

namespace ostrel::cli {

// Paths read one at a time from a list: one per line, or separated by NUL bytes.
class PathList {
public:
    // "-" reads standard input. Nothing, and the reason, when the file cannot be opened.
    static std::unique_ptr<PathList> open(const std::filesystem::path& file, bool nulSeparated, std::string& error);
    ~PathList();
    PathList(const PathList&) = delete;
    PathList& operator=(const PathList&) = delete;

    // The next non-empty entry, as written; nothing at the end of the list.
    std::optional<std::string> next();
    // Back to the first entry.
    void rewind();

private:
    PathList(std::FILE* stream, bool ownsStream, char separator);

    std::FILE* stream_;
    bool ownsStream_;
    char separator_;
    long start_ = 0;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
};

// A file for the run to compress.
struct QueuedFile {
    std::filesystem::path url;
    std::filesystem::path relativeFolder; // below the scanned folder it was found in
};

// The files of a run, found while the run goes on: paths and folders given on the command line or
// read from a list, each file once, only those of the shard. Every file named (on the command line or
// in the list) and each folder's files are protected in the run's claims before any of them is handed
// out, so that none of them is written over by another file of the run. Safe to use from any thread.
class FileFeed {
public:
    FileFeed(std::vector<std::filesystem::path> paths, std::unique_ptr<PathList> list, std::optional<Shard> shard,
             DestinationClaims& claims);
    ~FileFeed();

    // The next file; nothing when there are no more or the stop was requested.
    std::optional<QueuedFile> next(const std::stop_token& stop);

    // Supported files met so far, in this shard or not.
    bool foundAny() const { return foundAny_.load(); }
    // Files handed out so far.
    int handedOut() const { return handedOut_.load(); }

private:
    struct Source {
        std::filesystem::path url;
        std::string keyBase; // the list entry as written; empty for a command-line path
    };
    // Protects every path given and every entry of the list, then starts the list again.
    void protectNamedFiles();
    std::optional<Source> nextSource();
    // Reads the next batch of files, adding those of the shard to `pending_`; false when there is none.
    bool refill(const std::stop_token& stop);
    // Protects the batch's files and queues those new to the run and in the shard; how many it held.
    std::size_t take(const Source& source, bool sourceIsFolder, std::vector<FoundImage>& batch);

    std::mutex mutex_;
    std::vector<std::filesystem::path> paths_;
    std::size_t nextPath_ = 0;
    std::unique_ptr<PathList> list_;
    std::optional<Shard> shard_;
    DestinationClaims& claims_;
    std::unique_ptr<ImageWalk> walk_;
    Source walkSource_;
    std::deque<QueuedFile> pending_;
    std::atomic<bool> foundAny_ = false;
    std::atomic<int> handedOut_ = 0;
};

} // namespace ostrel::cli
