/*
 * Turns the words of the command line into an Invocation, a text to print, or an error message.
 * Two tables declare the options; addOptions() registers them, and parseCommandLine() runs the
 * apply functions one after another over one set of options, each replacing defaults with what the
 * user gave. Their order carries meaning: the preset comes first so that single options refine it,
 * and the paths are collected before the checks that depend on them. A refusal is thrown as a
 * UsageError, which parseCommandLine() catches, so a half-filled Invocation never leaves.
 */
#include "CommandLine.h"

#include "engine/AvailableOutputFormats.h"
#include "model/ParameterRanges.h"
#include "queue/PathText.h"
#include "queue/QtText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace ostrel::cli {

namespace {

// Only marked for translation: the text is looked up in addOptions(), since no translator need be
// installed yet when constants are initialised.
const char* const usageSummary = QT_TRANSLATE_NOOP("CommandLine",
                                                   "Makes image files smaller. Files and folders (scanned recursively) "
                                                   "are compressed with the options below, each result written next "
                                                   "to its original unless told otherwise.");

// The context must match the one given to QT_TRANSLATE_NOOP, or the lookup finds nothing and
// returns the English text.
QString translated(const char* text) { return QCoreApplication::translate("CommandLine", text); }

// description: marked for translation, with %1, %2 … for the arguments (numbers of the parameter table).
struct ValueOption {
    // Without the dashes. The apply functions ask the parser for the same literal, so a rename
    // must reach them as well.
    const char* name;
    const char* description;
    // Stands for the value in the help text; being non-empty, it also makes the parser demand a
    // value.
    const char* valueName;
    // Fill the description's markers in order, after translation, so the ranges in the help follow
    // the parameter table.
    QStringList arguments = {};
};

QString rangeText(ParameterRange range) { return QStringLiteral("%1-%2").arg(range.minimum).arg(range.maximum); }

// Has no value name, which is what makes the parser treat the option as a plain switch.
struct FlagOption {
    const char* name;
    const char* description;
};

// A row makes the parser accept an option and lists it in the help, in this order; it takes effect
// through the apply functions below.
const ValueOption valueOptions[] = {
    {"preset", QT_TRANSLATE_NOOP("CommandLine", "Parameter preset, applied before any other option: balanced, high-quality, "
                                                "max-compression or custom (default: balanced)."), "preset"},
    {"quality", QT_TRANSLATE_NOOP("CommandLine", "Quality of JPEG, HEIC and AVIF, %1."), "N",
     {rangeText(parameterRanges::lossyQuality)}},
    {"colors", QT_TRANSLATE_NOOP("CommandLine", "Largest PNG palette, %1."), "N", {rangeText(parameterRanges::colors)}},
    {"speed", QT_TRANSLATE_NOOP("CommandLine", "PNG quantizer speed, %1 (best) to %2 (fastest)."), "N",
     {QString::number(parameterRanges::speed.minimum), QString::number(parameterRanges::speed.maximum)}},
    {"png-quality", QT_TRANSLATE_NOOP("CommandLine", "PNG quality range, e.g. 65-80; a PNG that cannot reach MIN is skipped."),
     "MIN-MAX"},
    {"format", QT_TRANSLATE_NOOP("CommandLine", "Output format: keep, jpeg, png, heic, avif, webp or jxl (default: keep)."),
     "format"},
    {"encoder-speed",
     QT_TRANSLATE_NOOP("CommandLine", "AVIF, JPEG XL and WebP encoder speed and the PNG lossless pass's effort: faster, "
                                      "balanced or smaller (default: balanced)."),
     "speed"},
    {"out", QT_TRANSLATE_NOOP("CommandLine", "Write results into this folder instead of next to the originals."), "DIR"},
    {"name", QT_TRANSLATE_NOOP("CommandLine", "Output name: original, suffix or prefix (default: suffix)."), "rule"},
    {"suffix", QT_TRANSLATE_NOOP("CommandLine", "Text appended to the name (default: -min)."), "TEXT"},
    {"prefix", QT_TRANSLATE_NOOP("CommandLine", "Text put before the name (default: opt_)."), "TEXT"},
    {"long-edge", QT_TRANSLATE_NOOP("CommandLine", "Scale down so the longer side is at most N pixels (never enlarges)."),
     "N"},
    {"max-width",
     QT_TRANSLATE_NOOP("CommandLine", "Scale down to at most N pixels wide; with --max-height, fit inside the box."), "N"},
    {"max-height",
     QT_TRANSLATE_NOOP("CommandLine", "Scale down to at most N pixels high; with --max-width, fit inside the box."), "N"},
    {"scale", QT_TRANSLATE_NOOP("CommandLine", "Scale down to P percent, %1."), "P", {rangeText(parameterRanges::resizePercent)}},
    {"files-from",
     QT_TRANSLATE_NOOP("CommandLine", "Take the files listed in FILE, one a line, in that order; - reads standard input."),
     "FILE"},
    {"journal",
     QT_TRANSLATE_NOOP("CommandLine", "Record each finished file in FILE; a later run with the same journal and options "
                                      "skips the files it shows finished and unchanged."),
     "FILE"},
    {"shard",
     QT_TRANSLATE_NOOP("CommandLine", "Take only part K of N (0 <= K < N) of the files, chosen by their path below the "
                                      "folder given; N runs with K = 0 ... N-1 take every file once."),
     "K/N"},
};

// Opposite flags such as dither and no-dither are separate options to the parser, which accepts
// both at once; the apply functions refuse such a pair.
const FlagOption flagOptions[] = {
    {"no-png-quality", QT_TRANSLATE_NOOP("CommandLine", "No PNG quality range.")},
    {"dither", QT_TRANSLATE_NOOP("CommandLine", "Dither quantized PNGs.")},
    {"no-dither", QT_TRANSLATE_NOOP("CommandLine", "Do not dither quantized PNGs.")},
    {"progressive", QT_TRANSLATE_NOOP("CommandLine", "Write progressive JPEGs.")},
    {"baseline", QT_TRANSLATE_NOOP("CommandLine", "Write baseline JPEGs.")},
    {"srgb", QT_TRANSLATE_NOOP("CommandLine", "Convert colors to sRGB for sharing.")},
    {"no-srgb", QT_TRANSLATE_NOOP("CommandLine", "Keep the color space.")},
    {"strip", QT_TRANSLATE_NOOP("CommandLine", "Drop metadata (EXIF, GPS, ...).")},
    {"keep-metadata", QT_TRANSLATE_NOOP("CommandLine", "Keep metadata.")},
    {"keep-color-profile", QT_TRANSLATE_NOOP("CommandLine", "When stripping metadata, keep the color profile (default).")},
    {"no-color-profile", QT_TRANSLATE_NOOP("CommandLine", "When stripping metadata, drop the color profile too.")},
    {"skip-if-larger", QT_TRANSLATE_NOOP("CommandLine", "Skip a file whose result, in the same format, is not smaller.")},
    {"no-skip-if-larger", QT_TRANSLATE_NOOP("CommandLine", "Write results even when they are not smaller.")},
    {"overwrite-originals", QT_TRANSLATE_NOOP("CommandLine", "Replace the original files.")},
    {"no-overwrite", QT_TRANSLATE_NOOP("CommandLine", "Never replace an existing file at the destination.")},
    {"lossless", QT_TRANSLATE_NOOP("CommandLine", "Re-pack PNG and JPEG files without loss after the lossy path (default).")},
    {"no-lossless", QT_TRANSLATE_NOOP("CommandLine", "No lossless pass.")},
    {"gain-map", QT_TRANSLATE_NOOP("CommandLine", "Keep the HDR gain map of HDR photos in JPEG results (default).")},
    {"no-gain-map", QT_TRANSLATE_NOOP("CommandLine", "Leave the HDR gain map out; the result is a standard JPEG.")},
    {"keep-dates", QT_TRANSLATE_NOOP("CommandLine", "Give each result the modification and access times of its original.")},
    {"keep-folders", QT_TRANSLATE_NOOP("CommandLine", "With --out: files found in a folder keep their place below it under the output folder.")},
    {"trash-originals", QT_TRANSLATE_NOOP("CommandLine", "With --overwrite-originals: move each original to the Trash before its result takes its place.")},
    {"null", QT_TRANSLATE_NOOP("CommandLine", "With --files-from: the list is separated by NUL bytes (find -print0).")},
    {"json", QT_TRANSLATE_NOOP("CommandLine", "Print one JSON object per file as it finishes, then a summary object.")},
    {"quiet", QT_TRANSLATE_NOOP("CommandLine", "Print only the summary.")},
};

// message: translated, with the option names and values the user gave put in.
class UsageError {
public:
    explicit UsageError(const QString& message) : message(message.toStdString()) {}
    std::string message;
};

QString optionText(const char* option) { return QStringLiteral("--") + QLatin1String(option); }

// The case of a picker enumeration that `name` is the id of.
template <class Enum>
Enum lookUp(const QString& name, const char* option)
{
    if (auto found = Enum::fromId(name.toStdString()))
        return *found;
    // Built from the enumeration itself, so the message lists a newly added case without a change
    // here.
    QStringList choices;
    for (Enum entry : Enum::allCases())
        choices.append(toQString(entry.id()));
    // All three values go in with one arg() call, so a percent marker typed by the user is not
    // replaced in turn.
    throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "%1 takes one of: %2 (not \"%3\")"))
                         .arg(optionText(option), choices.join(QStringLiteral(", ")), name));
}

int integerIn(const QString& text, ParameterRange range, const char* option)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt() also fails for empty text and for numbers beyond int. The value is then 0, which a
    // range may contain, so ok has to be tested as well.
    if (!ok || !range.contains(value))
        throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "%1 takes a whole number from %2 to %3 (not \"%4\")"))
                             .arg(optionText(option), QString::number(range.minimum), QString::number(range.maximum),
                                  text));
    return value;
}

// Any whole number: the options' validation judges its range, as it does for the window.
int wholeNumber(const QString& text, const char* option)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Zero and negative numbers pass: -5 is a whole number, while "5px" and "2.5" are refused.
    if (!ok)
        throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "%1 takes a whole number (not \"%2\")"))
                             .arg(optionText(option), text));
    return value;
}

// isSet() says nothing about which of the two came last, so neither can win and both are refused.
void refuseBoth(const QCommandLineParser& parser, const char* one, const char* other)
{
    if (parser.isSet(one) && parser.isSet(other))
        throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "%1 and %2 contradict each other"))
                             .arg(optionText(one), optionText(other)));
}

// A pair of flags that sets one preset-governed parameter either way.
void applySwitch(const QCommandLineParser& parser, CompressionOptions& options, bool CompressionOptions::*field,
                 const char* on, const char* off)
{
    // Checked before either flag is applied. With neither given, the value from the preset or the
    // default stays.
    refuseBoth(parser, on, off);
    if (parser.isSet(on))
        options.editParameter(field, true);
    if (parser.isSet(off))
        options.editParameter(field, false);
}

// A pair of flags for a setting that no preset governs.
void applyPlainSwitch(const QCommandLineParser& parser, bool& field, const char* on, const char* off)
{
    refuseBoth(parser, on, off);
    // At most one flag is set by now, so asking for the first is enough: if only the second was
    // given, the field becomes false.
    if (parser.isSet(on) || parser.isSet(off))
        field = parser.isSet(on);
}

void applyEncoderOptions(const QCommandLineParser& parser, CompressionOptions& options)
{
    // Has to come before the edits below: set later, the preset would replace values the user gave
    // singly.
    if (parser.isSet("preset"))
        options.setPreset(lookUp<CompressionPreset>(parser.value("preset"), "preset"));
    if (parser.isSet("quality"))
        options.editParameter(&CompressionOptions::lossyQuality, integerIn(parser.value("quality"), parameterRanges::lossyQuality, "quality"));
    if (parser.isSet("colors"))
        options.editParameter(&CompressionOptions::colors, integerIn(parser.value("colors"), parameterRanges::colors, "colors"));
    if (parser.isSet("speed"))
        options.editParameter(&CompressionOptions::speed, integerIn(parser.value("speed"), parameterRanges::speed, "speed"));

    refuseBoth(parser, "png-quality", "no-png-quality");
    if (parser.isSet("png-quality")) {
        // "65-80" gives two parts. "65" gives one and "-5-80" three, both refused here; "65-"
        // gives an empty second part, which integerIn() refuses.
        const QStringList bounds = parser.value("png-quality").split('-');
        if (bounds.size() != 2)
            throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "--png-quality takes MIN-MAX, e.g. 65-80")));
        const int minimum = integerIn(bounds[0], parameterRanges::minQuality, "png-quality");
        const int maximum = integerIn(bounds[1], parameterRanges::maxQuality, "png-quality");
        // Equal bounds are allowed, so 70-70 passes.
        if (minimum > maximum)
            throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "--png-quality: MIN must not be above MAX")));
        // Giving a range also switches it on, as the preset may have left it off.
        options.editParameter(&CompressionOptions::useQualityRange, true);
        options.editParameter(&CompressionOptions::minQuality, minimum);
        options.editParameter(&CompressionOptions::maxQuality, maximum);
    }
    // Leaves the two bounds as they are and only turns their use off.
    if (parser.isSet("no-png-quality"))
        options.editParameter(&CompressionOptions::useQualityRange, false);

    // The first name of each pair sets the field to true. Some fields are worded the other way
    // round from the second flag: --keep-metadata sets stripMetadata to false.
    applySwitch(parser, options, &CompressionOptions::dithering, "dither", "no-dither");
    applySwitch(parser, options, &CompressionOptions::progressiveJPEG, "progressive", "baseline");
    applySwitch(parser, options, &CompressionOptions::optimizeColorForSharing, "srgb", "no-srgb");
    applySwitch(parser, options, &CompressionOptions::stripMetadata, "strip", "keep-metadata");
    applySwitch(parser, options, &CompressionOptions::skipIfLarger, "skip-if-larger", "no-skip-if-larger");
    // No preset governs these three, so they are written directly and not through editParameter().
    applyPlainSwitch(parser, options.keepColorProfile, "keep-color-profile", "no-color-profile");
    applyPlainSwitch(parser, options.losslessOptimisation, "lossless", "no-lossless");
    applyPlainSwitch(parser, options.keepGainMap, "gain-map", "no-gain-map");
    if (parser.isSet("encoder-speed"))
        options.encoderSpeed = lookUp<EncoderSpeed>(parser.value("encoder-speed"), "encoder-speed");
}

void applyOutputFormat(const QCommandLineParser& parser, CompressionOptions& options)
{
    const auto& available = availableOutputFormatModes();
    // Set whether or not --format was given, hence ahead of the early return.
    options.machineWritesWebP = std::find(available.begin(), available.end(), OutputFormatMode::webp) != available.end();
    if (!parser.isSet("format"))
        return;
    const auto format = lookUp<OutputFormatMode>(parser.value("format"), "format");
    // A known format can still be missing on this machine; an unknown name was already refused by
    // lookUp() with the list of choices.
    if (std::find(available.begin(), available.end(), format) == available.end())
        throw UsageError(
            translated(QT_TRANSLATE_NOOP("CommandLine", "--format %1: this machine has no encoder that can write that format"))
                .arg(toQString(format.id())));
    options.outputFormat = format;
}

void applyResize(const QCommandLineParser& parser, CompressionOptions& options)
{
    // Width and height may be combined, as together they make one box; every other pairing of the
    // four options is refused.
    for (const char* box : {"max-width", "max-height"}) {
        refuseBoth(parser, "long-edge", box);
        refuseBoth(parser, "scale", box);
    }
    refuseBoth(parser, "long-edge", "scale");
    // At most one way of resizing is left, so the blocks below cannot overwrite each other's mode.
    // With none, the mode keeps its default.
    if (parser.isSet("long-edge")) {
        options.resizeMode = ResizeMode::longEdge;
        options.resizeLongEdge = wholeNumber(parser.value("long-edge"), "long-edge");
    }
    if (parser.isSet("scale")) {
        options.resizeMode = ResizeMode::percent;
        options.resizePercent = wholeNumber(parser.value("scale"), "scale");
    }
    // One side is enough: the other keeps its default limit.
    if (parser.isSet("max-width") || parser.isSet("max-height"))
        options.resizeMode = ResizeMode::fitInside;
    if (parser.isSet("max-width"))
        options.resizeMaxWidth = wholeNumber(parser.value("max-width"), "max-width");
    if (parser.isSet("max-height"))
        options.resizeMaxHeight = wholeNumber(parser.value("max-height"), "max-height");
}

// A switch that only means something together with another option.
void applyDependentSwitch(const QCommandLineParser& parser, bool& field, const char* name, const char* requiredOption)
{
    if (!parser.isSet(name))
        return;
    if (!parser.isSet(requiredOption))
        throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "%1 needs %2"))
                             .arg(optionText(name), optionText(requiredOption)));
    // Reached only with both options given; otherwise the field keeps its default.
    field = true;
}

void applyDestination(const QCommandLineParser& parser, CompressionOptions& options)
{
    if (parser.isSet("overwrite-originals")) {
        // Any of the four would ask for a different destination, so the first one found ends the
        // parse, in the order listed here.
        for (const char* option : {"out", "name", "suffix", "prefix"})
            if (parser.isSet(option))
                throw UsageError(translated(QT_TRANSLATE_NOOP(
                                     "CommandLine", "--overwrite-originals writes over the originals; it does not take %1"))
                                     .arg(optionText(option)));
        options.outputMode = OutputMode::overwrite;
    }
    if (parser.isSet("out")) {
        options.folderMode = DestinationFolderMode::customFolder;
        // A relative folder is resolved against the working folder now: "out" given in /data
        // becomes /data/out.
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
    // Both blocks above may have run by now, which does no harm: the exception discards the
    // options.
    refuseBoth(parser, "suffix", "prefix");
    // Comes after the suffix and prefix blocks so that it wins: --suffix _small --name original
    // ends with the original rule.
    if (parser.isSet("name"))
        options.filenameMode = lookUp<FilenameMode>(parser.value("name"), "name");
    if (parser.isSet("no-overwrite"))
        options.overwriteDestination = false;
    options.keepDates = parser.isSet("keep-dates");
    applyDependentSwitch(parser, options.keepFolderTree, "keep-folders", "out");
    applyDependentSwitch(parser, options.trashOriginals, "trash-originals", "overwrite-originals");
}

// Expects the positional paths to be in the invocation already, as it decides from them whether
// there is anything to do.
void applyLargeRunOptions(const QCommandLineParser& parser, Invocation& invocation)
{
    if (parser.isSet("files-from")) {
        if (!invocation.paths.empty())
            throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "--files-from takes the place of PATH arguments")));
        // Not made absolute, unlike the journal: "-" stands for standard input and would turn into
        // a file name in the working folder.
        invocation.filesFrom = pathFromText(parser.value("files-from"));
    } else if (invocation.paths.empty()) {
        throw UsageError(translated(QT_TRANSLATE_NOOP("CommandLine", "no files or folders given (see --help)")));
    }
    applyDependentSwitch(parser, invocation.nulSeparated, "null", "files-from");
    if (parser.isSet("journal"))
        invocation.journal = std::filesystem::absolute(pathFromText(parser.value("journal")));
    if (parser.isSet("shard")) {
        // Without --shard the field stays empty; with it, text parseShard() cannot take is an
        // error and not a run over everything.
        invocation.shard = parseShard(parser.value("shard").toStdString());
        if (!invocation.shard)
            throw UsageError(
                translated(QT_TRANSLATE_NOOP("CommandLine", "--shard takes K/N with 0 <= K < N, e.g. 0/4 (not \"%1\")"))
                    .arg(parser.value("shard")));
    }
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(translated(usageSummary));
    // Registers the name only; parseCommandLine() looks for it and returns the text.
    parser.addHelpOption();
    parser.addVersionOption();
    for (const ValueOption& option : valueOptions) {
        QString description = translated(option.description);
        // Each arg() call fills the lowest marker still left, so for the speed option the minimum
        // goes into %1 and the maximum into %2.
        for (const QString& argument : option.arguments)
            description = description.arg(argument);
        parser.addOption(QCommandLineOption(option.name, description, option.valueName));
    }
    for (const FlagOption& option : flagOptions)
        parser.addOption(QCommandLineOption(option.name, translated(option.description)));
    // Serves the help text. The parser does not demand a path, so applyLargeRunOptions() checks
    // for one.
    parser.addPositionalArgument("PATH", translated(QT_TRANSLATE_NOOP("CommandLine", "Image files or folders.")),
                                 "PATH...");
}

} // namespace

// The first argument must be the program's name, which the parser skips. Each return fills in one
// part of the outcome and leaves the other two empty.
ParseOutcome parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // parse() and not process(), which would print and end the program itself.
    if (!parser.parse(arguments))
        return {std::nullopt, {}, parser.errorText().toStdString()};
    // Looked at before the other options are checked, so --help works beside contradictory ones;
    // an unknown option has failed already.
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
        applyResize(parser, invocation.options);
        applyDestination(parser, invocation.options);
        refuseBoth(parser, "json", "quiet");
        invocation.json = parser.isSet("json");
        invocation.quiet = parser.isSet("quiet");
        for (const QString& path : parser.positionalArguments())
            invocation.paths.push_back(std::filesystem::absolute(pathFromText(path)));
        applyLargeRunOptions(parser, invocation);
        return {std::move(invocation), {}, {}};
    } catch (const UsageError& error) {
        // The first refusal ends the checks, so the user sees one message at a time.
        return {std::nullopt, {}, error.message};
    }
}

} // namespace ostrel::cli
