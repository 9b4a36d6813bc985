#include "FileFeed.h"

#include "engine/DestinationClaims.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <cerrno>

namespace ostrel::cli {

namespace fs = std::filesystem;

namespace {

// Files of a list handed on together, and protected ahead together.
constexpr std::size_t listBlock = 4096;

// The list itself when it can be read twice, else (standard input, a pipe) an unnamed copy of it.
std::FILE* rereadable(std::FILE* stream, bool& ownsStream, std::string& error)
{
    if (std::ftell(stream) >= 0)
        return stream;
    std::FILE* copy = std::tmpfile();
    char buffer[65536];
    for (std::size_t got; copy && (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        if (std::fwrite(buffer, 1, got, copy) != got) {
            std::fclose(copy);
            copy = nullptr;
        }
    if (!copy || std::ferror(stream) || std::fflush(copy) != 0) {
        const std::string cause = std::strerror(errno);
        error = filledIn(QCoreApplication::translate("CommandLine", "cannot keep a copy of the list: %1").toStdString(),
                         {cause});
        if (copy)
            std::fclose(copy);
        return nullptr;
    }
    if (ownsStream)
        std::fclose(stream);
    ownsStream = true;
    std::rewind(copy);
    return copy;
}

} // namespace

std::unique_ptr<PathList> PathList::open(const fs::path& file, bool nulSeparated, std::string& error)
{
    const char separator = nulSeparated ? '\0' : '\n';
    bool ownsStream = file != "-";
    std::FILE* stream = ownsStream ? std::fopen(file.c_str(), "re") : stdin;
    if (!stream) {
        const std::string cause = std::strerror(errno);
        error = filledIn(QCoreApplication::translate("CommandLine", "cannot read the list %1: %2").toStdString(),
                         {file.string(), cause});
        return nullptr;
    }
    stream = rereadable(stream, ownsStream, error);
    if (!stream)
        return nullptr;
    return std::unique_ptr<PathList>(new PathList(stream, ownsStream, separator));
}

PathList::PathList(std::FILE* stream, bool ownsStream, char separator)
    : stream_(stream), ownsStream_(ownsStream), separator_(separator), start_(std::ftell(stream))
{
}

PathList::~PathList()
{
    std::free(buffer_);
    if (ownsStream_)
        std::fclose(stream_);
}

std::optional<std::string> PathList::next()
{
    for (ssize_t length; (length = ::getdelim(&buffer_, &capacity_, separator_, stream_)) > 0;) {
        std::string entry(buffer_, static_cast<std::size_t>(length));
        if (entry.back() == separator_)
            entry.pop_back();
        if (!entry.empty())
            return entry;
    }
    return std::nullopt;
}

void PathList::rewind()
{
    std::clearerr(stream_);
    std::fseek(stream_, start_, SEEK_SET);
}

FileFeed::FileFeed(std::vector<fs::path> paths, std::unique_ptr<PathList> list, std::optional<Shard> shard,
                   DestinationClaims& claims)
    : paths_(std::move(paths)), list_(std::move(list)), shard_(shard), claims_(claims)
{
    protectNamedFiles();
}

// A conversion writes a name of its own (photo.webp becomes photo.jpg): the original it would replace
// may come anywhere later in the list, so the whole list is read once before anything starts. This
// holds as much as the run keeps for every file anyway, a digest per original.
void FileFeed::protectNamedFiles()
{
    std::vector<fs::path> named(paths_.begin(), paths_.end());
    for (auto entry = list_ ? list_->next() : std::nullopt; entry; entry = list_->next()) {
        named.push_back(fs::absolute(*entry));
        if (named.size() >= listBlock) {
            claims_.protectSources(named);
            named.clear();
        }
    }
    claims_.protectSources(named);
    if (list_)
        list_->rewind();
}

FileFeed::~FileFeed() = default;

std::optional<QueuedFile> FileFeed::next(const std::stop_token& stop)
{
    std::lock_guard lock(mutex_);
    // After a stop, files already found stay unstarted: only those in flight are cut short.
    while (!stop.stop_requested()) {
        if (!pending_.empty()) {
            QueuedFile file = std::move(pending_.front());
            pending_.pop_front();
            ++handedOut_;
            return file;
        }
        if (!refill(stop))
            break;
    }
    return std::nullopt;
}

std::optional<FileFeed::Source> FileFeed::nextSource()
{
    Source source;
    if (nextPath_ < paths_.size()) {
        source.url = paths_[nextPath_++];
    } else if (auto entry = list_ ? list_->next() : std::nullopt) {
        source.url = fs::absolute(*entry);
        source.keyBase = fs::path(*entry).lexically_normal().generic_string();
    } else {
        return std::nullopt;
    }
    std::error_code error;
    if (!fs::exists(source.url, error))
        std::fputs(("ostrel-compress: "
                    + filledIn(QCoreApplication::translate("CommandLine", "no such file or folder: %1").toStdString(),
                               {source.url.string()})
                    + "\n")
                       .c_str(),
                   stderr);
    return source;
}

bool FileFeed::refill(const std::stop_token& stop)
{
    std::vector<FoundImage> batch;
    std::size_t met = 0;
    while (met == 0 && !stop.stop_requested()) {
        if (walk_ && walk_->next(batch, stop)) {
            met += take(walkSource_, true, batch);
            continue;
        }
        walk_.reset();
        // Files given one by one, a block of them at a time, up to the next folder.
        std::size_t files = 0;
        while (files < listBlock && !walk_) {
            auto source = nextSource();
            if (!source)
                break;
            std::error_code error;
            if (fs::is_directory(source->url, error)) {
                walk_ = std::make_unique<ImageWalk>(std::vector<fs::path>{source->url});
                walkSource_ = std::move(*source);
            } else if (ImageWalk file({source->url}); file.next(batch, stop)) {
                met += take(*source, false, batch);
                ++files;
            }
        }
        if (files == 0 && !walk_)
            break;
    }
    return met > 0;
}

std::size_t FileFeed::take(const Source& source, bool sourceIsFolder, std::vector<FoundImage>& batch)
{
    // Every file met is protected, also those of other shards: they are originals of the same library.
    std::vector<fs::path> urls;
    for (const FoundImage& image : batch)
        urls.push_back(image.url);
    const std::vector<bool> isNew = claims_.addSources(urls);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        FoundImage& image = batch[i];
        foundAny_ = true;
        if (!isNew[i])
            continue; // met before, through another path given
        const std::string key = sourceIsFolder
                                    ? (fs::path(source.keyBase) / image.relativeFolder / image.url.filename())
                                          .lexically_normal()
                                          .generic_string()
                                    : (source.keyBase.empty() ? image.url.filename().string() : source.keyBase);
        if (shard_ && !shard_->takes(key))
            continue;
        pending_.push_back({std::move(image.url), std::move(image.relativeFolder)});
    }
    return batch.size();
}

} // namespace ostrel::cli
