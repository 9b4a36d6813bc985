/*
 * Builds scratch names that carry the id of the running process, and deletes files whose names and
 * times show that their maker is gone. A sweep goes from the folder listing through the name match
 * to the last write time, and for names with an id on to the state of that process. Whatever
 * cannot be determined counts as not stale, so a doubtful file stays. The sweeps limited to once
 * per folder share a set of folder names guarded by a mutex.
 */
#include "Leftovers.h"

#include "model/Uuid.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <unordered_set>

namespace ostrel {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

constexpr auto unnamedLeftoverMinimumAge = std::chrono::hours(1);

// The maker's id in a matching name; 0 for a matching name without one; nothing for other names.
std::optional<pid_t> makerOf(std::string_view name, std::span<const LeftoverPattern> patterns)
{
    for (const LeftoverPattern& pattern : patterns) {
        if (!name.starts_with(pattern.prefix) || !name.ends_with(pattern.ending))
            continue;
        // For prefix "ostrel_pq_" and a name "ostrel_pq_4711_<uuid>.png" the rest starts "4711_",
        // so parsing stops at the underscore and gives 4711. Without digits, the underscore or a
        // positive number the name still matches, but its maker is unknown (0).
        const std::string_view rest = name.substr(pattern.prefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (error == std::errc() && end != rest.data() && *end == '_' && pid > 0)
            return pid;
        return 0;
    }
    return std::nullopt;
}

std::optional<Clock::time_point> bootTime()
{
    std::ifstream stat("/proc/stat");
    std::string key;
    long long seconds = 0;
    while (stat >> key) {
        if (key == "btime" && stat >> seconds)
            return Clock::time_point(std::chrono::seconds(seconds));
        stat.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

// When the process started, from its start time in clock ticks since boot (field 22 of its stat).
std::optional<Clock::time_point> startTimeOf(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The command name (field 2) may hold spaces and parentheses; the fields after it do not.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    // The text after the last ")" starts at field 3, so 19 words (fields 3 to 21) are skipped and
    // the next one read is field 22.
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    unsigned long long ticks = 0;
    const auto boot = bootTime();
    if (!(fields >> ticks) || !boot)
        return std::nullopt;
    // With 100 ticks per second, 12345 ticks become 123450 ms after boot.
    return *boot + std::chrono::milliseconds(ticks * 1000 / static_cast<unsigned long long>(::sysconf(_SC_CLK_TCK)));
}

bool makerHasEnded(pid_t pid, Clock::time_point lastWritten)
{
    // Signal 0 delivers nothing and only tests whether the id exists. A refusal for lack of
    // permission (EPERM) means that the process lives, so ESRCH alone counts as ended.
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    // The boot time has whole seconds only: a second of slack keeps the maker's own files.
    const auto started = startTimeOf(pid);
    return started && *started > lastWritten + std::chrono::seconds(1);
}

std::optional<Clock::time_point> lastWriteTime(const fs::path& file)
{
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return std::chrono::file_clock::to_sys(written);
}

} // namespace

std::string ownedScratchName(const LeftoverPattern& pattern)
{
    std::string name(pattern.prefix);
    name += std::to_string(::getpid());
    name += '_';
    name += Uuid::random().toString();
    name += pattern.ending;
    return name;
}

bool isStaleLeftover(const fs::path& file, std::span<const LeftoverPattern> patterns)
{
    const auto maker = makerOf(file.filename().string(), patterns);
    if (!maker)
        return false;
    const auto written = lastWriteTime(file);
    if (!written)
        return false;
    // No process can be looked up here, so age decides; a write time in the future gives a
    // negative age and keeps the file.
    if (*maker == 0)
        return Clock::now() - *written >= unnamedLeftoverMinimumAge;
    return makerHasEnded(*maker, *written);
}

void removeStaleLeftovers(const fs::path& folder, std::span<const LeftoverPattern> patterns)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        if (entry.is_regular_file(error) && isStaleLeftover(entry.path(), patterns))
            ::unlink(entry.path().c_str());
        // A failed type query on one entry must not end the loop; an error from the increment that
        // follows still does.
        error.clear();
    }
}

void removeStaleLeftoversOnce(const fs::path& folder, std::span<const LeftoverPattern> patterns)
{
    static std::mutex mutex;
    static std::unordered_set<std::string> cleaned;
    {
        // The folder is recorded before it is swept and the lock is not held during the sweep. A
        // second caller therefore returns at once, even while the first is still deleting.
        std::lock_guard lock(mutex);
        if (!cleaned.insert(folder.string()).second)
            return;
    }
    removeStaleLeftovers(folder, patterns);
}

} // namespace ostrel
