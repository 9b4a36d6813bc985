/*
 * Pins down the rules of CompressionOptions: which parameters a preset writes, how edits lead to
 * the custom preset, how output names and folders are worked out, which settings validation
 * refuses and how resize rules shrink an image. Most checks work on values alone, and the paths
 * below /in, /out and /photos need not exist; checking a custom folder does ask the file system,
 * so that test builds a real one. Tests start from default options, the balanced set, so changing
 * a default shifts many expected values.
 */
#include "model/CompressionOptions.h"
#include "model/Uuid.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// The eleven parameters a preset governs, gathered so they can be compared as one. A new governed
// parameter has to be added here, in columnOf, in operator== and in the three columns; left out of
// operator==, a wrong value would go unnoticed.
struct PresetColumn {
    int colors, speed;
    bool useQualityRange;
    int minQuality, maxQuality;
    bool dithering;
    int lossyQuality;
    bool progressiveJPEG, optimizeColorForSharing, stripMetadata, skipIfLarger;
};

PresetColumn columnOf(const CompressionOptions& o)
{
    // Filled by position, so the order must be that of the struct: swapping minQuality and
    // maxQuality, both int, would still compile.
    return {o.colors,       o.speed,           o.useQualityRange,         o.minQuality,
            o.maxQuality,   o.dithering,       o.lossyQuality,            o.progressiveJPEG,
            o.optimizeColorForSharing, o.stripMetadata, o.skipIfLarger};
}

bool operator==(const PresetColumn& a, const PresetColumn& b)
{
    return std::tie(a.colors, a.speed, a.useQualityRange, a.minQuality, a.maxQuality, a.dithering, a.lossyQuality,
                    a.progressiveJPEG, a.optimizeColorForSharing, a.stripMetadata, a.skipIfLarger)
           == std::tie(b.colors, b.speed, b.useQualityRange, b.minQuality, b.maxQuality, b.dithering, b.lossyQuality,
                       b.progressiveJPEG, b.optimizeColorForSharing, b.stripMetadata, b.skipIfLarger);
}

constexpr PresetColumn balancedColumn{256, 4, true, 65, 80, true, 78, true, true, true, true};
constexpr PresetColumn highQualityColumn{256, 2, true, 80, 98, true, 90, true, true, false, true};
// The range is switched off, yet 40 and 70 are still written and compared.
constexpr PresetColumn maxCompressionColumn{128, 4, false, 40, 70, true, 58, true, true, true, true};

// Removes its folder with all contents when it goes out of scope, also when an assertion ends the
// test early. The random name keeps parallel runs apart.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(fs::temp_directory_path() / ("ostrel_options_" + Uuid::random().toString()))
    {
        fs::create_directories(path_);
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

TEST(CompressionOptions, Defaults_AreTheBalancedSetAndSameFolderSuffix)
{
    const CompressionOptions options;
    EXPECT_EQ(options.preset(), CompressionPreset::balanced);
    EXPECT_TRUE(columnOf(options) == balancedColumn);
    EXPECT_EQ(options.outputFormat, OutputFormatMode::keepOriginal);
    EXPECT_EQ(options.outputMode, OutputMode::custom);
    EXPECT_EQ(options.folderMode, DestinationFolderMode::sameFolder);
    EXPECT_EQ(options.customFolderPath, "");
    EXPECT_EQ(options.filenameMode, FilenameMode::suffix);
    EXPECT_EQ(options.fileSuffix, "-min");
    // Held ready while the suffix is in use, so switching filenameMode to prefix works without
    // further settings.
    EXPECT_EQ(options.filePrefix, "opt_");
    EXPECT_TRUE(options.overwriteDestination);
    EXPECT_FALSE(options.validationError());
}

TEST(CompressionOptions, SelectingAPreset_WritesItsWholeColumnAndCustomWritesNothing)
{
    CompressionOptions options;
    // Both edits differ from the column selected next (128 colors, metadata stripped), so a preset
    // that skipped one of these fields would show.
    options.editParameter(&CompressionOptions::colors, 17);
    options.editParameter(&CompressionOptions::stripMetadata, false);

    options.setPreset(CompressionPreset::maxCompression);
    EXPECT_TRUE(columnOf(options) == maxCompressionColumn);
    options.setPreset(CompressionPreset::highQuality);
    EXPECT_TRUE(columnOf(options) == highQualityColumn);

    options.editParameter(&CompressionOptions::lossyQuality, 33);
    const PresetColumn edited = columnOf(options);
    // The edit has already moved the preset to custom; selecting it again must leave the 33 in
    // place.
    options.setPreset(CompressionPreset::custom);
    EXPECT_TRUE(columnOf(options) == edited);

    // Re-selecting the active preset restores its set.
    options.setPreset(CompressionPreset::balanced);
    // Assigned directly rather than through editParameter, so balanced stays the active preset
    // while its value has drifted from 78 to 12.
    options.lossyQuality = 12;
    options.setPreset(CompressionPreset::balanced);
    EXPECT_TRUE(columnOf(options) == balancedColumn);
}

TEST(CompressionOptions, EditingAGovernedParameter_SwitchesToCustomAndKeepsTheRest)
{
    CompressionOptions options;
    // The output format is no governed parameter, so it must survive the edit of colors unchanged.
    options.outputFormat = OutputFormatMode::png;
    options.editParameter(&CompressionOptions::colors, 64);
    EXPECT_EQ(options.preset(), CompressionPreset::custom);
    PresetColumn expected = balancedColumn;
    expected.colors = 64;
    EXPECT_TRUE(columnOf(options) == expected);
    EXPECT_EQ(options.outputFormat, OutputFormatMode::png);
}

TEST(CompressionOptions, QualityBoundEdits_KeepMinimumNotAboveMaximum)
{
    CompressionOptions options; // 65–80
    // The edited bound gives way and the other stays: 90 is cut to the maximum 80.
    options.editMinQuality(90);
    EXPECT_EQ(std::pair(options.minQuality, options.maxQuality), std::pair(80, 80));
    options.editMinQuality(65);
    // The minimum is back at 65, so 50 is raised to it.
    options.editMaxQuality(50);
    EXPECT_EQ(std::pair(options.minQuality, options.maxQuality), std::pair(65, 65));
    options.editMaxQuality(95);
    options.editMinQuality(20);
    EXPECT_EQ(std::pair(options.minQuality, options.maxQuality), std::pair(20, 95));
    EXPECT_EQ(options.preset(), CompressionPreset::custom);
}

// Each picker case: the id the command line, the settings and the journal use, and the label the
// window shows (translated there).
TEST(CompressionOptions, EnumerationIdsAndLabels)
{
    // Collects id and label in the order of allCases, so the comparisons below also fix the order
    // of the choices. The lambda is generic because the lists hold different types.
    const auto rows = [](const auto& cases) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto option : cases)
            found.emplace_back(option.id(), option.label());
        return found;
    };
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(rows(CompressionPreset::allCases()), (Rows{{"balanced", "Balanced (Recommended)"},
                                                         {"high-quality", "High Quality"},
                                                         {"max-compression", "Max Compression"},
                                                         {"custom", "Custom Settings"}}));
    EXPECT_EQ(rows(EncoderSpeed::allCases()), (Rows{{"faster", "Faster"}, {"balanced", "Balanced"}, {"smaller", "Smaller"}}));
    EXPECT_EQ(rows(OutputMode::allCases()), (Rows{{"overwrite", "Overwrite Original"}, {"custom", "Custom Output"}}));
    EXPECT_EQ(rows(DestinationFolderMode::allCases()),
              (Rows{{"same-folder", "Same folder as original"}, {"custom-folder", "Specific folder..."}}));
    EXPECT_EQ(rows(FilenameMode::allCases()),
              (Rows{{"original", "Original filename"}, {"suffix", "Add suffix"}, {"prefix", "Add prefix"}}));
    EXPECT_EQ(rows(ResizeMode::allCases()),
              (Rows{{"off", "Off"}, {"long-edge", "Long edge"}, {"fit-inside", "Fit inside"}, {"percent", "Percent"}}));
    // The expected texts repeat the preset columns: 78 is lossyQuality, 256 is colors and 65 to 80
    // the quality range. Changing a column means changing its text here too. Max compression names
    // no range, in keeping with useQualityRange being false there.
    EXPECT_EQ(std::string(CompressionPreset(CompressionPreset::balanced).description()),
              "JPEG/HEIC 78% \u2022 PNG 256 colors (65\u201380)");
    EXPECT_EQ(std::string(CompressionPreset(CompressionPreset::highQuality).description()),
              "JPEG/HEIC 90% \u2022 PNG 256 colors (80\u201398)");
    EXPECT_EQ(std::string(CompressionPreset(CompressionPreset::maxCompression).description()),
              "JPEG/HEIC 58% \u2022 PNG 128 colors (no quality limit)");
    EXPECT_EQ(std::string(CompressionPreset(CompressionPreset::custom).description()),
              "Custom parameters for lossy & PNG engines");
}

// An id names its case and nothing else does: not the label, not another spelling.
TEST(CompressionOptions, EnumerationIds_RoundTripAndLabelsAreNoIds)
{
    const auto check = [](const auto& cases) {
        using Enum = std::decay_t<decltype(cases.front())>;
        for (const Enum option : cases) {
            SCOPED_TRACE(option.id());
            // Comparing an empty optional with a value is false, so an unknown id fails here
            // without a separate check.
            EXPECT_EQ(Enum::fromId(option.id()), option);
            // Some pairs differ by a capital alone, such as "balanced" and "Balanced" of
            // EncoderSpeed, so fromId has to be case-sensitive.
            EXPECT_FALSE(Enum::fromId(option.label()).has_value());
        }
        EXPECT_FALSE(Enum::fromId("").has_value());
    };
    check(CompressionPreset::allCases());
    check(EncoderSpeed::allCases());
    check(OutputMode::allCases());
    check(DestinationFolderMode::allCases());
    check(FilenameMode::allCases());
    check(ResizeMode::allCases());
    check(OutputFormatMode::allCases());
}

TEST(CompressionOptions, OutputPreviewName)
{
    struct Row {
        const char* name;
        void (*configure)(CompressionOptions&);
        const char* expected;
    };
    // A suffix of blanks or an empty prefix falls back to the default, -min or opt_. Otherwise
    // surrounding spaces stay, and / and : become -, so "a/b:c" gives photoa-b-c.jpg, and "../"
    // gives ..-photo.jpg, a plain name that cannot lead out of the folder.
    const Row rows[] = {
        {"defaults", [](CompressionOptions&) {}, "photo-min.jpg"},
        {"png", [](CompressionOptions& o) { o.outputFormat = OutputFormatMode::png; }, "photo-min.png"},
        {"overwrite", [](CompressionOptions& o) { o.outputMode = OutputMode::overwrite; }, "photo.jpg"},
        {"prefix", [](CompressionOptions& o) { o.filenameMode = FilenameMode::prefix; }, "opt_photo.jpg"},
        {"original", [](CompressionOptions& o) { o.filenameMode = FilenameMode::original; }, "photo.jpg"},
        {"spaces suffix", [](CompressionOptions& o) { o.fileSuffix = "   \n"; }, "photo-min.jpg"},
        {"separators", [](CompressionOptions& o) { o.fileSuffix = "a/b:c"; }, "photoa-b-c.jpg"},
        {"leading space", [](CompressionOptions& o) { o.fileSuffix = " v2 "; }, "photo v2 .jpg"},
        {"empty prefix", [](CompressionOptions& o) { o.filenameMode = FilenameMode::prefix; o.filePrefix = ""; }, "opt_photo.jpg"},
        {"prefix slash", [](CompressionOptions& o) { o.filenameMode = FilenameMode::prefix; o.filePrefix = "../"; }, "..-photo.jpg"},
    };
    for (const Row& row : rows) {
        CompressionOptions options;
        row.configure(options);
        EXPECT_EQ(options.outputPreviewName(), row.expected) << row.name;
    }
}

TEST(CompressionOptions, ResolvedNames_KeepSourceExtensionLettersOnlyWhenKeepingTheFormat)
{
    struct Row {
        const char* source;
        OutputFormatMode mode;
        bool hasAlpha;
        const char* expected;
        bool machineWritesWebP = false;
    };
    // With the format kept, the extension stays letter for letter (JPEG, tif, heif), while a
    // chosen format brings its own (jpg). WebP that the machine cannot write becomes PNG with
    // alpha and JPEG without. BMP becomes jpg whether or not WebP can be written, and a name
    // without extension gets jpg as well. Just the last extension is split off: archive.tar.png
    // gives archive.tar-min.png.
    const Row rows[] = {
        {"/in/IMG_1.JPEG", OutputFormatMode::keepOriginal, false, "IMG_1-min.JPEG"},
        {"/in/scan.tif", OutputFormatMode::keepOriginal, false, "scan-min.tif"},
        {"/in/IMG_1.JPEG", OutputFormatMode::jpeg, false, "IMG_1-min.jpg"},
        {"/in/scan.tif", OutputFormatMode::jpeg, false, "scan-min.jpg"},
        {"/in/a.webp", OutputFormatMode::keepOriginal, true, "a-min.png"},
        {"/in/a.webp", OutputFormatMode::keepOriginal, false, "a-min.jpg"},
        {"/in/a.WebP", OutputFormatMode::keepOriginal, true, "a-min.WebP", true},
        {"/in/a.webp", OutputFormatMode::jpeg, false, "a-min.jpg", true},
        {"/in/a.BMP", OutputFormatMode::keepOriginal, false, "a-min.jpg"},
        {"/in/a.BMP", OutputFormatMode::keepOriginal, false, "a-min.jpg", true},
        {"/in/archive.tar.png", OutputFormatMode::keepOriginal, false, "archive.tar-min.png"},
        {"/in/photo.heif", OutputFormatMode::keepOriginal, false, "photo-min.heif"},
        {"/in/photo.png", OutputFormatMode::avif, true, "photo-min.avif"},
        {"/in/noext", OutputFormatMode::keepOriginal, false, "noext-min.jpg"},
    };
    for (const Row& row : rows) {
        CompressionOptions options;
        options.outputFormat = row.mode;
        options.machineWritesWebP = row.machineWritesWebP;
        EXPECT_EQ(options.resolvedFilename(row.source, std::nullopt, row.hasAlpha), row.expected) << row.source;
    }

    CompressionOptions options;
    // These are default options, thus without WebP output: alpha decides between PNG and JPEG.
    // TIFF with alpha stays TIFF.
    EXPECT_EQ(options.effectiveOutputFormat("/in/a.webp", true), ImageFormat::png);
    EXPECT_EQ(options.effectiveOutputFormat("/in/a.webp", false), ImageFormat::jpeg);
    EXPECT_EQ(options.effectiveOutputFormat("/in/a.tiff", true), ImageFormat::tiff);
    // A forced target wins over the source extension.
    EXPECT_EQ(options.resolvedExtension("/in/a.JPG", ImageFormat::png, false), "png");
}

TEST(CompressionOptions, ResolveDestination_FolderRules)
{
    CompressionOptions options;
    EXPECT_EQ(options.resolveDestinationURL("/in/a.jpg", std::nullopt, false), fs::path("/in/a-min.jpg"));

    options.folderMode = DestinationFolderMode::customFolder;
    // Padding around the path, the line break included, is trimmed before the file name is
    // appended.
    options.customFolderPath = "  /out/dir \n";
    EXPECT_EQ(options.resolveDestinationURL("/in/a.jpg", std::nullopt, false), fs::path("/out/dir/a-min.jpg"));

    // A blank path resolves to the source's folder here; validationError is where the missing
    // choice is refused.
    options.customFolderPath = "   ";
    EXPECT_EQ(options.resolveDestinationURL("/in/a.jpg", std::nullopt, false), fs::path("/in/a-min.jpg"));

    options.customFolderPath = "/out";
    // Overwrite mode outranks both the custom folder and the suffix, so the destination is the
    // source itself.
    options.outputMode = OutputMode::overwrite;
    EXPECT_EQ(options.resolveDestinationURL("/in/a.jpg", std::nullopt, false), fs::path("/in/a.jpg"));
}

TEST(CompressionOptions, ValidationError_InTheGivenOrder)
{
    TemporaryFolder folder;
    const fs::path regularFile = folder.path() / "file.txt";
    std::ofstream(regularFile) << "x";

    const std::string chooseFolder =
        "Please choose a custom output folder or switch the destination to 'Same as Original'.";
    const std::string missingFolder = "The selected custom output folder does not exist or is not a folder.";
    const std::string needsOverwrite = "Saving to the original folder with the original filename requires "
                                       "'Overwrite existing files' or a suffix/prefix.";

    CompressionOptions options;
    options.folderMode = DestinationFolderMode::customFolder;
    // A blank path counts as no choice, whereas a path to a regular file and one that leads
    // nowhere share the second message.
    options.customFolderPath = "   ";
    EXPECT_EQ(options.validationError(), chooseFolder);
    options.customFolderPath = regularFile.string();
    EXPECT_EQ(options.validationError(), missingFolder);
    options.customFolderPath = (folder.path() / "missing").string();
    EXPECT_EQ(options.validationError(), missingFolder);
    // Trimmed as in resolveDestinationURL, so validation accepts what the resolver can use.
    options.customFolderPath = " " + folder.path().string() + " ";
    EXPECT_FALSE(options.validationError());
    // The same unusable folder was refused above; overwrite mode makes no use of it, so it is no
    // error there.
    options.customFolderPath = regularFile.string();
    options.outputMode = OutputMode::overwrite;
    EXPECT_FALSE(options.validationError());

    // The original name in the original folder would land on the source, hence the need for
    // overwriteDestination. With a jpeg target the demand is dropped, even with overwriting off.
    CompressionOptions sameName;
    sameName.filenameMode = FilenameMode::original;
    EXPECT_FALSE(sameName.validationError());
    sameName.overwriteDestination = false;
    EXPECT_EQ(sameName.validationError(), needsOverwrite);
    sameName.outputFormat = OutputFormatMode::jpeg;
    EXPECT_FALSE(sameName.validationError());
    sameName.overwriteDestination = true;
    EXPECT_FALSE(sameName.validationError());
}

TEST(CompressionOptions, Equality_ComparesAllFieldsIncludingPreset)
{
    CompressionOptions a, b;
    EXPECT_EQ(a, b);
    b.fileSuffix = "-x";
    EXPECT_NE(a, b);
    CompressionOptions c;
    c.setPreset(CompressionPreset::custom); // parameters unchanged, preset differs
    EXPECT_NE(a, c);
}

namespace {

// Sets all resize fields, with 0 or empty for those not given. The fields of the rules not chosen
// therefore hold values that would be refused if they were checked.
CompressionOptions resizing(ResizeMode mode, int longEdge = 0, std::optional<int> width = {},
                            std::optional<int> height = {}, int percent = 0)
{
    CompressionOptions options;
    options.resizeMode = mode;
    options.resizeLongEdge = longEdge;
    options.resizeMaxWidth = width;
    options.resizeMaxHeight = height;
    options.resizePercent = percent;
    return options;
}

} // namespace

TEST(CompressionOptions, ResizedDimensions_ScaleDownByEachRuleAndNeverEnlarge)
{
    struct Case {
        const char* name;
        CompressionOptions options;
        PixelSize upright;
        PixelSize expected;
    };
    // The scale is the one the rule asks for, but at most 1. Long edge 2048 of 4000 is 0.512, so
    // 3000 becomes 1536. In a 1000 by 500 box, 4000 by 3000 could shrink to 1/4 or 1/6; the
    // smaller scale fits both sides, and 666.7 rounds to 667. A side never drops below one pixel:
    // 3 at 1/100 would be 0.03 but gives 1.
    const Case cases[] = {
        {"off", resizing(ResizeMode::off, 100), {4000, 3000}, {4000, 3000}},
        {"long edge, landscape", resizing(ResizeMode::longEdge, 2048), {4000, 3000}, {2048, 1536}},
        {"long edge, portrait", resizing(ResizeMode::longEdge, 2048), {3000, 4000}, {1536, 2048}},
        {"long edge above the image", resizing(ResizeMode::longEdge, 5000), {4000, 3000}, {4000, 3000}},
        {"box, width binds", resizing(ResizeMode::fitInside, 0, 1000, 1000), {4000, 3000}, {1000, 750}},
        {"box, height binds", resizing(ResizeMode::fitInside, 0, 1000, 500), {4000, 3000}, {667, 500}},
        {"box, width only", resizing(ResizeMode::fitInside, 0, 400), {800, 6000}, {400, 3000}},
        {"box, height only", resizing(ResizeMode::fitInside, 0, std::nullopt, 300), {800, 600}, {400, 300}},
        {"box larger than the image", resizing(ResizeMode::fitInside, 0, 9000, 9000), {800, 600}, {800, 600}},
        {"percent", resizing(ResizeMode::percent, 0, {}, {}, 25), {4000, 3000}, {1000, 750}},
        {"percent 100", resizing(ResizeMode::percent, 0, {}, {}, 100), {4000, 3000}, {4000, 3000}},
        {"a thin line keeps one pixel", resizing(ResizeMode::longEdge, 100), {10000, 3}, {100, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.options.resizedDimensions(c.upright), c.expected);
    }
}

TEST(CompressionOptions, ResizeValidation_RefusesZeroNegativeAndAbsurdSizes)
{
    struct Case {
        CompressionOptions options;
        const char* expected; // nullptr: accepted
    };
    const char* const longEdge = "Resize: the long edge must be a whole number of pixels from 1 to 65,535.";
    const char* const width = "Resize: the largest width must be a whole number of pixels from 1 to 65,535.";
    const char* const height = "Resize: the largest height must be a whole number of pixels from 1 to 65,535.";
    const char* const percent = "Resize: the scale must be a whole percentage from 1 to 100.";
    // Checks cover the chosen rule alone: with off, a width of 0 and a height of -1 pass. In
    // fitInside a missing side is fine but a given 0 is not, and with both missing there is a
    // message of its own. The limits themselves, 1 and 65,535, are allowed; 65,536 is the first
    // value refused above them.
    const Case cases[] = {
        {resizing(ResizeMode::off, 0, 0, -1, 0), nullptr},
        {resizing(ResizeMode::longEdge, 1), nullptr},
        {resizing(ResizeMode::longEdge, 65535), nullptr},
        {resizing(ResizeMode::longEdge, 0), longEdge},
        {resizing(ResizeMode::longEdge, -20), longEdge},
        {resizing(ResizeMode::longEdge, 65536), longEdge},
        {resizing(ResizeMode::fitInside, 0, 800), nullptr},
        {resizing(ResizeMode::fitInside, 0, std::nullopt, 600), nullptr},
        {resizing(ResizeMode::fitInside, 0, 0, 600), width},
        {resizing(ResizeMode::fitInside, 0, 800, 70000), height},
        {resizing(ResizeMode::fitInside, 0), "Resize: give a largest width, a largest height or both."},
        {resizing(ResizeMode::percent, 0, {}, {}, 1), nullptr},
        {resizing(ResizeMode::percent, 0, {}, {}, 100), nullptr},
        {resizing(ResizeMode::percent, 0, {}, {}, 0), percent},
        {resizing(ResizeMode::percent, 0, {}, {}, 101), percent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options.resizeMode.id()) + " " + std::to_string(c.options.resizeLongEdge) + " "
                     + std::to_string(c.options.resizePercent));
        const auto error = c.options.validationError();
        // A std::string cannot be built from nullptr, so accepted rows need a branch of their own.
        if (c.expected)
            EXPECT_EQ(error, std::optional<std::string>(c.expected));
        else
            EXPECT_EQ(error, std::nullopt);
    }
}

TEST(CompressionOptions, ForFileFoundIn_PlacesBelowTheCustomFolderOnlyWithTheTreeKept)
{
    CompressionOptions options;
    options.folderMode = DestinationFolderMode::customFolder;
    options.customFolderPath = "/out";
    const fs::path source = "/photos/2024/trip/a.jpg";

    // The folder a file was found in is worked into the options before the destination is
    // resolved; without keepFolderTree it is dropped and the file lands directly in /out.
    EXPECT_EQ(options.forFileFoundIn("2024/trip").resolveDestinationURL(source, std::nullopt, false),
              fs::path("/out/a-min.jpg"));
    options.keepFolderTree = true;
    EXPECT_EQ(options.forFileFoundIn("2024/trip").resolveDestinationURL(source, std::nullopt, false),
              fs::path("/out/2024/trip/a-min.jpg"));
    // An empty folder has nothing to add, so the file lands at the top of /out even with the tree
    // kept.
    EXPECT_EQ(options.forFileFoundIn("").resolveDestinationURL(source, std::nullopt, false), fs::path("/out/a-min.jpg"));
    // The source's folder already contains 2024/trip, so adding it again would double it.
    options.folderMode = DestinationFolderMode::sameFolder;
    EXPECT_EQ(options.forFileFoundIn("2024/trip").resolveDestinationURL(source, std::nullopt, false),
              fs::path("/photos/2024/trip/a-min.jpg"));
}
