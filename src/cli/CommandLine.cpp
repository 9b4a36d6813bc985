#include "CommandLine.h"

#include "engine/AvailableOutputFormats.h"
#include "queue/PathText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace ostrel::cli {

namespace {

const char* const usageSummary = "Makes image files smaller. Files and folders (scanned recursively) are compressed "
                                 "with the options below, each result written next to its original unless told "
                                 "otherwise.";

struct ValueOption {
    const char* name;
    const char* description;
    const char* valueName;
};

struct FlagOption {
    const char* name;
    const char* description;
};

const ValueOption valueOptions[] = {
    {"preset", "Parameter preset, applied before any other option: balanced, high-quality, max-compression or custom "
               "(default: balanced).", "preset"},
    {"quality", "Quality of JPEG, HEIC and AVIF, 0-100.", "N"},
    {"colors", "Largest PNG palette, 2-256.", "N"},
    {"speed", "PNG quantizer speed, 1 (best) to 10 (fastest).", "N"},
    {"png-quality", "PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped.", "MIN-MAX"},
    {"format", "Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep).", "format"},
    {"encoder-speed", "HEIC, AVIF and JPEG XL encoder speed: faster, balanced or smaller (default: balanced).",
     "speed"},
    {"out", "Write results into this folder instead of next to the originals.", "DIR"},
    {"name", "Output name: original, suffix or prefix (default: suffix).", "rule"},
    {"suffix", "Text appended to the name (default: -min).", "TEXT"},
    {"prefix", "Text put before the name (default: opt_).", "TEXT"},
};

const FlagOption flagOptions[] = {
    {"no-png-quality", "No PNG quality range."},
    {"dither", "Dither quantized PNGs."},
    {"no-dither", "Do not dither quantized PNGs."},
    {"progressive", "Write progressive JPEGs."},
    {"baseline", "Write baseline JPEGs."},
    {"srgb", "Convert colours to sRGB for sharing."},
    {"no-srgb", "Keep the colour space."},
    {"strip", "Drop metadata (EXIF, GPS, ...)."},
    {"keep-metadata", "Keep metadata."},
    {"keep-color-profile", "When stripping metadata, keep the colour profile (default)."},
    {"no-color-profile", "When stripping metadata, drop the colour profile too."},
    {"skip-if-larger", "Skip a file whose result, in the same format, is not smaller."},
    {"no-skip-if-larger", "Write results even when they are not smaller."},
    {"overwrite-originals", "Replace the original files."},
    {"no-overwrite", "Never replace an existing file at the destination."},
    {"lossless", "Re-pack PNG and JPEG files without loss after the lossy path (default)."},
    {"no-lossless", "No lossless pass."},
    {"json", "Print one JSON object per file as it finishes, then a summary object."},
    {"quiet", "Print only the summary."},
};

struct PresetName {
    const char* name;
    CompressionPreset preset;
};
const PresetName presetNames[] = {
    {"balanced", CompressionPreset::balanced},
    {"high-quality", CompressionPreset::highQuality},
    {"max-compression", CompressionPreset::maxCompression},
    {"custom", CompressionPreset::custom},
};

struct FormatName {
    const char* name;
    OutputFormatMode mode;
};
const FormatName formatNames[] = {
    {"keep", OutputFormatMode::keepOriginal}, {"jpeg", OutputFormatMode::jpeg}, {"png", OutputFormatMode::png},
    {"heic", OutputFormatMode::heic},         {"avif", OutputFormatMode::avif}, {"webp", OutputFormatMode::webp},
    {"jxl", OutputFormatMode::jxl},
};

struct EncoderSpeedName {
    const char* name;
    EncoderSpeed speed;
};
const EncoderSpeedName encoderSpeedNames[] = {
    {"faster", EncoderSpeed::faster}, {"balanced", EncoderSpeed::balanced}, {"smaller", EncoderSpeed::smaller}};

struct FilenameModeName {
    const char* name;
    FilenameMode mode;
};
const FilenameModeName filenameModeNames[] = {
    {"original", FilenameMode::original}, {"suffix", FilenameMode::suffix}, {"prefix", FilenameMode::prefix}};

class UsageError {
public:
    explicit UsageError(std::string message) : message(std::move(message)) {}
    std::string message;
};

template <class Entry, std::size_t N>
auto lookUp(const Entry (&table)[N], const QString& name, const char* option)
{
    for (const Entry& entry : table)
        if (name == QLatin1String(entry.name))
            return entry;
    std::string choices;
    for (const Entry& entry : table)
        choices += std::string(choices.empty() ? "" : ", ") + entry.name;
    throw UsageError("--" + std::string(option) + " takes one of: " + choices + " (not \"" + name.toStdString() + "\")");
}

int integerIn(const QString& text, int low, int high, const char* option)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        throw UsageError("--" + std::string(option) + " takes a whole number from " + std::to_string(low) + " to "
                         + std::to_string(high) + " (not \"" + text.toStdString() + "\")");
    return value;
}

void refuseBoth(const QCommandLineParser& parser, const char* one, const char* other)
{
    if (parser.isSet(one) && parser.isSet(other))
        throw UsageError("--" + std::string(one) + " and --" + other + " contradict each other");
}

// A pair of flags that sets one preset-governed parameter either way.
void applySwitch(const QCommandLineParser& parser, CompressionOptions& options, bool CompressionOptions::*field,
                 const char* on, const char* off)
{
    refuseBoth(parser, on, off);
    if (parser.isSet(on))
        options.editParameter(field, true);
    if (parser.isSet(off))
        options.editParameter(field, false);
}

void applyEncoderOptions(const QCommandLineParser& parser, CompressionOptions& options)
{
    if (parser.isSet("preset"))
        options.setPreset(lookUp(presetNames, parser.value("preset"), "preset").preset);
    if (parser.isSet("quality"))
        options.editParameter(&CompressionOptions::lossyQuality, integerIn(parser.value("quality"), 0, 100, "quality"));
    if (parser.isSet("colors"))
        options.editParameter(&CompressionOptions::colors, integerIn(parser.value("colors"), 2, 256, "colors"));
    if (parser.isSet("speed"))
        options.editParameter(&CompressionOptions::speed, integerIn(parser.value("speed"), 1, 10, "speed"));

    refuseBoth(parser, "png-quality", "no-png-quality");
    if (parser.isSet("png-quality")) {
        const QStringList bounds = parser.value("png-quality").split('-');
        if (bounds.size() != 2)
            throw UsageError("--png-quality takes MIN-MAX, e.g. 65-80");
        const int minimum = integerIn(bounds[0], 0, 100, "png-quality");
        const int maximum = integerIn(bounds[1], 0, 100, "png-quality");
        if (minimum > maximum)
            throw UsageError("--png-quality: MIN must not be above MAX");
        options.editParameter(&CompressionOptions::useQualityRange, true);
        options.editParameter(&CompressionOptions::minQuality, minimum);
        options.editParameter(&CompressionOptions::maxQuality, maximum);
    }
    if (parser.isSet("no-png-quality"))
        options.editParameter(&CompressionOptions::useQualityRange, false);

    applySwitch(parser, options, &CompressionOptions::dithering, "dither", "no-dither");
    applySwitch(parser, options, &CompressionOptions::progressiveJPEG, "progressive", "baseline");
    applySwitch(parser, options, &CompressionOptions::optimizeColorForSharing, "srgb", "no-srgb");
    applySwitch(parser, options, &CompressionOptions::stripMetadata, "strip", "keep-metadata");
    applySwitch(parser, options, &CompressionOptions::skipIfLarger, "skip-if-larger", "no-skip-if-larger");
    refuseBoth(parser, "keep-color-profile", "no-color-profile");
    if (parser.isSet("no-color-profile"))
        options.keepColorProfile = false;
    if (parser.isSet("encoder-speed"))
        options.encoderSpeed = lookUp(encoderSpeedNames, parser.value("encoder-speed"), "encoder-speed").speed;
}

void applyOutputFormat(const QCommandLineParser& parser, CompressionOptions& options)
{
    if (!parser.isSet("format"))
        return;
    const FormatName format = lookUp(formatNames, parser.value("format"), "format");
    const auto& available = availableOutputFormatModes();
    if (std::find(available.begin(), available.end(), format.mode) == available.end())
        throw UsageError("--format " + std::string(format.name)
                         + ": this machine has no encoder that can write that format");
    options.outputFormat = format.mode;
}

void applyDestination(const QCommandLineParser& parser, CompressionOptions& options)
{
    if (parser.isSet("overwrite-originals")) {
        for (const char* option : {"out", "name", "suffix", "prefix"})
            if (parser.isSet(option))
                throw UsageError("--overwrite-originals writes over the originals; it does not take --"
                                 + std::string(option));
        options.outputMode = OutputMode::overwrite;
    }
    if (parser.isSet("out")) {
        options.folderMode = DestinationFolderMode::customFolder;
        options.customFolderPath = std::filesystem::absolute(pathFromText(parser.value("out"))).string();
    }
    // Giving a suffix or a prefix asks for that naming rule unless --name says otherwise.
    if (parser.isSet("suffix")) {
        options.fileSuffix = losslessBytes(parser.value("suffix"));
        options.filenameMode = FilenameMode::suffix;
    }
    if (parser.isSet("prefix")) {
        options.filePrefix = losslessBytes(parser.value("prefix"));
        options.filenameMode = FilenameMode::prefix;
    }
    refuseBoth(parser, "suffix", "prefix");
    if (parser.isSet("name"))
        options.filenameMode = lookUp(filenameModeNames, parser.value("name"), "name").mode;
    if (parser.isSet("no-overwrite"))
        options.overwriteDestination = false;
    refuseBoth(parser, "lossless", "no-lossless");
    if (parser.isSet("no-lossless"))
        options.losslessOptimisation = false;
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(usageSummary);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const ValueOption& option : valueOptions)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    for (const FlagOption& option : flagOptions)
        parser.addOption(QCommandLineOption(option.name, option.description));
    parser.addPositionalArgument("PATH", "Image files or folders.", "PATH...");
}

} // namespace

ParseOutcome parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments))
        return {std::nullopt, {}, parser.errorText().toStdString()};
    if (parser.isSet("help"))
        return {std::nullopt, parser.helpText().toStdString(), {}};
    if (parser.isSet("version"))
        return {std::nullopt,
                QCoreApplication::applicationName().toStdString() + " " + QCoreApplication::applicationVersion().toStdString()
                    + "\n",
                {}};
    try {
        Invocation invocation;
        applyEncoderOptions(parser, invocation.options);
        applyOutputFormat(parser, invocation.options);
        applyDestination(parser, invocation.options);
        refuseBoth(parser, "json", "quiet");
        invocation.json = parser.isSet("json");
        invocation.quiet = parser.isSet("quiet");
        for (const QString& path : parser.positionalArguments())
            invocation.paths.push_back(std::filesystem::absolute(pathFromText(path)));
        if (invocation.paths.empty())
            throw UsageError("no files or folders given (see --help)");
        return {std::move(invocation), {}, {}};
    } catch (const UsageError& error) {
        return {std::nullopt, {}, error.message};
    }
}

} // namespace ostrel::cli
