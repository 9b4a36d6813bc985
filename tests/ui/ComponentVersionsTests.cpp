#include "engine/PngquantEngine.h"
#include "support/EventLoop.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"
#include "ui/ComponentVersions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace ostrel {
namespace {

using namespace ostrel::test;

// A pngquant that notes its process id and answers only once the test opens its gate (a named pipe
// it reads from).
class GatedPngquant {
public:
    explicit GatedPngquant(const ScratchFolder& folder)
        : gate_(folder / "gate"),
          pidFile_(folder / "pid"),
          engine_({writeScript(folder / "pngquant", "echo $$ > '" + pidFile_.string() + "'\nread go < '" +
                                                        gate_.string() + "'\necho '3.0.3 (April 2023)'")})
    {
        EXPECT_EQ(::mkfifo(gate_.c_str(), 0600), 0);
    }

    ComponentVersions::PngquantAsker asker() const
    {
        return [this](std::stop_token stop) { return engine_.version(std::move(stop)); };
    }
    // Blocks until the program has opened the gate, then lets it answer.
    void open() const { std::ofstream(gate_) << "go\n"; }
    // The running program's process id, once it has started.
    pid_t pid() const
    {
        if (!waitForFile(pidFile_))
            return 0;
        const std::vector<std::uint8_t> text = readBytes(pidFile_);
        return static_cast<pid_t>(std::stoi(std::string(text.begin(), text.end())));
    }

private:
    fs::path gate_;
    fs::path pidFile_;
    PngquantEngine engine_;
};

TEST(ComponentVersions, Pngquant_AskedOffTheGuiThread_ArrivesWithItsSignal)
{
    ScratchFolder folder;
    const GatedPngquant pngquant(folder);

    // Made while the program cannot answer: a constructor that waited for it would never return.
    ComponentVersions versions(pngquant.asker());
    QSignalSpy changed(&versions, &ComponentVersions::pngquantChanged);
    EXPECT_EQ(versions.pngquant(), QString());

    pngquant.open();
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(versions.pngquant(), QStringLiteral("3.0.3"));
}

TEST(ComponentVersions, Pngquant_NeverAnswers_GoesAwayWithTheVersions)
{
    ScratchFolder folder;
    const GatedPngquant pngquant(folder);
    pid_t program = 0;
    {
        ComponentVersions versions(pngquant.asker());
        program = pngquant.pid();
        ASSERT_GT(program, 0) << "pngquant was not asked";
        EXPECT_EQ(versions.pngquant(), QString());
    } // a destructor that waited for the answer would never return
    EXPECT_NE(::kill(program, 0), 0) << "the program asked still runs";
}

} // namespace
} // namespace ostrel
