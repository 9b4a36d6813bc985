/*
 * Tests the wrapper around the pngquant program, from its argument list and error texts up to
 * whole compressions and previews. Some tests run the installed pngquant; others put a small shell
 * script in its place that exits with a chosen status, writes chosen output or records what it was
 * given. The wrapper turns the child's exit status, error output and output file into an outcome,
 * which batch compression and preview then translate in their own ways. Many tests end by checking
 * that the temporary folder is empty, whatever the outcome was.
 */
#include "engine/ImageCompressionEngine.h"
#include "engine/LosslessPass.h"
#include "engine/PngquantEngine.h"

#include "support/Files.h"
#include "support/ScratchFolderTest.h"

#include <cctype>
#include <csignal>
#include <sched.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace ostrel {
namespace {

using namespace ostrel::test;
using Kind = QuantizedPNGDataOutcome::Kind;

fs::path fixturePath(const std::string& name)
{
    return fs::path(OSTREL_ENGINE_FIXTURES) / name;
}

const fs::path realPngquant = "/usr/bin/pngquant";

// Reads the fake's "--output" and source arguments the way pngquant would.
const std::string readArguments = R"(while [ $# -gt 0 ]; do
  case "$1" in --output) out=$2; shift;; --) src=$2; break;; esac
  shift
done
)";

bool isPalettePNG(const std::vector<std::uint8_t>& bytes)
{
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // That makes offset 25: 8 bytes of signature, 8 of chunk length and type, then 4 of width, 4
    // of height and 1 of bit depth. A colour type of 3 means palette.
    constexpr std::size_t colourTypeOffset = 8 + 8 + 9; // signature, IHDR length and type, width to depth
    // The size test comes first because it covers both reads after it: the 8 signature bytes and
    // the byte at offset 25.
    return bytes.size() > colourTypeOffset && std::equal(std::begin(signature), std::end(signature), bytes.begin()) &&
           bytes[colourTypeOffset] == 3;
}

class PngquantEngineTest : public ScratchFolderTest {
protected:
    // A source PNG of our own, so no test touches the committed fixture.
    fs::path copyOfFixture(const std::string& fixture, const std::string& name = "photo.png")
    {
        fs::path source = folder() / name;
        // copy_file throws when the target exists, so a test can ask for one name only once in the
        // same folder.
        fs::copy_file(fixturePath(fixture), source);
        return source;
    }

    // The body runs after the argument loop, so it can use $out and $src. The script is the sole
    // candidate, which means the installed pngquant cannot step in for it. Each call writes the
    // same script path again, so an engine made earlier in the test would run the newer body.
    PngquantEngine fakeEngine(const std::string& body) const
    {
        return PngquantEngine({writeScript(folder() / "fake-pngquant", readArguments + body)});
    }

    static CompressionOptions defaults() { return CompressionOptions(); }

    void expectTemporaryFolderEmpty() const { EXPECT_TRUE(namesIn(tmp()).empty()) << "temporary files left behind"; }

    // Built without a quick deflate library, which makes it the reference for the tests that load
    // one.
    PngquantEngine real{{realPngquant}};
};

// --- the command line ---

TEST(PngquantCommandLine, ArgumentsFollowTheOptionsInOrder)
{
    CompressionOptions plain;
    plain.colors = 128;
    plain.speed = 3;
    plain.useQualityRange = false;
    plain.dithering = true;
    plain.stripMetadata = false;
    EXPECT_EQ(PngquantEngine::commandLineArguments(plain, "/t/out.png", "/s/in.png"),
              (std::vector<std::string>{"--force", "--speed", "3", "--output", "/t/out.png", "128", "--", "/s/in.png"}));

    // Copies the first set, so speed 3 and 128 colours stay and the differences come from the
    // range, dithering and metadata. Switching dithering off is what adds --nofs.
    CompressionOptions everything = plain;
    everything.useQualityRange = true;
    everything.minQuality = 65;
    everything.maxQuality = 80;
    everything.dithering = false;
    everything.stripMetadata = true;
    EXPECT_EQ(PngquantEngine::commandLineArguments(everything, "/t/out.png", "/s/in.png"),
              (std::vector<std::string>{"--force", "--strip", "--speed", "3", "--quality", "65-80", "--nofs", "--output",
                                        "/t/out.png", "128", "--", "/s/in.png"}));
}

// Speed is held to 1–10, colours to 2–256 and both qualities to 0–100. A maximum below the minimum
// is raised to it: 90 and 70 give 90-90, while 40 and -3 give 40-40.
TEST(PngquantCommandLine, OutOfRangeOptionsAreClamped)
{
    struct Case {
        int speed, colors, minQuality, maxQuality;
        std::string speedArg, colorsArg, qualityArg;
    };
    const Case cases[] = {
        {0, 1, -5, 80, "1", "2", "0-80"},
        {12, 300, 90, 70, "10", "256", "90-90"},
        {10, 256, 120, 150, "10", "256", "100-100"},
        {1, 2, 40, -3, "1", "2", "40-40"},
    };
    for (const auto& c : cases) {
        CompressionOptions options;
        options.speed = c.speed;
        options.colors = c.colors;
        options.minQuality = c.minQuality;
        options.maxQuality = c.maxQuality;
        auto arguments = PngquantEngine::commandLineArguments(options, "o", "s");
        SCOPED_TRACE(::testing::PrintToString(arguments));
        // The fixed positions rely on the defaults sending --strip and a quality range: --force,
        // --strip, --speed, its value, --quality, its value. Colours are counted from the end,
        // where only "--" and the source follow them.
        EXPECT_EQ(arguments[3], c.speedArg);
        EXPECT_EQ(arguments[5], c.qualityArg);
        EXPECT_EQ(arguments[arguments.size() - 3], c.colorsArg);
    }
}

// A known cause is recognised inside the log and replaced by a plain sentence, as with the CRC
// error. Otherwise the first line is used, trimmed. Empty, blank or undecodable output leaves just
// the exit status to report.
TEST(PngquantErrorMessage, OneLine_TheNamedCauseOrTheLogsFirstLineElseTheStatus)
{
    struct Case {
        std::string stderrText;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"  error: cannot open x.png for reading\n", 2, "error: cannot open x.png for reading"},
        {"first line\n  second line\r\n", 15, "first line"},
        {"  error: IDAT: CRC error (libpng failed)\n  error: cannot decode image x.png\n", 25,
         "The file is damaged: a checksum does not match."},
        {"  error: Not a PNG file (libpng failed)\n  error: cannot decode image x.png\n", 25, "Could not read image data."},
        {"  error: out of memory\n", 1, "Not enough memory to process this image."},
        {"", 1, "Error code 1"},
        {" \n\t\n", 25, "Error code 25"},
        {"\xff\xfe broken", 4, "Error code 4"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(c.stderrText.begin(), c.stderrText.end());
        EXPECT_EQ(PngquantEngine::decodeErrorMessage(bytes, c.status), c.message);
    }
}

// --- finding the executable ---

TEST_F(PngquantEngineTest, ResolvePath_FirstExecutableRegularFileWins_CheckedOnEveryCall)
{
    fs::path notExecutable = folder() / "plain";
    writeText(notExecutable, "data");
    // A directory normally carries execute permission as well, so a check of that permission alone
    // would accept it.
    fs::create_directories(folder() / "directory");
    fs::path fake = writeScript(folder() / "fake", "exit 0");
    PngquantEngine engine({folder() / "missing", notExecutable, folder() / "directory", fake, realPngquant});

    EXPECT_EQ(engine.resolvePngquantPath(), fake);

    // The same engine has to find the next candidate once the first is gone, so a resolved path
    // must not be remembered.
    fs::remove(fake);
    EXPECT_EQ(engine.resolvePngquantPath(), realPngquant);
    EXPECT_EQ(PngquantEngine({folder() / "missing"}).resolvePngquantPath(), std::nullopt);
}

TEST(PngquantCandidates, BundleResourcesFirstThenInstallFolders)
{
    // The expected path is derived from the running test program: for /opt/app/bin/tests the first
    // candidate would be /opt/app/Resources/pngquant.
    fs::path executable = fs::read_symlink("/proc/self/exe");

    EXPECT_EQ(PngquantEngine::standardCandidates(),
              (std::vector<fs::path>{executable.parent_path().parent_path() / "Resources" / "pngquant",
                                     "/usr/local/bin/pngquant", "/usr/bin/pngquant"}));
}

// --- the version ---

TEST_F(PngquantEngineTest, VersionOf_FirstWordOfASuccessfulAnswerOnStandardOutput)
{
    const std::pair<const char*, const char*> cases[] = {
        {"echo '3.0.3 (April 2023)'", "3.0.3"},
        {"printf '\\n  2.17.0\\n'", "2.17.0"},
        {"echo 9.9 >&2", ""},
        {"echo 9.9; exit 1", ""},
        {"exit 0", ""},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(PngquantEngine::versionOf(writeScript(folder() / "pngquant", body)), expected) << body;
    writeText(folder() / "not-a-program", "not a script");
    EXPECT_EQ(PngquantEngine::versionOf(folder() / "not-a-program"), "");
    EXPECT_EQ(PngquantEngine::versionOf(folder() / "missing"), "");
    const std::string installed = real.version();
    // Asserted, not just expected, because front() on an empty string is undefined.
    ASSERT_FALSE(installed.empty()) << "the tests need pngquant installed";
    // isdigit is undefined for negative values, which a plain char can hold; hence the cast.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(installed.front()))) << installed;
}

TEST_F(PngquantEngineTest, Version_AskedOnceAlsoForCopies_UnlessTheAskWasStopped)
{
    const fs::path asked = folder() / "asked";
    // The script appends a line to a file each time it runs, which turns that file into a count of
    // the runs.
    const PngquantEngine engine({writeScript(folder() / "pngquant", "echo x >> '" + asked.string() + "'; echo 2.17.0")});
    std::stop_source stopped;
    stopped.request_stop();

    // A stopped ask returns an empty string without starting the program. That empty answer must
    // not be kept, or the next call could not return 2.17.0.
    EXPECT_EQ(engine.version(stopped.get_token()), "");
    EXPECT_FALSE(fs::exists(asked)) << "a stopped ask ran the program";
    EXPECT_EQ(engine.version(), "2.17.0");
    // The copy is made once the answer is known and must give it without another run; a single "x"
    // line in the file proves that.
    const PngquantEngine copy = engine;
    EXPECT_EQ(copy.version(), "2.17.0");
    EXPECT_EQ(readBytes(asked), (std::vector<std::uint8_t>{'x', '\n'})) << "the program ran more than once";
    EXPECT_EQ(PngquantEngine({folder() / "missing"}).version(), "");
}

// --- quantizing with the real pngquant ---

TEST_F(PngquantEngineTest, Quantize_RealPngquant_ReturnsASmallerPalettePNGAndCleansUp)
{
    fs::path source = copyOfFixture("smooth.png");
    auto before = readBytes(source);

    auto outcome = real.quantizePNGData(source, defaults());

    ASSERT_EQ(outcome.kind, Kind::success) << outcome.text;
    EXPECT_TRUE(isPalettePNG(outcome.bytes));
    EXPECT_LT(outcome.bytes.size(), before.size());
    EXPECT_EQ(readBytes(source), before);
    expectTemporaryFolderEmpty();
}

TEST_F(PngquantEngineTest, Quantize_SourceNamedLikeAnOptionOrStdin_IsReadAsAFile)
{
    const fs::path previousFolder = fs::current_path();
    // The names must reach pngquant with their leading dash, which a full path would hide, so they
    // are passed relative to the scratch folder. The working folder belongs to the whole process
    // and is set back after the loop.
    fs::current_path(folder());
    for (std::string name : {"-", "-photo.png", "--help"}) {
        SCOPED_TRACE(name);
        copyOfFixture("smooth.png", name);
        auto outcome = real.quantizePNGData(name, defaults());
        // An expectation lets the loop go on; an assertion here would return early and leave the
        // process in the scratch folder.
        EXPECT_EQ(outcome.kind, Kind::success) << outcome.text;
    }
    fs::current_path(previousFolder);
    expectTemporaryFolderEmpty();
}

// Noise cannot be shown perfectly in 256 colours, so a minimum of 100 makes the real program give
// up. The message takes its numbers from the options, with 256 as the default colour count.
TEST_F(PngquantEngineTest, Quantize_RealPngquantCannotReachMinimumQuality_ReportsTheOptionsAsSet)
{
    CompressionOptions options;
    options.minQuality = 100;
    options.maxQuality = 100;

    auto outcome = real.quantizePNGData(copyOfFixture("noise.png"), options);

    EXPECT_EQ(outcome.kind, Kind::qualityThresholdFailed);
    EXPECT_EQ(outcome.text, "Unable to satisfy minimum quality 100% with 256 colors.");
    expectTemporaryFolderEmpty();
}

TEST_F(PngquantEngineTest, Quantize_SourceIsNotReallyAPNG_FailsWithTheGeneralReadFailure)
{
    fs::path source = folder() / "fake.png";
    writeText(source, "just text");

    auto outcome = real.quantizePNGData(source, defaults());

    EXPECT_EQ(outcome.kind, Kind::failure);
    EXPECT_EQ(outcome.text, "Could not read image data.");
    expectTemporaryFolderEmpty();
}

// --- quantizing with stand-ins that provoke each failure ---

TEST_F(PngquantEngineTest, Quantize_EachWayTheChildCanEnd_MapsToItsOutcome)
{
    struct Case {
        std::string body;
        Kind kind;
        std::string text;
    };
    const Case cases[] = {
        {"exit 98", Kind::skipped, "Already optimal (compressed was larger)"},
        {"exit 99", Kind::qualityThresholdFailed, "Unable to satisfy minimum quality 120% with 300 colors."},
        {"echo '  error: out of memory ' >&2; exit 1", Kind::failure, "Not enough memory to process this image."},
        {"exit 1", Kind::failure, "Error code 1"},
        {"exit 0", Kind::failure, "Compression completed but output file was not created."},
        {"printf quantized > \"$out\"", Kind::success, ""},
    };
    CompressionOptions options;
    options.minQuality = 120; // sent clamped, reported as set
    options.colors = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The source in.png does not exist. That has no effect here, as none of these bodies reads
        // it.
        auto outcome = fakeEngine(c.body).quantizePNGData(folder() / "in.png", options);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.text, c.text);
        expectTemporaryFolderEmpty();
    }
}

TEST_F(PngquantEngineTest, Quantize_NoExecutableAnywhere_Fails)
{
    auto outcome = PngquantEngine({folder() / "missing"}).quantizePNGData(copyOfFixture("smooth.png"), defaults());

    EXPECT_EQ(outcome.kind, Kind::failure);
    EXPECT_EQ(outcome.text, "pngquant binary not found. Please verify app installation.");
}

// The file is regular and executable, so it passes the path search and the failure comes only when
// the system cannot find its interpreter.
TEST_F(PngquantEngineTest, Quantize_ChildCannotBeLaunched_FailsWithTheLaunchError)
{
    fs::path brokenInterpreter = folder() / "pngquant";
    writeText(brokenInterpreter, "#!/nonexistent/interpreter\n");
    fs::permissions(brokenInterpreter, fs::perms::owner_all);

    auto outcome = PngquantEngine({brokenInterpreter}).quantizePNGData(copyOfFixture("smooth.png"), defaults());

    EXPECT_EQ(outcome.kind, Kind::failure);
    // Only the system's reason is looked for, so the wording around it may change.
    EXPECT_NE(outcome.text.english().find("No such file or directory"), std::string::npos) << outcome.text;
    expectTemporaryFolderEmpty();
}

TEST_F(PngquantEngineTest, Quantize_CancelledWhileRunning_EndsChildAndRemovesItsPartialOutput)
{
    fs::path pidFile = folder() / "pid";
    // Like pngquant caught mid-write: its "<output>.tmp" exists when the termination arrives.
    auto engine = fakeEngine("echo partial > \"$out.tmp\"\necho $$ > '" + pidFile.string() + "'\nexec sleep 60");
    std::stop_source stop;
    // The stop waits for the pid file, which the script writes after its partial output, so the
    // child is running and has something to clean up. The thread is declared after the stop source
    // and path it uses and is therefore joined before they are destroyed.
    std::jthread canceller([&] {
        waitForFile(pidFile);
        stop.request_stop();
    });

    auto outcome = engine.quantizePNGData(copyOfFixture("smooth.png"), defaults(), stop.get_token());

    EXPECT_EQ(outcome.kind, Kind::cancelled);
    // The script ends with exec, so sleep takes over the shell's process and the recorded pid is
    // that of the process to be ended.
    auto pid = readBytes(pidFile);
    ASSERT_FALSE(pid.empty());
    // Signal 0 delivers nothing and only asks whether the process exists. A child that has ended
    // but was not waited for would still exist, so this also checks that it was reaped.
    EXPECT_NE(::kill(std::stoi(std::string(pid.begin(), pid.end())), 0), 0) << "the child is still there";
    expectTemporaryFolderEmpty();
}

// The PNG converted for the quantizer and the quantizer's output share one private folder of this
// process in the temporary folder, which goes with them.
TEST_F(PngquantEngineTest, Compress_ScratchFilesLiveInAPrivateFolderOfThisProcess)
{
    const fs::path record = folder() / "record";
    // Records the folder's permissions, the folders of output and source, and then both file
    // names, one per line in the order they are read below. Copying the source to the output gives
    // the engine a valid PNG to finish with.
    const PngquantEngine fake = fakeEngine("d=$(dirname \"$out\")\n"
                                           "stat -c '%a' \"$d\" > '" + record.string() + "'\n"
                                           "printf '%s\\n' \"$d\" \"$(dirname \"$src\")\" \"$(basename \"$src\")\" "
                                           "\"$(basename \"$out\")\" >> '" + record.string() + "'\n"
                                           "cp \"$src\" \"$out\"");
    CompressionOptions options;
    options.outputFormat = OutputFormatMode::png;

    // The .tif name with a PNG target makes the engine hand the quantizer a converted file instead
    // of the source, as the ostrel_conv_ check confirms.
    const CompressionResult result = ImageCompressionEngine(fake).compress(copyOfFixture("smooth.png", "photo.tif"), options);

    ASSERT_EQ(result.kind, CompressionResult::Kind::success) << result.text;
    const std::vector<std::uint8_t> recorded = readBytes(record);
    std::istringstream lines(std::string(recorded.begin(), recorded.end()));
    std::string mode, outputFolder, sourceFolder, sourceName, outputName;
    std::getline(lines, mode);
    std::getline(lines, outputFolder);
    std::getline(lines, sourceFolder);
    std::getline(lines, sourceName);
    std::getline(lines, outputName);
    EXPECT_EQ(mode, "700");
    EXPECT_EQ(sourceFolder, outputFolder);
    EXPECT_EQ(fs::path(outputFolder).parent_path(), tmp());
    // The underscore after the process id is part of the check: without it, process 12 would also
    // match a folder of process 123.
    EXPECT_TRUE(fs::path(outputFolder).filename().string().starts_with("ostrel_scratch_" + std::to_string(::getpid()) + "_"))
        << outputFolder;
    EXPECT_TRUE(sourceName.starts_with("ostrel_conv_")) << sourceName;
    EXPECT_TRUE(outputName.starts_with("ostrel_pq_")) << outputName;
    expectTemporaryFolderEmpty();
}

// --- the quick deflate for data deflated again ---

const fs::path quickDeflate = OSTREL_QUICK_DEFLATE_LIBRARY;

// The image data re-deflated alike, so that two PNGs compare by their chunks and filtered rows alone.
std::vector<std::uint8_t> sameDeflating(const std::vector<std::uint8_t>& png)
{
    // value() throws when nothing could be produced, which fails the calling test.
    return lossless::redeflatedPNG(png, lossless::KeptMetadata::everything, {}, 1).value();
}

TEST_F(PngquantEngineTest, Quantize_DeflatedAgain_PngquantDeflatesQuicklyWithTheSameRows)
{
    const fs::path source = copyOfFixture("smooth.png");
    // The same program with the quick library available. It should be loaded only when the caller
    // says the data will be deflated again.
    const PngquantEngine quick({realPngquant}, quickDeflate);
    using Use = PngquantEngine::ImageData;

    const auto own = real.quantizePNGData(source, defaults(), {}, Use::deflatedAgain);
    const auto asWritten = quick.quantizePNGData(source, defaults(), {}, Use::final);
    const auto quickly = quick.quantizePNGData(source, defaults(), {}, Use::deflatedAgain);

    ASSERT_EQ(own.kind, Kind::success) << own.text;
    ASSERT_EQ(quickly.kind, Kind::success) << quickly.text;
    // Equal bytes show that the library stays out of a final result, even though this engine has
    // one.
    EXPECT_EQ(asWritten.bytes, own.bytes);
    // Quick deflating packs less tightly, so a larger file is the sign that the library took
    // effect. The comparison after it shows that only the packing differs, not the rows.
    EXPECT_GT(quickly.bytes.size(), own.bytes.size()) << "the library was not loaded";
    EXPECT_EQ(sameDeflating(quickly.bytes), sameDeflating(own.bytes));
}

TEST_F(PngquantEngineTest, Quantize_DeflatedAgain_TheLibraryGoesBeforeWhatTheUserPreloads)
{
    const fs::path library = folder() / "quick.so";
    // An empty file is enough, because the dynamic loader reports a library it cannot preload and
    // carries on. The script only prints the variable it received.
    writeText(library, "");
    const PngquantEngine engine({writeScript(folder() / "fake-pngquant", readArguments +
                                                                               "echo \"${LD_PRELOAD:-unset}\" > \"$src.seen\"\n"
                                                                               "printf q > \"$out\"")},
                                library);
    struct Case {
        const char* userPreloads;
        PngquantEngine::ImageData use;
        std::string seen;
    } cases[] = {
        {nullptr, PngquantEngine::ImageData::deflatedAgain, library.string()},
        {"/opt/theirs.so", PngquantEngine::ImageData::deflatedAgain, library.string() + ":/opt/theirs.so"},
        {nullptr, PngquantEngine::ImageData::final, "unset"},
    };
    const char* before = std::getenv("LD_PRELOAD");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    for (const Case& c : cases) {
        if (c.userPreloads)
            ::setenv("LD_PRELOAD", c.userPreloads, 1);
        else
            ::unsetenv("LD_PRELOAD");
        const fs::path source = folder() / "source.png";
        writeText(source, "");
        // The outcome is not looked at; the evidence is the file the script leaves next to the
        // source.
        engine.quantizePNGData(source, defaults(), {}, c.use);
        const auto seen = readBytes(folder() / "source.png.seen");
        EXPECT_EQ(std::string(seen.begin(), seen.end()), c.seen + "\n");
    }
    if (before)
        ::setenv("LD_PRELOAD", saved.c_str(), 1);
    else
        ::unsetenv("LD_PRELOAD");
}

TEST_F(PngquantEngineTest, Quantize_SeveralAtOnce_ChildrenShareTheCpusUnlessTheUserChoseAThreadCount)
{
    // Each stand-in records the thread count it was given; the first one waits for a go.
    auto engine = fakeEngine("echo \"${OMP_NUM_THREADS:-unset}\" > \"$src.threads\"\n"
                             "while [ ! -e \"$src.go\" ]; do sleep 0.01; done\n"
                             "printf q > \"$out\"");
    auto threadsSeen = [&](const std::string& name) {
        auto bytes = readBytes(folder() / (name + ".threads"));
        return std::string(bytes.begin(), bytes.end());
    };
    // The first child starts and blocks until its .go file appears. The second has its .go file in
    // advance, so it starts and finishes while the first is still running. Releasing the first
    // comes last, and the thread is joined when the lambda returns.
    auto runTwoOverlapping = [&](const std::string& first, const std::string& second) {
        std::jthread running([&] { engine.quantizePNGData(folder() / first, defaults()); });
        waitForFile(folder() / (first + ".threads"));
        writeText(folder() / (second + ".go"), "");
        engine.quantizePNGData(folder() / second, defaults());
        writeText(folder() / (first + ".go"), "");
    };
    cpu_set_t cpus;
    ::sched_getaffinity(0, sizeof cpus, &cpus);
    // The share is counted from the CPUs this process may use: 8 give "4", and a single one gives
    // "1" rather than "0".
    const std::string share = std::to_string(std::max(1, CPU_COUNT(&cpus) / 2));
    ::unsetenv("OMP_NUM_THREADS");

    runTwoOverlapping("a.png", "b.png");
    // The first child started alone and gets no limit; only the one that started beside it is
    // given half.
    EXPECT_EQ(threadsSeen("a.png"), "unset\n");
    EXPECT_EQ(threadsSeen("b.png"), share + "\n");

    ::setenv("OMP_NUM_THREADS", "3", 1);
    // New names are needed: the .threads and .go files of the first pair still exist, so neither
    // the wait nor the block would work with them.
    runTwoOverlapping("c.png", "d.png");
    ::unsetenv("OMP_NUM_THREADS");
    EXPECT_EQ(threadsSeen("d.png"), "3\n");
}

// --- batch compression ---

TEST_F(PngquantEngineTest, Compress_DefaultOptions_WritesSuffixedFileBesideTheSource)
{
    fs::path source = copyOfFixture("smooth.png");
    auto before = readBytes(source);

    CompressionResult result = real.compress(source, defaults());

    ASSERT_EQ(result.kind, CompressionResult::Kind::success) << result.text;
    EXPECT_EQ(result.destinationURL, folder() / "photo-min.png");
    auto written = readBytes(folder() / "photo-min.png");
    EXPECT_EQ(result.compressedSize, static_cast<std::int64_t>(written.size()));
    EXPECT_TRUE(isPalettePNG(written));
    EXPECT_EQ(readBytes(source), before);
    expectTemporaryFolderEmpty();
}

// With the original name in custom mode the destination is the source itself, which has its own
// reason for a skip. Overwrite mode replaces the source even with the overwrite option off. A
// different existing file is replaced only when the option is on.
TEST_F(PngquantEngineTest, Compress_OverwriteRules)
{
    struct Case {
        std::string name;
        OutputMode outputMode;
        FilenameMode filenameMode;
        bool overwriteDestination;
        bool destinationExistsBefore;
        CompressionResult::Kind kind;
        std::string reason;
    };
    const Case cases[] = {
        {"in place, overwrite mode", OutputMode::overwrite, FilenameMode::suffix, false, true,
         CompressionResult::Kind::success, ""},
        {"own path, overwrite off", OutputMode::custom, FilenameMode::original, false, true,
         CompressionResult::Kind::skipped, "Overwrite is disabled for matching destination."},
        {"own path, overwrite on", OutputMode::custom, FilenameMode::original, true, true,
         CompressionResult::Kind::success, ""},
        {"other file exists, overwrite off", OutputMode::custom, FilenameMode::suffix, false, true,
         CompressionResult::Kind::skipped, "Destination file already exists."},
        {"other file exists, overwrite on", OutputMode::custom, FilenameMode::suffix, true, true,
         CompressionResult::Kind::success, ""},
        {"no other file, overwrite off", OutputMode::custom, FilenameMode::suffix, false, false,
         CompressionResult::Kind::success, ""},
    };
    const auto oldBytes = std::vector<std::uint8_t>{'o', 'l', 'd'};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, since copy_file refuses an existing target and an
        // earlier output would change the next result.
        fs::remove_all(folder() / "case");
        fs::create_directories(folder() / "case");
        fs::path source = folder() / "case" / "photo.png";
        fs::copy_file(fixturePath("smooth.png"), source);
        CompressionOptions options;
        options.outputMode = c.outputMode;
        options.filenameMode = c.filenameMode;
        options.overwriteDestination = c.overwriteDestination;
        fs::path destination = options.resolveDestinationURL(source, ImageFormat::png, false);
        // When the destination is the source, it already exists and must remain a real PNG, so the
        // placeholder bytes are not written over it.
        if (c.destinationExistsBefore && destination != source)
            writeBytes(destination, oldBytes);
        auto before = readBytes(destination);

        CompressionResult result = real.compress(source, options);

        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.text, c.reason);
        if (c.kind == CompressionResult::Kind::success) {
            EXPECT_TRUE(isPalettePNG(readBytes(destination)));
        } else {
            EXPECT_EQ(readBytes(destination), before);
        }
        expectTemporaryFolderEmpty();
    }
}

TEST_F(PngquantEngineTest, Compress_SkipIfLarger_SkipsOnlyAKnownSmallerOriginal)
{
    // The stand-in returns more bytes than it was given.
    const std::string grow = "{ cat \"$src\" 2>/dev/null; echo grown; } > \"$out\"";
    struct Case {
        std::string name;
        bool skipIfLarger;
        bool sourceReadable;
        CompressionResult::Kind kind;
    };
    const Case cases[] = {
        {"larger result", true, true, CompressionResult::Kind::skipped},
        {"larger result, option off", false, true, CompressionResult::Kind::success},
        {"original size unknown", true, false, CompressionResult::Kind::success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder() / "case");
        fs::create_directories(folder() / "case");
        fs::path source = folder() / "case" / "photo.png";
        // Without the copy there is no source file and no original size to compare with, so the
        // result is kept even with the option on.
        if (c.sourceReadable)
            fs::copy_file(fixturePath("smooth.png"), source);
        CompressionOptions options;
        options.skipIfLarger = c.skipIfLarger;
        options.losslessOptimisation = false; // the lossy path's own rule

        CompressionResult result = fakeEngine(grow).compress(source, options);

        EXPECT_EQ(result.kind, c.kind) << result.text;
        if (c.kind == CompressionResult::Kind::skipped) {
            EXPECT_EQ(result.text, "Already optimal (compressed was larger)");
        }
        EXPECT_EQ(fs::exists(folder() / "case" / "photo-min.png"), c.kind == CompressionResult::Kind::success);
    }
}

// In a batch, missing the minimum quality counts as a skip with a short reason, whereas
// quantizePNGData reports it as a kind of its own. Other failures pass their message through
// unchanged.
TEST_F(PngquantEngineTest, Compress_QuantizerOutcomes_MapToBatchResults)
{
    struct Case {
        std::string body;
        CompressionResult::Kind kind;
        std::string text;
    };
    const Case cases[] = {
        {"exit 99", CompressionResult::Kind::skipped, "Quality below minimum threshold"},
        {"exit 98", CompressionResult::Kind::skipped, "Already optimal (compressed was larger)"},
        {"echo 'error: disk on fire' >&2; exit 3", CompressionResult::Kind::failure, "error: disk on fire"},
    };
    fs::path source = copyOfFixture("smooth.png");
    CompressionOptions lossyOnly = defaults();
    lossyOnly.losslessOptimisation = false; // a skip stands only without the lossless pass
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        CompressionResult result = fakeEngine(c.body).compress(source, lossyOnly);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.text, c.text);
        EXPECT_FALSE(fs::exists(folder() / "photo-min.png"));
    }
}

TEST_F(PngquantEngineTest, Compress_CustomFolderMissing_CreatesItWithParents)
{
    CompressionOptions options;
    options.folderMode = DestinationFolderMode::customFolder;
    // Neither of the two folder levels exists yet, so creating just the last one would fail.
    options.customFolderPath = (folder() / "out" / "pngs").string();

    CompressionResult result = real.compress(copyOfFixture("smooth.png"), options);

    ASSERT_EQ(result.kind, CompressionResult::Kind::success) << result.text;
    EXPECT_TRUE(isPalettePNG(readBytes(folder() / "out" / "pngs" / "photo-min.png")));
}

TEST_F(PngquantEngineTest, Compress_DestinationAppearsDuringQuantization_KeepsItWhenOverwriteIsOff)
{
    fs::path destination = folder() / "photo-min.png";
    // The script creates the destination while the engine is waiting for it, after any check made
    // before the start. The other file survives only if its existence is tested again when the
    // result is put in place.
    auto engine = fakeEngine("echo theirs > '" + destination.string() + "'\nprintf ours > \"$out\"");
    CompressionOptions options;
    options.overwriteDestination = false;

    CompressionResult result = engine.compress(copyOfFixture("smooth.png"), options);

    EXPECT_EQ(result.kind, CompressionResult::Kind::skipped);
    EXPECT_EQ(result.text, "Destination file already exists.");
    EXPECT_EQ(readBytes(destination), (std::vector<std::uint8_t>{'t', 'h', 'e', 'i', 'r', 's', '\n'}));
    expectTemporaryFolderEmpty();
}

// The stop is requested before the call, so this covers the way out ahead of any work, in contrast
// to the cancellation of a running child above.
TEST_F(PngquantEngineTest, Compress_StopRequested_WritesNothing)
{
    std::stop_source stop;
    stop.request_stop();

    CompressionResult result = real.compress(copyOfFixture("smooth.png"), defaults(), stop.get_token());

    EXPECT_EQ(result.kind, CompressionResult::Kind::cancelled);
    EXPECT_FALSE(fs::exists(folder() / "photo-min.png"));
}

// --- preview (a PNG that stays PNG goes from the image engine straight to its quantizer) ---

TEST_F(PngquantEngineTest, Preview_RealPngquant_ShowsTheQuantizedImageWithItsSavings)
{
    fs::path source = copyOfFixture("smooth.png");

    PreviewOutcome outcome = ImageCompressionEngine(real).generatePreview(source, defaults());

    ASSERT_EQ(outcome.kind, PreviewOutcome::Kind::success) << outcome.message;
    const PreviewResult& preview = outcome.result;
    // 96 × 64 is the size of the fixture, so the preview is expected at full size.
    EXPECT_EQ(preview.compressedImage.width, 96);
    EXPECT_EQ(preview.compressedImage.height, 64);
    EXPECT_EQ(preview.originalSize, static_cast<std::int64_t>(fs::file_size(source)));
    EXPECT_GT(preview.compressedSize, 0);
    // Savings are a share of the original size: 1000 bytes reduced to 250 would be 75 percent.
    EXPECT_DOUBLE_EQ(preview.savingsPercent,
                     100.0 * double(preview.originalSize - preview.compressedSize) / double(preview.originalSize));
    EXPECT_EQ(preview.resolvedFormat, ImageFormat::png);
    expectTemporaryFolderEmpty();
}

// A preview treats status 98 as a failure, where a batch calls it a skip, and keeps the quality
// miss as its own kind with the default numbers 65 and 256. In the last case the quantizer
// succeeds and the error comes from decoding its output.
TEST_F(PngquantEngineTest, Preview_QuantizerOutcomes_MapToPreviewOutcomes)
{
    struct Case {
        std::string body;
        PreviewOutcome::Kind kind;
        std::string message;
    };
    const Case cases[] = {
        {"exit 99", PreviewOutcome::Kind::qualityThresholdFailed, "Unable to satisfy minimum quality 65% with 256 colors."},
        {"exit 98", PreviewOutcome::Kind::failure, "Already optimal (compressed was larger)"},
        {"exit 2", PreviewOutcome::Kind::failure, "Error code 2"},
        {"echo 'not an image' > \"$out\"", PreviewOutcome::Kind::failure, "Failed to decode compressed preview image."},
    };
    fs::path source = copyOfFixture("smooth.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const PngquantEngine quantizer = fakeEngine(c.body);
        PreviewOutcome outcome = ImageCompressionEngine(quantizer).generatePreview(source, defaults());
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.message, c.message);
    }
    expectTemporaryFolderEmpty();
}

// --- leftovers ---

// The signature and header chunk of a PNG, and no pixels: all that is read before the quantizer runs.
void writePngHeader(const fs::path& file, std::uint32_t width, std::uint32_t height)
{
    // The length of 16 is given because the literal contains zero bytes, at which a plain C string
    // would end. It covers the signature, the chunk length of 13 and the chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so 16385 becomes 00 00 40 01.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5); // 8-bit RGBA; CRC and image data are never read
    writeText(file, bytes);
}

TEST_F(PngquantEngineTest, Compress_FrameBeyondThePixelLimit_RefusedBeforeAnyChildStarts)
{
    // The marker file shows that a child was started, whatever the engine makes of its output
    // afterwards.
    auto engine = fakeEngine("touch \"$src.ran\"\nprintf q > \"$out\"");
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool quantized;
    };
    // 16384 × 16384 is 268,435,456 pixels and still allowed. One more column makes 268,451,840,
    // and the strip one pixel wide has 300,000,000, so both are refused.
    const Case cases[] = {{16384, 16384, true}, {16385, 16384, false}, {20000, 20000, false}, {1, 300'000'000, false}};
    for (const Case& c : cases) {
        const fs::path source = folder() / (std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
        SCOPED_TRACE(source.filename().string());
        writePngHeader(source, c.width, c.height);

        CompressionResult result = engine.compress(source, defaults());

        // The suffix is added to a temporary copy of the path, so source itself stays unchanged.
        EXPECT_EQ(fs::exists(fs::path(source) += ".ran"), c.quantized);
        // For the allowed size only the start of the child is checked, because the file has no
        // pixels and the script's output is no image.
        if (!c.quantized) {
            EXPECT_EQ(result.kind, CompressionResult::Kind::failure);
            EXPECT_EQ(result.text, "The image is over the decoder's limit of 16384 × 16384 pixels.");
        }
    }
}

} // namespace
} // namespace ostrel
