/*
 * Keeps a journal of the files that runs have dealt with, as JSON lines in one file. Opening it
 * reads the lines back, keeps the finished ones whose options identity matches this run's, cuts
 * off an incomplete tail and sorts what is left for lookup. Lookups then search that fixed list,
 * while new lines go only to the file, so a file recorded now counts as finished from the next
 * opening on. Writer and reader share one exact layout: the members' order and spelling must
 * change in both together.
 */
#include "Journal.h"

#include "Report.h"
#include "Shard.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel::cli {

namespace fs = std::filesystem;

namespace {

// Hashes the path's JSON text with its quotes, not the path itself, so lines can be matched
// without undoing escapes. Lookups must therefore build the text with the same jsonString that
// wrote the line; other escaping would give other keys.
std::uint64_t pathKey(std::string_view jsonPathText) { return stableHash(jsonPathText); }

// Reads the members of one journal line in the order `record` writes them; false when the line is not
// one of ours, e.g. cut short.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    bool literal(std::string_view text)
    {
        if (!rest_.starts_with(text))
            return false;
        rest_.remove_prefix(text.size());
        return true;
    }
    // A JSON string as written, quotes and escapes included.
    std::optional<std::string_view> jsonString()
    {
        if (!rest_.starts_with('"'))
            return std::nullopt;
        // Starts after the opening quote. A backslash skips the character behind it, so an escaped
        // quote does not end the string: in "a\"b" the quote at index 3 is passed over, the one at
        // 5 ends it, and 6 characters are taken.
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            if (rest_[i] == '\\')
                ++i;
            else if (rest_[i] == '"')
                return take(i + 1);
        }
        return std::nullopt;
    }
    std::optional<std::int64_t> number()
    {
        std::int64_t value = 0;
        // Stops at the first character that is not part of the number, so 1024,"mtime" gives 1024
        // and leaves the comma for the next literal. No digits, or a value beyond 64 bits, gives
        // nothing.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }
    // Ends at the first quote and knows no escapes, which is enough for the hex identity and the
    // fixed outcome words. The quotes are consumed but not returned.
    std::optional<std::string_view> plainString()
    {
        if (!literal("\""))
            return std::nullopt;
        const std::size_t end = rest_.find('"');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return text;
    }
    // Looks only at the last character, so the optional destination may stand unread between the
    // outcome and the brace.
    bool endsObject() const { return rest_.ends_with('}'); }

private:
    std::string_view take(std::size_t length)
    {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::string_view rest_;
};

// The two views point into the line that was parsed and are valid only as long as its buffer; the
// path is kept as a hash alone.
struct ParsedLine {
    std::uint64_t pathKey;
    FileStamp stamp;
    std::string_view options;
    std::string_view outcome;
};

std::optional<ParsedLine> parseLine(std::string_view line)
{
    LineReader reader(line);
    ParsedLine parsed{};
    if (!reader.literal("{\"file\":"))
        return std::nullopt;
    const auto path = reader.jsonString();
    if (!path || !reader.literal(",\"size\":"))
        return std::nullopt;
    const auto size = reader.number();
    if (!size || !reader.literal(",\"mtime\":"))
        return std::nullopt;
    const auto modified = reader.number();
    if (!modified || !reader.literal(",\"options\":"))
        return std::nullopt;
    const auto options = reader.plainString();
    if (!options || !reader.literal(",\"outcome\":"))
        return std::nullopt;
    const auto outcome = reader.plainString();
    if (!outcome || !reader.endsObject())
        return std::nullopt;
    return ParsedLine{pathKey(*path), {*size, *modified}, *options, *outcome};
}

// Any status other than completed or skipped is written as failed. Such lines stay in the journal
// but are not loaded as finished, so the file is taken up again.
const char* outcomeName(const ItemStatus& status)
{
    if (status.is(ItemStatus::Kind::completed))
        return "completed";
    if (status.is(ItemStatus::Kind::skipped))
        return "skipped";
    return "failed";
}

bool isFinishedOutcome(std::string_view outcome) { return outcome == "completed" || outcome == "skipped"; }

std::string systemError(const fs::path& file, int error)
{
    return filledIn(QCoreApplication::translate("CommandLine", "cannot use the journal %1: %2").toStdString(),
                    {file.string(), std::strerror(error)});
}

// The folder's entry of a new journal survives a crash too.
void syncFolderOf(const fs::path& file)
{
    // A bare file name has an empty parent, which stands for the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The finished entries recorded under `identity`, and the length of the journal's whole lines.
std::vector<std::pair<std::uint64_t, FileStamp>> readFinished(std::FILE* stream, std::string_view identity,
                                                               off_t& wholeLength)
{
    std::vector<std::pair<std::uint64_t, FileStamp>> finished;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    wholeLength = 0;
    for (ssize_t length; (length = ::getline(&buffer, &capacity, stream)) > 0;) {
        const std::string_view line(buffer, static_cast<std::size_t>(length));
        if (!line.ends_with('\n'))
            break; // the last line was cut short
        // Counts every whole line, also those of other options or another shape, so that opening
        // cuts off nothing but the tail: lines of 120 and 95 bytes followed by 40 bytes without a
        // newline give 215.
        wholeLength += length;
        const auto parsed = parseLine(line.substr(0, line.size() - 1));
        if (parsed && parsed->options == identity && isFinishedOutcome(parsed->outcome))
            finished.emplace_back(parsed->pathKey, parsed->stamp);
    }
    std::free(buffer);
    return finished;
}

} // namespace

std::optional<FileStamp> fileStamp(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    // Seconds and nanoseconds become one number: 5 s and 20 ns give 5000000020.
    return FileStamp{status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

// Writes each setting as name=value on its own line and hashes the text to 16 hex digits.
// Renaming, reordering or adding a setting changes the identity for everyone, and lines already in
// a journal then no longer match.
std::string optionsIdentity(const CompressionOptions& options)
{
    std::string text;
    const auto add = [&text](std::string_view name, const auto& value) {
        text += name;
        text += '=';
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
            text += value;
        else
            text += std::to_string(value);
        text += '\n';
    };
    add("colors", options.colors);
    add("speed", options.speed);
    add("useQualityRange", options.useQualityRange);
    add("minQuality", options.minQuality);
    add("maxQuality", options.maxQuality);
    add("dithering", options.dithering);
    add("lossyQuality", options.lossyQuality);
    add("progressiveJPEG", options.progressiveJPEG);
    add("optimizeColorForSharing", options.optimizeColorForSharing);
    add("stripMetadata", options.stripMetadata);
    add("skipIfLarger", options.skipIfLarger);
    add("outputFormat", options.outputFormat.id());
    add("outputMode", options.outputMode.id());
    add("folderMode", options.folderMode.id());
    add("customFolderPath", options.customFolderPath);
    add("filenameMode", options.filenameMode.id());
    add("fileSuffix", options.fileSuffix);
    add("filePrefix", options.filePrefix);
    add("overwriteDestination", options.overwriteDestination);
    add("losslessOptimisation", options.losslessOptimisation);
    add("keepColorProfile", options.keepColorProfile);
    add("keepGainMap", options.keepGainMap);
    // Not chosen, but it decides what Keep Original makes of a WebP.
    add("machineWritesWebP", options.machineWritesWebP);
    add("encoderSpeed", options.encoderSpeed.id());
    add("resizeMode", options.resizeMode.id());
    add("resizeLongEdge", options.resizeLongEdge);
    // An unset limit is written as 0, so unset and 0 give the same identity.
    add("resizeMaxWidth", options.resizeMaxWidth.value_or(0));
    add("resizeMaxHeight", options.resizeMaxHeight.value_or(0));
    add("resizePercent", options.resizePercent);
    add("keepDates", options.keepDates);
    add("keepFolderTree", options.keepFolderTree);
    add("trashOriginals", options.trashOriginals);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(stableHash(text)));
    return hex;
}

std::unique_ptr<Journal> Journal::open(const fs::path& file, std::string optionsIdentity, std::string& error)
{
    // Must be asked before the open below, which creates the file.
    const bool existed = fs::exists(file);
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = systemError(file, errno);
        return nullptr;
    }
    // The stream gets a duplicate descriptor, so closing it after reading leaves the original open
    // for appending. The two share a file position, but O_APPEND makes each write go to the end
    // wherever reading stopped.
    std::FILE* stream = ::fdopen(::dup(descriptor), "r");
    if (!stream) {
        error = systemError(file, errno);
        ::close(descriptor);
        return nullptr;
    }
    off_t wholeLength = 0;
    auto finished = readFinished(stream, optionsIdentity, wholeLength);
    std::fclose(stream);
    // Appending after a line cut short would glue the next line to it.
    if (::ftruncate(descriptor, wholeLength) != 0) {
        // errno is read before close, which may change it.
        error = systemError(file, errno);
        ::close(descriptor);
        return nullptr;
    }
    if (!existed)
        syncFolderOf(file);
    std::vector<Entry> entries;
    entries.reserve(finished.size());
    for (const auto& [key, stamp] : finished)
        entries.push_back({key, stamp});
    // The binary search in hasFinished relies on this same order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key() < b.key(); });
    return std::unique_ptr<Journal>(new Journal(descriptor, std::move(optionsIdentity), std::move(entries)));
}

Journal::Journal(int descriptor, std::string optionsIdentity, std::vector<Entry> finished)
    : descriptor_(descriptor), optionsIdentity_(std::move(optionsIdentity)), finished_(std::move(finished))
{
}

Journal::~Journal() { ::close(descriptor_); }

// Matches only if path hash, size and modification time all agree, so a file edited since is not
// found. Needs no lock, as the list does not change after construction.
bool Journal::hasFinished(const fs::path& source, const FileStamp& stamp) const
{
    const Entry wanted{pathKey(jsonString(source.native())), stamp};
    return std::binary_search(finished_.begin(), finished_.end(), wanted,
                              [](const Entry& a, const Entry& b) { return a.key() < b.key(); });
}

// The members up to the outcome must follow the order parseLine expects. True means that the line
// was written in full and synced.
bool Journal::record(const CompressionItem& item, const FileStamp& stamp)
{
    std::string line = "{\"file\":" + jsonString(item.url.native()) + ",\"size\":" + std::to_string(stamp.size)
                       + ",\"mtime\":" + std::to_string(stamp.modifiedNanoseconds) + ",\"options\":\""
                       + optionsIdentity_ + "\",\"outcome\":\"" + outcomeName(item.status) + "\"";
    if (item.destinationURL)
        line += ",\"destination\":" + jsonString(item.destinationURL->native());
    line += "}\n";
    // The line is built before locking, so threads wait only for each other's write and sync.
    std::lock_guard lock(writing_);
    // One write per line: O_APPEND puts it whole at the end.
    return ::write(descriptor_, line.data(), line.size()) == static_cast<ssize_t>(line.size())
           && ::fdatasync(descriptor_) == 0;
}

} // namespace ostrel::cli
