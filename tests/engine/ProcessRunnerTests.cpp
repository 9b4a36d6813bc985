/*
 * Launches small shell scripts through runProcess or ChildProcess and checks the result: exit
 * status, collected stream, cancel flag, and what the child sees of its own descriptors, signals
 * and process group. finished() unpacks the result variant, so a failed launch shows up as a test
 * failure. Tests that stop a running child wait for its pid file first, because an earlier stop
 * would take the path that never launches.
 */
#include "engine/ProcessRunner.h"

#include "support/Files.h"
#include "support/ScratchFolderTest.h"

#include <csignal>
#include <pthread.h>
#include <sstream>
#include <thread>

namespace ostrel {
namespace {

using namespace ostrel::test;

using ProcessRunnerTest = ScratchFolderTest;

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The reference points into result, so result must outlive it. After a failed launch a shared
// placeholder with status -1 is returned instead, which lets the test run on to its other
// expectations rather than throw std::bad_variant_access.
const ProcessOutput& finished(const ProcessRunResult& result)
{
    static const ProcessOutput none{-1, {}, false};
    if (auto* launchFailure = std::get_if<ProcessLaunchFailure>(&result)) {
        ADD_FAILURE() << "launch failed: " << launchFailure->description;
        return none;
    }
    return std::get<ProcessOutput>(result);
}

// Signal 0 delivers nothing and just asks whether the pid can be signalled. A zombie still
// answers, so false for a former child means it was reaped as well as ended.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0; }

pid_t pidIn(const fs::path& file) { return static_cast<pid_t>(std::stoi(text(readBytes(file)))); }

// A child that reports its pid and then blocks until it is terminated.
fs::path writeHangingScript(const fs::path& script, const fs::path& pidFile)
{
    // exec keeps the pid just written: sleep takes the shell's place, so a signal to that pid
    // reaches the sleeping program itself and leaves no orphan behind.
    return writeScript(script, "echo $$ > '" + pidFile.string() + "'\nexec sleep 60");
}

TEST_F(ProcessRunnerTest, Run_ReportsExitStatusAndTheCollectedStream)
{
    using S = CollectedStream;
    struct Case {
        std::string body;
        S stream;
        int status;
        std::string collectedText;
    };
    // A child killed by a signal is expected as 128 plus the signal number, as shells report it:
    // SIGKILL is 9, so 137. Where a row writes to the stream it does not collect, that text must
    // be missing from the result.
    const Case cases[] = {
        {"exit 0", S::standardError, 0, ""},
        {"printf 'bad input\\n' >&2; exit 3", S::standardError, 3, "bad input\n"},
        {"echo to-stdout; exit 98", S::standardError, 98, ""},
        {"kill -KILL $$", S::standardError, 128 + SIGKILL, ""},
        {"echo 2.17.0; echo noise >&2", S::standardOutput, 0, "2.17.0\n"},
        {"echo noise >&2; exit 4", S::standardOutput, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto result = runProcess(writeScript(folder() / "child.sh", c.body), {}, {}, {}, c.stream);
        const auto& output = finished(result);
        EXPECT_EQ(output.status, c.status);
        EXPECT_EQ(text(output.collected), c.collectedText);
        EXPECT_FALSE(output.wasCancelled);
    }
}

TEST_F(ProcessRunnerTest, Run_PassesArgumentsVerbatimWithoutAShell)
{
    fs::path script = writeScript(folder() / "args.sh", "for a in \"$@\"; do printf '[%s]' \"$a\" >&2; done");

    auto result = runProcess(script, {"--", "-x", "a b", "$(touch pwned)", "'q'"}, {});

    EXPECT_EQ(text(finished(result).collected), "[--][-x][a b][$(touch pwned)]['q']");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ProcessRunnerTest, Run_ChildGetsNullStdinStdoutDefaultSignalsAndEnvironmentOverrides)
{
    // Ignore SIGPIPE and block SIGUSR1 here; the child must inherit neither.
    struct sigaction ignore {};
    struct sigaction previousAction {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previousAction);
    sigset_t blocked;
    sigset_t previousMask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);

    // Everything is read in subshells so that no redirection changes the shell's own descriptors.
    fs::path script = writeScript(folder() / "inspect.sh",
                                  "in=$(readlink /proc/$$/fd/0)\n"
                                  "out=$(readlink /proc/$$/fd/1)\n"
                                  "blocked=$(sed -n 's/^SigBlk:\\t//p' /proc/$$/status)\n"
                                  "ignored=$(sed -n 's/^SigIgn:\\t//p' /proc/$$/status)\n"
                                  "printf '%s %s %s %s %s' \"$in\" \"$out\" \"$blocked\" \"$ignored\" \"$OSTREL_PROBE\" >&2");
    // Must run while SIGPIPE is ignored and SIGUSR1 blocked, since ignored signals and the signal
    // mask pass through fork and exec unless the launcher resets them.
    auto result = runProcess(script, {}, {}, {"OSTREL_PROBE=replaced"});

    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGPIPE, &previousAction, nullptr);
    std::istringstream report(text(finished(result).collected));
    std::string in, out, probe;
    unsigned long long blockedBits = 0, ignoredBits = 0;
    // /proc prints the masks in hexadecimal, with signal n at bit n - 1: SIGPIPE is 13, so its bit
    // is 0x1000. probe is read last, so a report that breaks off leaves it empty and fails below,
    // even though zero masks would pass.
    report >> in >> out >> std::hex >> blockedBits >> ignoredBits >> probe;
    EXPECT_EQ(in, "/dev/null");
    EXPECT_EQ(out, "/dev/null");
    // Only these two bits: glibc keeps its internal real-time signals ignored in spawned children.
    EXPECT_EQ(blockedBits & (1ull << (SIGUSR1 - 1)), 0u);
    EXPECT_EQ(ignoredBits & (1ull << (SIGPIPE - 1)), 0u);
    EXPECT_EQ(probe, "replaced");
}

TEST_F(ProcessRunnerTest, Run_ChildLeadsAProcessGroupOfItsOwn_SoACtrlCAtTheTerminalReachesOnlyUs)
{
    // Field 5 of the stat line is the process group; the script's name keeps field 2 free of spaces.
    fs::path script = writeScript(folder() / "group.sh", "printf '%s %s' $$ \"$(cut -d' ' -f5 /proc/$$/stat)\" >&2");
    std::istringstream report(text(finished(runProcess(script, {}, {})).collected));
    pid_t child = 0;
    pid_t group = 0;
    report >> child >> group;
    // Both numbers start at 0, so an empty report would pass the comparison below without this
    // check.
    ASSERT_GT(child, 0);
    EXPECT_EQ(group, child);
    EXPECT_NE(group, ::getpgrp());
}

TEST_F(ProcessRunnerTest, Run_MissingExecutable_IsALaunchFailureNamingTheCause)
{
    fs::path missing = folder() / "no-such-program";

    auto result = runProcess(missing, {}, {});

    auto* launchFailure = std::get_if<ProcessLaunchFailure>(&result);
    ASSERT_NE(launchFailure, nullptr);
    const std::string description = launchFailure->description.english();
    EXPECT_NE(description.find(missing.string()), std::string::npos) << description;
    EXPECT_NE(description.find("No such file or directory"), std::string::npos)
        << launchFailure->description;
}

TEST_F(ProcessRunnerTest, Run_StopAlreadyRequested_NeverLaunches)
{
    fs::path marker = folder() / "launched";
    fs::path script = writeScript(folder() / "touch.sh", "touch '" + marker.string() + "'");
    std::stop_source stop;
    stop.request_stop();

    auto result = runProcess(script, {}, stop.get_token());

    const auto& output = finished(result);
    EXPECT_TRUE(output.wasCancelled);
    // Status 0 here does not mean success: nothing ran, and wasCancelled is what tells the two
    // apart.
    EXPECT_EQ(output.status, 0);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(ProcessRunnerTest, Run_StopRequestedBetweenPreparingAndLaunching_NeverLaunches)
{
    fs::path marker = folder() / "launched";
    // The child is prepared before the stop is requested, so run() itself has to look at the
    // token; a check made ahead of construction would come too early.
    ChildProcess child(writeScript(folder() / "touch.sh", "touch '" + marker.string() + "'"), {});
    std::stop_source stop;
    stop.request_stop();

    auto result = child.run(stop.get_token());

    EXPECT_TRUE(finished(result).wasCancelled);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(ProcessRunnerTest, Run_StopRequestedWhileRunning_TerminatesAndReapsTheChild)
{
    fs::path pidFile = folder() / "pid";
    fs::path script = writeHangingScript(folder() / "hang.sh", pidFile);
    std::stop_source stop;
    // Runs beside the blocking runProcess call below. It is declared after pidFile and stop, so
    // its destructor joins before the objects it refers to are destroyed.
    std::jthread canceller([&] {
        waitForFile(pidFile);
        stop.request_stop();
    });

    auto result = runProcess(script, {}, stop.get_token());

    const auto& output = finished(result);
    EXPECT_TRUE(output.wasCancelled);
    EXPECT_EQ(output.status, 128 + SIGTERM);
    ASSERT_TRUE(fs::exists(pidFile));
    EXPECT_FALSE(processExists(pidIn(pidFile)));
}

TEST_F(ProcessRunnerTest, Run_AnotherChildStartedMeanwhile_DoesNotHoldThisChildsStderrOpen)
{
    // This child's pipe exists before the other child is spawned; had the write end leaked into
    // that one, this run would only end when the other child ends by itself.
    ChildProcess quick(writeScript(folder() / "quick.sh", "echo done >&2"), {});
    fs::path pidFile = folder() / "pid";
    fs::path hangScript = writeHangingScript(folder() / "hang.sh", pidFile);
    ProcessRunResult otherResult;
    std::jthread other([&](std::stop_token stop) { otherResult = runProcess(hangScript, {}, stop); });
    ASSERT_TRUE(waitForFile(pidFile));

    auto result = quick.run({});
    other.request_stop();
    // otherResult is written by the thread, so it may be read only after the join.
    other.join();

    EXPECT_EQ(text(finished(result).collected), "done\n");
    // SIGTERM is 15, so 143 proves that the other child was still asleep when the stop came; after
    // a full sleep its status would be 0.
    EXPECT_EQ(finished(otherResult).status, 128 + SIGTERM) << "the quick run waited for the other child to end";
}

} // namespace
} // namespace ostrel
