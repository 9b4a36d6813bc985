/*
 * Checks how command-line arguments become a request to compress, and how work is split into
 * shards. The parser tests hand a list of arguments to a small helper and then look at the three
 * parts of the outcome: an invocation with options and paths, a usage error, or information text.
 * Most expectations sit in tables, so a new option usually needs one more row and no new test. The
 * shard tests stand apart from the parser and pin hash values and the accepted shard notation.
 */
#include "cli/CommandLine.h"
#include "cli/Shard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace ostrel::cli {
namespace {

namespace fs = std::filesystem;

// The parser expects the program name as the first element, as in argv, so it is put in front here
// and the tests list only what a user types after it. The list is taken by value, so prepending
// does not touch the caller's table row.
ParseOutcome parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("ostrel-compress"));
    return parseCommandLine(arguments);
}

TEST(CommandLineTest, Options_MapOntoTheCompressionOptions)
{
    struct Case {
        QStringList arguments;
        // A predicate rather than a full set of options: a row states only the fields its
        // arguments should change, and says nothing about the others.
        std::function<bool(const CompressionOptions&)> holds;
    };
    const std::vector<Case> cases{
        // The defaults, and what this machine writes: libvips writes WebP itself, so Keep Original keeps a WebP.
        {{},
         [](const auto& o) {
             CompressionOptions defaults;
             defaults.machineWritesWebP = true;
             return o == defaults;
         }},
        {{"--preset", "max-compression"},
         [](const auto& o) { return o.preset() == CompressionPreset::maxCompression && o.colors == 128; }},
        {{"--quality", "55"},
         [](const auto& o) { return o.lossyQuality == 55 && o.preset() == CompressionPreset::custom; }},
        {{"--preset", "high-quality", "--quality", "40"},
         [](const auto& o) { return o.lossyQuality == 40 && o.stripMetadata == false; }}, // preset first, then the edit
        {{"--colors", "2", "--speed", "10"}, [](const auto& o) { return o.colors == 2 && o.speed == 10; }},
        {{"--png-quality", "30-90"},
         [](const auto& o) { return o.useQualityRange && o.minQuality == 30 && o.maxQuality == 90; }},
        {{"--no-png-quality"}, [](const auto& o) { return !o.useQualityRange; }},
        {{"--no-dither", "--baseline", "--no-srgb", "--keep-metadata", "--no-skip-if-larger"},
         [](const auto& o) {
             // Five switches in one row also show that they can be given together without one
             // undoing another.
             return !o.dithering && !o.progressiveJPEG && !o.optimizeColorForSharing && !o.stripMetadata
                 && !o.skipIfLarger;
         }},
        {{"--format", "png"}, [](const auto& o) { return o.outputFormat == OutputFormatMode::png; }},
        {{"--overwrite-originals"}, [](const auto& o) { return o.outputMode == OutputMode::overwrite; }},
        {{"--prefix", "web_"},
         [](const auto& o) { return o.filenameMode == FilenameMode::prefix && o.filePrefix == "web_"; }},
        {{"--suffix", "_s", "--name", "original"},
         [](const auto& o) { return o.filenameMode == FilenameMode::original && o.fileSuffix == "_s"; }},
        {{"--no-overwrite"}, [](const auto& o) { return !o.overwriteDestination; }},
        {{"--format", "webp"}, [](const auto& o) { return o.outputFormat == OutputFormatMode::webp; }},
        {{"--format", "jxl"}, [](const auto& o) { return o.outputFormat == OutputFormatMode::jxl; }},
        {{"--no-lossless"}, [](const auto& o) { return !o.losslessOptimisation; }},
        {{"--lossless"}, [](const auto& o) { return o.losslessOptimisation; }},
        {{"--no-color-profile"}, [](const auto& o) { return !o.keepColorProfile; }},
        {{"--no-gain-map"}, [](const auto& o) { return !o.keepGainMap; }},
        {{"--gain-map"}, [](const auto& o) { return o.keepGainMap; }},
        {{"--strip", "--keep-color-profile"}, [](const auto& o) { return o.stripMetadata && o.keepColorProfile; }},
        {{"--encoder-speed", "faster"}, [](const auto& o) { return o.encoderSpeed == EncoderSpeed::faster; }},
        {{"--encoder-speed", "smaller"}, [](const auto& o) { return o.encoderSpeed == EncoderSpeed::smaller; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QStringList arguments = c.arguments;
        // Each row gets a path, because a command line without one ends in a usage error and
        // yields no options to inspect. Nothing here creates photo.jpg, so parsing must succeed
        // without the file being there.
        arguments.append(QStringLiteral("photo.jpg"));
        const ParseOutcome outcome = parse(arguments);
        // ASSERT rather than EXPECT, since the next statement dereferences the optional. The first
        // row that fails to parse therefore ends the whole test, and the trace names its
        // arguments.
        ASSERT_TRUE(outcome.invocation) << outcome.usageError;
        EXPECT_TRUE(c.holds(outcome.invocation->options));
    }
}

TEST(CommandLineTest, PathsAndOutputFolder_BecomeAbsolute)
{
    // The switch --json stands between the value of --out and the first path, so the test also
    // shows that it takes no value and does not swallow a.png.
    const ParseOutcome outcome = parse({"--out", "results", "--json", "a.png", "sub/b.jpg"});

    ASSERT_TRUE(outcome.invocation) << outcome.usageError;
    const Invocation& invocation = *outcome.invocation;
    // The expected paths are built with fs::absolute, which resolves against the current
    // directory, so the test holds wherever it is started. The comparison also fixes the order:
    // paths stay as they were typed.
    EXPECT_EQ(invocation.paths, (std::vector<fs::path>{fs::absolute("a.png"), fs::absolute("sub/b.jpg")}));
    EXPECT_EQ(invocation.options.folderMode, DestinationFolderMode::customFolder);
    // The folder is kept as a string in the options, unlike the input paths, hence the conversion
    // before comparing.
    EXPECT_EQ(invocation.options.customFolderPath, fs::absolute("results").string());
    EXPECT_TRUE(invocation.json);
    EXPECT_FALSE(invocation.quiet);
}

TEST(CommandLineTest, UsageErrors_NameTheProblem)
{
    struct Case {
        QStringList arguments;
        std::string error;
    };
    // The error text is compared in full, so rewording a message means changing its row. Rows
    // about an option's value also pass a.jpg, so that a missing path cannot be the error
    // reported. The exception is a bare --quality, which has two faults: the missing value is the
    // one reported. In the first row "-1" must be read as the value of --quality and refused by
    // the range, not taken for an option.
    const std::vector<Case> cases{
        {{"--quality", "-1", "a.jpg"}, "--quality takes a whole number from 10 to 100 (not \"-1\")"},
        {{"--quality", "5", "a.jpg"}, "--quality takes a whole number from 10 to 100 (not \"5\")"},
        {{"--speed", "fast", "a.jpg"}, "--speed takes a whole number from 1 to 10 (not \"fast\")"},
        {{"--png-quality", "90-30", "a.jpg"}, "--png-quality: MIN must not be above MAX"},
        {{"--png-quality", "30-90", "--no-png-quality", "a.jpg"},
         "--png-quality and --no-png-quality contradict each other"},
        {{"--name", "numbered", "a.jpg"}, "--name takes one of: original, suffix, prefix (not \"numbered\")"},
        {{"--suffix", "_a", "--prefix", "b_", "a.jpg"}, "--suffix and --prefix contradict each other"},
        {{"--json", "--quiet", "a.jpg"}, "--json and --quiet contradict each other"},
        {{"--lossless", "--no-lossless", "a.jpg"}, "--lossless and --no-lossless contradict each other"},
        {{"--keep-color-profile", "--no-color-profile", "a.jpg"},
         "--keep-color-profile and --no-color-profile contradict each other"},
        {{"--encoder-speed", "slow", "a.jpg"}, "--encoder-speed takes one of: faster, balanced, smaller (not \"slow\")"},
        {{"--overwrite-originals", "--out", "x", "a.jpg"},
         "--overwrite-originals writes over the originals; it does not take --out"},
        {{"--quality"}, "Missing value after '--quality'."},
        {{"--json"}, "no files or folders given (see --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ParseOutcome outcome = parse(c.arguments);
        // An error and an invocation exclude each other: a caller that finds no invocation has
        // nothing to run.
        EXPECT_FALSE(outcome.invocation);
        EXPECT_EQ(outcome.usageError, c.error);
    }
}

TEST(CommandLineTest, Help_ListsEveryOptionAndRunsNothing)
{
    const ParseOutcome outcome = parse({"--help"});

    // Help is the third kind of outcome: no invocation, yet no error either. A caller has to look
    // at the error text to tell it from a mistake.
    EXPECT_FALSE(outcome.invocation);
    EXPECT_TRUE(outcome.usageError.empty());
    // Five option names serve as a sample; the streamed name tells which one is absent from the
    // text.
    for (const char* option : {"--preset", "--png-quality", "--overwrite-originals", "--no-overwrite", "--json"})
        EXPECT_NE(outcome.informationText.find(option), std::string::npos) << option;
}

// Shards must agree across machines and releases: the hash is pinned to values computed apart from
// this code (64-bit FNV-1a, then splitmix64's finaliser).
TEST(ShardTest, StableHash_IsPinnedAndParseTakesOnlyKOfN)
{
    EXPECT_EQ(stableHash(""), 0xf52a15e9a9b5e89bull);
    // This name and the next end in the same file name but hash differently, so the folder part
    // counts towards the hash.
    EXPECT_EQ(stableHash("IMG_0001.jpg"), 0x5ffdba624945ae68ull);
    EXPECT_EQ(stableHash("2024/trip/IMG_0001.jpg"), 0x68249380419ead29ull);

    struct Case {
        const char* text;
        // An empty optional means that parseShard must refuse the text.
        std::optional<std::pair<int, int>> shard;
    };
    // The index counts from zero and must stay below the count: 3/4 is the last of four shards and
    // 4/4 is refused. Nothing is trimmed or ignored, so a leading space or a third number makes
    // the text invalid.
    const Case cases[] = {{"0/1", {{0, 1}}}, {"3/4", {{3, 4}}}, {"4/4", {}}, {"-1/4", {}}, {"1/0", {}},
                          {"1", {}},         {"1/", {}},       {"/2", {}},  {" 1/2", {}}, {"1/2/3", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto shard = parseShard(c.text);
        // Both sides must agree on whether there is a shard before the values are compared; that
        // makes dereferencing c.shard below valid.
        ASSERT_EQ(shard.has_value(), c.shard.has_value());
        if (shard) {
            EXPECT_EQ(std::pair(shard->index, shard->count), *c.shard);
        }
    }
}

} // namespace
} // namespace ostrel::cli
