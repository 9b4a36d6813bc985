#pragma once

#include "FileOps.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace ostrel {

// Which of the child's output streams run() collects; the other one goes to /dev/null.
enum class CollectedStream { standardError, standardOutput };

struct ProcessOutput {
    // The exit status; 128 + the signal number for a child ended by a signal (as shells report it);
    // 0 when the run was cancelled before launch; -1 when the status could not be collected.
    int status = 0;
    // What the child wrote to the collected stream.
    std::vector<std::uint8_t> collected;
    bool wasCancelled = false;
};

struct ProcessLaunchFailure {
    Reason description;
};

using ProcessRunResult = std::variant<ProcessOutput, ProcessLaunchFailure>;

// One run of a child process, split in two steps: the constructor prepares everything the launch
// needs (the standard-error pipe, the argument vector, the environment), run() starts the child
// unless cancellation was requested, collects its standard error and reaps it.
class ChildProcess {
public:
    // environmentOverrides: "NAME=value" entries that replace or add to this process's environment.
    ChildProcess(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environmentOverrides = {},
                 CollectedStream collectedStream = CollectedStream::standardError);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Stdin and the stream not collected are /dev/null; signal dispositions and mask are reset
    // for the child, which runs in a process group of its own. A stop request while the child runs sends it SIGTERM; one before the launch
    // keeps it from ever starting. Runs once.
    ProcessRunResult run(std::stop_token stop);

private:
    std::string executable_;
    std::vector<std::string> argumentStorage_;
    std::vector<std::string> environmentStorage_;
    CollectedStream collectedStream_;
    UniqueFd collectedRead_;
    UniqueFd collectedWrite_;
    std::optional<ProcessLaunchFailure> preparationFailure_;
};

// CPUs this process may run on (its affinity mask), at least 1.
int availableProcessorCount();

// Prepares and runs a child in one step; a stop already requested means nothing is prepared.
ProcessRunResult runProcess(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                            std::stop_token stop, const std::vector<std::string>& environmentOverrides = {},
                            CollectedStream collectedStream = CollectedStream::standardError);

} // namespace ostrel
