/*
 * Runs pngquant as a child process on a PNG, then re-packs and writes what it produced. compress
 * settles the destination and the cases to skip; quantizePNGData checks the source, runs the child
 * into a scratch file and reads the bytes back into memory. Those bytes pass through
 * repackedLossyPNG, and only then does commitBatchOutput write the destination. Skips decided
 * after the collision check are first offered to losslessInsteadOfSkip, which may still write a
 * smaller file. Concurrent calls share the count of running quantizations, which sets each child's
 * threads, and the pngquant version, kept under a mutex.
 */
#include "PngquantEngine.h"

#include "BatchOutput.h"
#include "FailureReasons.h"
#include "FileOps.h"
#include "ImageCodec.h"
#include "LosslessStep.h"
#include "PngChunks.h"
#include "ProcessRunner.h"
#include "ScratchFiles.h"
#include "model/CompressionItem.h"
#include "model/ParameterRanges.h"
#include "model/Text.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <glib.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr ReasonText binaryNotFound{
    "pngquantNotFound", OSTREL_TRANSLATE_NOOP("Reason", "pngquant binary not found. Please verify app installation.")};
constexpr ReasonText outputNotCreated{
    "outputNotCreated", OSTREL_TRANSLATE_NOOP("Reason", "Compression completed but output file was not created.")};
constexpr ReasonText qualityUnreachable{
    "qualityUnreachable", OSTREL_TRANSLATE_NOOP("Reason", "Unable to satisfy minimum quality %1% with %2 colors.")};
constexpr ReasonText pngquantExitStatus{"pngquantExitStatus", OSTREL_TRANSLATE_NOOP("Reason", "Error code %1")};

// pngquant's log line for a source it could not read.
constexpr std::string_view cannotDecode = "cannot decode image";

// Exit statuses that outcomeOfFinishedRun turns into outcomes of their own, which compress treats
// as skips; any other status except 0 is a failure.
constexpr int statusQualityTooLow = 99;
constexpr int statusLargerThanInput = 98;

// Debian's pngquant starts an OpenMP thread per CPU. With several files in flight that
// oversubscribes the CPUs, so each child gets its share of them, unless the user chose a count.
std::atomic<int> quantizationsInFlight{0};

// Counts one quantization for the lifetime of the object, so every early return lowers the count
// again. It cannot be copied, since a copy would lower the count without having raised it.
class InFlightQuantization {
public:
    InFlightQuantization() { ++quantizationsInFlight; }
    InFlightQuantization(const InFlightQuantization&) = delete;
    InFlightQuantization& operator=(const InFlightQuantization&) = delete;
    ~InFlightQuantization() { --quantizationsInFlight; }
};

// The caller must already be counted in quantizationsInFlight. With 8 CPUs and 3 running each
// child gets 2 threads; with 4 CPUs and 6 running the division gives 0, which is raised to 1. The
// share is fixed when a child starts: one started alone gets no limit and keeps its threads when
// others join.
std::optional<std::string> threadShare()
{
    int quantizationsRunning = quantizationsInFlight.load();
    if (quantizationsRunning < 2 || std::getenv("OMP_NUM_THREADS"))
        return std::nullopt;
    return "OMP_NUM_THREADS=" + std::to_string(std::max(1, availableProcessorCount() / quantizationsRunning));
}

// The folder above the executable's own: the installation prefix, or the bundle's Contents.
std::optional<fs::path> installationRoot()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return executable.parent_path().parent_path();
}

// The library first, before any the user preloads.
std::string preloading(const fs::path& library)
{
    const char* userPreloads = std::getenv("LD_PRELOAD");
    // An LD_PRELOAD that is set but empty counts as unset, so no colon is left dangling after the
    // library.
    return "LD_PRELOAD=" + library.string() + (userPreloads && *userPreloads ? std::string(":") + userPreloads : "");
}

// The output file pngquant writes for us. pngquant first writes "<output>.tmp" and renames it, so
// a child terminated mid-write leaves that one behind: both go, on every path.
class TemporaryOutput {
public:
    explicit TemporaryOutput(ScratchFile file) : file_(std::move(file)) {}
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;
    // The body runs before file_ is destroyed, so the path can still be read. The suffix goes on a
    // copy of the path and is appended to the full name: "a.png" gives "a.png.tmp".
    ~TemporaryOutput() { removeFileQuietly(fs::path(file_.path()) += ".tmp"); }

    const fs::path& path() const { return file_.path(); }

private:
    ScratchFile file_;
};

// pngquant reads standard input for a source named "-", even after "--"; an absolute path never is.
fs::path absoluteOrUnchanged(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

// stat follows symbolic links, so a link to a program counts. The regular-file test is needed
// because a directory can pass the X_OK check as well.
bool isExecutableFile(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Width times height from a PNG's header chunk; nothing for a file that does not start like a PNG
// (pngquant rejects it with its own message).
std::optional<std::int64_t> pngPixelCount(const fs::path& png)
{
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    UniqueFd fd(::open(png.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Just enough for the dimensions: the signature takes bytes 0 to 7, the first chunk's length 8
    // to 11, its type 12 to 15, the width 16 to 19 and the height 20 to 23. A shorter file gives
    // no count.
    std::uint8_t header[24];
    if (!fd.isOpen() || ::read(fd.get(), header, sizeof header) != static_cast<ssize_t>(sizeof header))
        return std::nullopt;
    if (!std::equal(std::begin(png::signature), std::end(png::signature), header) || std::string_view(
            reinterpret_cast<const char*>(header + 12), 4) != "IHDR")
        return std::nullopt;
    return std::int64_t{png::bigEndian32(header + 16)} * png::bigEndian32(header + 20);
}

// Why the quantizer must not be started on this source, if so: pngquant decodes the whole image into
// memory, so a small file declaring a huge frame is refused here just as the decoder refuses it.
std::optional<Reason> unquantizableSource(const fs::path& source)
{
    if (FileError error = specialFileCheck(source))
        return error;
    // An unknown pixel count is taken as 0 and passes, leaving pngquant to report what is wrong. A
    // frame of exactly the maximum is still allowed.
    if (pngPixelCount(source).value_or(0) > codec::maximumPixelCount)
        return failure::overPixelLimit;
    return std::nullopt;
}

// The cause when the source's chunks show one, else what pngquant's log says, in one line.
Reason failedRunMessage(const ProcessOutput& output, const fs::path& source)
{
    if (auto fault = failure::pngFileFault(source))
        return *fault;
    return PngquantEngine::decodeErrorMessage(output.collected, output.status);
}

// Must be called while the scratch file still exists, because status 0 alone does not prove
// success: the output is read back here, and a missing file gets its own reason.
QuantizedPNGDataOutcome outcomeOfFinishedRun(const ProcessOutput& output, const fs::path& source,
                                             const fs::path& outputPath, const CompressionOptions& options)
{
    switch (output.status) {
    case 0: {
        ReadResult read = readFile(outputPath);
        if (read.fileMissing)
            return QuantizedPNGDataOutcome::failure(outputNotCreated);
        if (read.error)
            return QuantizedPNGDataOutcome::failure(*read.error);
        return QuantizedPNGDataOutcome::success(std::move(read.bytes));
    }
    case statusQualityTooLow:
        // The values as the user set them, not as clamped for the command line.
        return QuantizedPNGDataOutcome::qualityThresholdFailed(
            {qualityUnreachable, {std::to_string(options.minQuality), std::to_string(options.colors)}});
    case statusLargerThanInput:
        return QuantizedPNGDataOutcome::skipped(SkipKind::alreadyOptimal);
    default:
        return QuantizedPNGDataOutcome::failure(failedRunMessage(output, source));
    }
}

} // namespace

PngquantEngine::PngquantEngine(std::vector<fs::path> candidates, std::optional<fs::path> quickDeflateLibrary)
    : candidates_(std::move(candidates)), quickDeflateLibrary_(std::move(quickDeflateLibrary))
{
}

// The static is initialised once, even when several threads make the first call together. Stale
// scratch folders are therefore cleared a single time, before this engine reserves a scratch file.
PngquantEngine& PngquantEngine::shared()
{
    static PngquantEngine engine = [] {
        removeStaleScratchFolders();
        return PngquantEngine(standardCandidates(), standardQuickDeflateLibrary());
    }();
    return engine;
}

// The order is the preference: resolvePngquantPath takes the first entry that can be executed, so
// the copy shipped with the application wins over the system's. Without a known root only the
// system paths remain.
std::vector<fs::path> PngquantEngine::standardCandidates()
{
    std::vector<fs::path> candidates;
    if (auto root = installationRoot())
        candidates.push_back(*root / "Resources" / "pngquant");
    candidates.insert(candidates.end(), {"/usr/local/bin/pngquant", "/usr/bin/pngquant"});
    return candidates;
}

// The path is not checked for existence here; childEnvironment does that before each run.
std::optional<fs::path> PngquantEngine::standardQuickDeflateLibrary()
{
    if (auto root = installationRoot())
        return *root / "lib" / "ostrel" / "libostrel-quick-deflate.so";
    return std::nullopt;
}

// Asks the same question as repackedLossyPNG, so that pngquant deflates quickly only when its
// image data will be deflated again. If the two disagreed, a quickly deflated file could be
// written as the final one.
PngquantEngine::ImageData PngquantEngine::imageDataUse(const CompressionOptions& options)
{
    return repacksQuantizedPNG(options) ? ImageData::deflatedAgain : ImageData::final;
}

// The entries are NAME=value strings for the child, and the list may be empty. A quick-deflate
// library that is absent or cannot be examined is left out, and pngquant then runs with its usual
// deflate.
std::vector<std::string> PngquantEngine::childEnvironment(ImageData use) const
{
    std::vector<std::string> environment;
    if (auto share = threadShare())
        environment.push_back(std::move(*share));
    std::error_code error;
    if (use == ImageData::deflatedAgain && quickDeflateLibrary_ && fs::is_regular_file(*quickDeflateLibrary_, error))
        environment.push_back(preloading(*quickDeflateLibrary_));
    return environment;
}

std::string PngquantEngine::version(std::stop_token stop) const
{
    // Held while the program runs, so that callers at the same time wait for the one answer.
    std::lock_guard lock(versionAnswer_->mutex);
    if (!versionAnswer_->version) {
        const auto executable = resolvePngquantPath();
        std::string answer = executable ? versionOf(*executable, stop) : std::string();
        // A stop may have cut the run short, so its answer is not kept and the next call asks
        // again. Without a stop even an empty answer is kept, so a missing or failing program is
        // not tried again by this method.
        if (!stop.stop_requested())
            versionAnswer_->version = std::move(answer);
    }
    return versionAnswer_->version.value_or(std::string());
}

// Gives the first word of what the program prints: "1.2.3 (details)" becomes "1.2.3". Trimming
// comes first, because leading white space would otherwise make that word empty. A failed launch,
// a cancelled run or a status other than 0 gives an empty string.
std::string PngquantEngine::versionOf(const fs::path& executable, std::stop_token stop)
{
    const ProcessRunResult run = runProcess(executable, {"--version"}, stop, {}, CollectedStream::standardOutput);
    const auto* output = std::get_if<ProcessOutput>(&run);
    if (!output || output->wasCancelled || output->status != 0)
        return {};
    const std::string_view text(reinterpret_cast<const char*>(output->collected.data()), output->collected.size());
    const std::string_view answer = trimmedWhitespace(text);
    return std::string(answer.substr(0, answer.find_first_of(" \t\r\n")));
}

// Looks at the file system on each call, so a pngquant installed or removed while the application
// runs is noticed at the next quantization.
std::optional<fs::path> PngquantEngine::resolvePngquantPath() const
{
    auto found = std::find_if(candidates_.begin(), candidates_.end(), isExecutableFile);
    if (found == candidates_.end())
        return std::nullopt;
    return *found;
}

std::vector<std::string> PngquantEngine::commandLineArguments(const CompressionOptions& options,
                                                              const fs::path& outputPath, const fs::path& sourcePath)
{
    // Without --force pngquant refuses to write over a file that already exists at the output
    // path.
    std::vector<std::string> arguments{"--force"};
    if (options.stripMetadata)
        arguments.emplace_back("--strip");
    arguments.emplace_back("--speed");
    arguments.push_back(std::to_string(parameterRanges::speed.clamped(options.speed)));
    if (options.useQualityRange) {
        const int minimum = parameterRanges::minQuality.clamped(options.minQuality);
        // The upper limit is applied first and the minimum last, so the range never runs
        // backwards: a minimum of 80 with a maximum of 60 gives "80-80".
        const int maximum = std::max(std::min(options.maxQuality, parameterRanges::maxQuality.maximum), minimum);
        arguments.emplace_back("--quality");
        arguments.push_back(std::to_string(minimum) + "-" + std::to_string(maximum));
    }
    if (!options.dithering)
        arguments.emplace_back("--nofs");
    arguments.emplace_back("--output");
    arguments.push_back(outputPath.string());
    arguments.push_back(std::to_string(parameterRanges::colors.clamped(options.colors)));
    // Ends the options, so a source path that starts with a hyphen is still read as a file name.
    // The number of colours has to come before the source.
    arguments.emplace_back("--");
    arguments.push_back(sourcePath.string());
    return arguments;
}

// Goes from the most specific reason to the least: a known library complaint, then the general
// decoding failure, then the log's first line. A log that is blank or not valid UTF-8 cannot be
// shown, so the exit status stands in for it.
Reason PngquantEngine::decodeErrorMessage(const std::vector<std::uint8_t>& stderrData, int fallbackStatus)
{
    std::string_view text(reinterpret_cast<const char*>(stderrData.data()), stderrData.size());
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr) || trimmedWhitespace(text).empty())
        return {pngquantExitStatus, {std::to_string(fallbackStatus)}};
    // The log names libpng's complaint and then says the image could not be decoded.
    if (auto reason = failure::reasonInLibraryMessage(text))
        return *reason;
    if (text.find(cannotDecode) != std::string_view::npos)
        return failure::couldNotRead;
    const std::string_view message = trimmedWhitespace(text);
    // The message was trimmed before the cut, so blank lines at the start do not yield an empty
    // reason; the second trim removes what is left at the end of the line, such as a carriage
    // return. "\nerror: x \r\nmore" gives "error: x".
    return Reason::verbatim("pngquantMessage", std::string(trimmedWhitespace(message.substr(0, message.find('\n')))));
}

// A source that cannot be opened also gives nothing here, so that the quantizing step reports the
// problem as a failure and not as lost frames.
std::optional<Reason> PngquantEngine::framesLostBy(const fs::path& sourceURL)
{
    const auto source = codec::ImageSource::open(sourceURL);
    if (!source || source->properties().frames.isSingle())
        return std::nullopt;
    return framesNotKeptReason(source->properties().frames, {FramesDroppedBy::Kind::pngQuantizer, {}});
}

// Writes nothing to the destination: the result comes back in memory. The source is checked before
// anything is reserved or started, so a refused file costs no child process.
QuantizedPNGDataOutcome PngquantEngine::quantizePNGData(const fs::path& sourceURL, const CompressionOptions& options,
                                                        std::stop_token stop, ImageData use) const
{
    if (stop.stop_requested())
        return QuantizedPNGDataOutcome::cancelled();
    if (auto reason = unquantizableSource(sourceURL))
        return QuantizedPNGDataOutcome::failure(std::move(*reason));
    // Has to come before childEnvironment is called, since threadShare expects this run to be in
    // the count.
    InFlightQuantization inFlight;
    auto executable = resolvePngquantPath();
    if (!executable)
        return QuantizedPNGDataOutcome::failure(binaryNotFound);

    auto reserved = ScratchFile::reserve("ostrel_pq_", ".png");
    if (auto* error = std::get_if<Reason>(&reserved))
        return QuantizedPNGDataOutcome::failure(std::move(*error));
    // Lives until the function returns, so outcomeOfFinishedRun can read the file before it is
    // removed. The failure and cancel returns below remove it as well.
    const TemporaryOutput output(std::get<ScratchFile>(std::move(reserved)));
    auto arguments = commandLineArguments(options, output.path(), absoluteOrUnchanged(sourceURL));
    ProcessRunResult run = runProcess(*executable, arguments, stop, childEnvironment(use));
    if (auto* launchFailure = std::get_if<ProcessLaunchFailure>(&run))
        return QuantizedPNGDataOutcome::failure(launchFailure->description);
    const auto& finished = std::get<ProcessOutput>(run);
    // A stop that arrives just as the child finishes also counts as cancelled, and the finished
    // output is dropped.
    if (finished.wasCancelled || stop.stop_requested())
        return QuantizedPNGDataOutcome::cancelled();
    return outcomeOfFinishedRun(finished, sourceURL, output.path(), options);
}

// Reads the dates before any work is done, then hands over to the overload that takes them, for
// callers that already have them.
CompressionResult PngquantEngine::compress(const fs::path& sourceURL, const CompressionOptions& options,
                                           std::stop_token stop, DestinationClaims* claims) const
{
    return compress(sourceURL, options, stop, claims, datesToKeep(sourceURL, options));
}

CompressionResult PngquantEngine::compress(const fs::path& sourceURL, const CompressionOptions& options,
                                           std::stop_token stop, DestinationClaims* claims,
                                           const std::optional<FileTimes>& sourceDates) const
{
    if (stop.stop_requested())
        return CompressionResult::cancelled();

    fs::path destination = options.resolveDestinationURL(sourceURL, ImageFormat::png, false);
    // Checked before pngquant runs, so no time is spent on a result that has nowhere to go. This
    // skip is returned directly and not offered to the lossless pass, which would write to the
    // same destination.
    if (auto reason = destinationCollision(destination, sourceURL, options, claims))
        return CompressionResult::skipped(*reason);

    std::int64_t originalSize = fileSizeOrZero(sourceURL);
    // Turns a skip into a lossless attempt on the source, not on the quantized bytes. The result
    // is the written file when that is smaller, else the skip. The captures are references, so the
    // lambda must not outlive this call.
    const auto insteadOfSkip = [&](CompressionResult skip) {
        return losslessInsteadOfSkip(std::move(skip), sourceURL, destination, options, claims, sourceDates);
    };
    // Comes before quantizing because the quantizer would drop frames. The lossless pass can still
    // make such a file smaller, as it deflates each frame of an animation again.
    if (auto framesLost = framesLostBy(sourceURL))
        return insteadOfSkip(CompressionResult::skipped(SkipKind::framesNotKept, std::move(*framesLost)));
    QuantizedPNGDataOutcome quantized = quantizePNGData(sourceURL, options, stop, imageDataUse(options));
    switch (quantized.kind) {
    case QuantizedPNGDataOutcome::Kind::skipped:
        return insteadOfSkip(CompressionResult::skipped(*quantized.skipKind));
    case QuantizedPNGDataOutcome::Kind::qualityThresholdFailed:
        return insteadOfSkip(CompressionResult::skipped(SkipKind::qualityBelowMinimum));
    // Failures and cancellations are returned as they are; only the skips above get the lossless
    // attempt.
    case QuantizedPNGDataOutcome::Kind::failure:
        return CompressionResult::failure(std::move(quantized.text));
    case QuantizedPNGDataOutcome::Kind::cancelled:
        return CompressionResult::cancelled();
    case QuantizedPNGDataOutcome::Kind::success:
        break;
    }

    // Re-packing comes before the size comparison, so the size judged is the one that would be
    // written. A 100,000-byte source quantized to 101,000 bytes and re-packed to 98,000 is kept,
    // not skipped.
    LosslessBytes result = repackedLossyPNG(std::move(quantized.bytes), options);
    auto compressedSize = static_cast<std::int64_t>(result.bytes.size());
    // An originalSize of 0 gives nothing to compare with, so the check is left out and the result
    // is written. A result of equal size counts as no saving.
    if (options.skipIfLarger && originalSize > 0 && compressedSize >= originalSize)
        return insteadOfSkip(CompressionResult::skipped(SkipKind::alreadyOptimal));
    // The mark for the lossless pass is set only when the write succeeded; a failed commit comes
    // back unchanged.
    return withLosslessPass(commitBatchOutput(destination, sourceURL, options, result.bytes, claims, sourceDates),
                            result.pass);
}

} // namespace ostrel
