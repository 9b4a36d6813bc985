#include "ProcessRunner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {

namespace {

std::string_view variableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> merged;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view name = variableName(*entry);
        bool overridden = std::any_of(overrides.begin(), overrides.end(),
                                      [&](const std::string& o) { return variableName(o) == name; });
        if (!overridden)
            merged.emplace_back(*entry);
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// The null-terminated pointer array that exec-style calls take; valid while the strings live.
std::vector<char*> pointerArray(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (auto& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

class SpawnFileActions {
public:
    SpawnFileActions()
    {
        error_ = posix_spawn_file_actions_init(&actions_);
        initialised_ = error_ == 0;
    }
    ~SpawnFileActions()
    {
        if (initialised_)
            posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    void open(int fd, const char* path, int flags)
    {
        if (!error_)
            error_ = posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0);
    }
    void duplicate(int from, int to)
    {
        if (!error_)
            error_ = posix_spawn_file_actions_adddup2(&actions_, from, to);
    }
    int error() const { return error_; }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool initialised_ = false;
    int error_ = 0;
};

// Default dispositions for every signal and an empty mask: the child must not inherit a SIG_IGN
// for SIGTERM or SIGPIPE, nor a mask that blocks them. The child gets a process group of its own: a
// Ctrl-C at the terminal reaches our whole group, and whether a child is stopped is ours to decide
// (we terminate it when the run is cancelled), so that it never ends as a failure of its own.
class SpawnAttributes {
public:
    SpawnAttributes()
    {
        error_ = posix_spawnattr_init(&attributes_);
        if (error_)
            return;
        initialised_ = true;
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        error_ = posix_spawnattr_setsigdefault(&attributes_, &all);
        if (!error_)
            error_ = posix_spawnattr_setsigmask(&attributes_, &none);
        if (!error_)
            error_ = posix_spawnattr_setpgroup(&attributes_, 0);
        if (!error_)
            error_ = posix_spawnattr_setflags(&attributes_,
                                              POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnAttributes()
    {
        if (initialised_)
            posix_spawnattr_destroy(&attributes_);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    int error() const { return error_; }
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
    bool initialised_ = false;
    int error_ = 0;
};

// Shared by the running call and the stop callback, which may fire on any thread at any time.
// The child's pid is only signalled while it is known to be unreaped, so a recycled pid is never hit.
struct CancellationState {
    std::mutex mutex;
    bool isCancelled = false;
    std::optional<pid_t> unreapedChild;

    void cancel()
    {
        std::lock_guard lock(mutex);
        isCancelled = true;
        if (unreapedChild)
            ::kill(*unreapedChild, SIGTERM);
    }
};

ProcessOutput cancelledBeforeLaunch() { return {0, {}, true}; }

std::vector<std::uint8_t> readToEnd(int fd)
{
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[4096];
    for (;;) {
        ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            data.insert(data.end(), chunk, chunk + count);
        else if (count == 0 || errno != EINTR)
            return data;
    }
}

void waitForExitWithoutReaping(pid_t pid)
{
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
}

int reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace

ChildProcess::ChildProcess(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environmentOverrides, CollectedStream collectedStream)
    : executable_(executable.string()),
      environmentStorage_(mergedEnvironment(environmentOverrides)),
      collectedStream_(collectedStream)
{
    argumentStorage_.reserve(arguments.size() + 1);
    argumentStorage_.push_back(executable_);
    argumentStorage_.insert(argumentStorage_.end(), arguments.begin(), arguments.end());

    // Close-on-exec on both ends: a sibling child spawned meanwhile must not hold the write end, or
    // our read would never see the end of the stream.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        preparationFailure_ = ProcessLaunchFailure{
            {{"pipeNotCreated", OSTREL_TRANSLATE_NOOP("Reason", "Could not create a pipe for \"%1\": %2")},
             {executable_, errnoDescription(errno)}}};
        return;
    }
    collectedRead_ = UniqueFd(ends[0]);
    collectedWrite_ = UniqueFd(ends[1]);
}

ProcessRunResult ChildProcess::run(std::stop_token stop)
{
    if (preparationFailure_)
        return *preparationFailure_;

    CancellationState state;
    std::stop_callback onStop(stop, [&state] { state.cancel(); });

    pid_t pid = 0;
    {
        // Launching under the lock: a cancellation either comes first and prevents the launch, or
        // comes after and finds the child to terminate. There is no moment in between.
        std::lock_guard lock(state.mutex);
        if (state.isCancelled)
            return cancelledBeforeLaunch();

        SpawnFileActions actions;
        actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
        const bool collectsOutput = collectedStream_ == CollectedStream::standardOutput;
        actions.open(collectsOutput ? STDERR_FILENO : STDOUT_FILENO, "/dev/null", O_WRONLY);
        actions.duplicate(collectedWrite_.get(), collectsOutput ? STDOUT_FILENO : STDERR_FILENO);
        SpawnAttributes attributes;
        auto argv = pointerArray(argumentStorage_);
        auto envp = pointerArray(environmentStorage_);
        int error = actions.error() ? actions.error() : attributes.error();
        if (!error)
            error = ::posix_spawn(&pid, executable_.c_str(), actions.get(), attributes.get(), argv.data(), envp.data());
        if (error)
            return ProcessLaunchFailure{{{"launchFailed", OSTREL_TRANSLATE_NOOP("Reason", "Could not launch \"%1\": %2")},
                                         {executable_, errnoDescription(error)}}};
        state.unreapedChild = pid;
    }

    collectedWrite_.close();
    ProcessOutput output;
    output.collected = readToEnd(collectedRead_.get());
    waitForExitWithoutReaping(pid);
    {
        std::lock_guard lock(state.mutex);
        state.unreapedChild.reset();
        output.wasCancelled = state.isCancelled;
    }
    output.status = reap(pid);
    return output;
}

ProcessRunResult runProcess(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                            std::stop_token stop, const std::vector<std::string>& environmentOverrides,
                            CollectedStream collectedStream)
{
    if (stop.stop_requested())
        return cancelledBeforeLaunch();
    ChildProcess child(executable, arguments, environmentOverrides, collectedStream);
    return child.run(std::move(stop));
}

int availableProcessorCount()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
        return 1;
    return std::max(CPU_COUNT(&cpus), 1);
}

} // namespace ostrel
