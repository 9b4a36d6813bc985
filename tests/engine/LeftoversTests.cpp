/*
 * Fills the temporary folder from a table of names and write times, runs the engine's cleanup
 * once, and compares the names left with the table. The process ids in those names belong to a
 * child already reaped and to the test process itself, so both a dead and a living owner are
 * covered.
 */
#include "engine/PngquantEngine.h"

#include "support/Files.h"
#include "support/ScratchFolderTest.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

using namespace ostrel::test;

using LeftoversTest = ScratchFolderTest;

// The id of a process that has ended.
pid_t endedProcessId()
{
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs the exit handlers nor flushes the buffers
    // it inherited from the test program.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Reaped by the wait above: a zombie would still hold its id and could pass for a running
    // process.
    return child;
}

TEST_F(LeftoversTest, CleanupStaleFiles_RemovesOnlyOurFilesWhoseProcessHasEnded)
{
    const std::string ended = std::to_string(endedProcessId());
    const std::string running = std::to_string(::getpid()); // started before its files were written
    const auto now = fs::file_time_type::clock::now();
    const auto anHourAgo = now - std::chrono::minutes(61);
    struct Case {
        std::string name;
        fs::file_time_type written;
        bool removed;
    };
    const Case cases[] = {
        {"ostrel_pq_" + ended + "_A.png", now, true},
        {"ostrel_pq_" + ended + "_A.png.tmp", now, true}, // pngquant's own, half written
        {"ostrel_conv_" + ended + "_A.png", now, true},
        {"ostrel_livepreview_" + ended + "_A.png", now, true},
        {"ostrel_pq_" + running + "_B.png", now, false},
        {"ostrel_pq_" + running + "_C.png", anHourAgo, true}, // written before that id's process began
        {"ostrel_pq_1.png", anHourAgo, true},                 // no id: by its age
        {"ostrel_pq_7.png", now, false},
        {"ostrel_pq_" + ended + "_A.jpg", now, false},
        {"ostrel_update_" + ended + "_A.png", now, false},
        {"photo.png", anHourAgo, false},
    };
    for (const Case& c : cases) {
        writeText(tmp() / c.name, "x");
        // Set after the write, which would otherwise put the time back to now.
        fs::last_write_time(tmp() / c.name, c.written);
    }

    PngquantEngine::cleanupStalePreviewFiles();

    const std::set<std::string> left = namesIn(tmp());
    for (const Case& c : cases)
        EXPECT_EQ(left.contains(c.name), !c.removed) << c.name;
}

} // namespace
} // namespace ostrel
