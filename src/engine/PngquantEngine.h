#pragma once

#include "EngineResults.h"
#include "FileOps.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace ostrel {

class DestinationClaims;

struct QuantizedPNGDataOutcome {
    enum class Kind { success, skipped, qualityThresholdFailed, failure, cancelled };

    Kind kind = Kind::cancelled;
    std::vector<std::uint8_t> bytes; // success
    Reason text;                     // skipped: reason; qualityThresholdFailed: message; failure: error
    std::optional<SkipKind> skipKind; // skipped

    static QuantizedPNGDataOutcome success(std::vector<std::uint8_t> bytes) { return {Kind::success, std::move(bytes), {}, {}}; }
    static QuantizedPNGDataOutcome skipped(SkipKind reason)
    {
        return {Kind::skipped, {}, skipReason(reason), reason};
    }
    static QuantizedPNGDataOutcome qualityThresholdFailed(Reason message)
    {
        return {Kind::qualityThresholdFailed, {}, std::move(message), {}};
    }
    static QuantizedPNGDataOutcome failure(Reason error) { return {Kind::failure, {}, std::move(error), {}}; }
    static QuantizedPNGDataOutcome cancelled() { return {}; }
};

// Reduces PNGs to palette PNGs by running the pngquant program as a child process.
class PngquantEngine {
public:
    // Uses standardCandidates() and standardQuickDeflateLibrary(); the first use also removes the
    // scratch folders of ended processes.
    static PngquantEngine& shared();

    // candidates: where to look for the executable, in order of preference; quickDeflateLibrary: the
    // library that makes pngquant deflate quickly (see quantizePNGData), none to leave it as it is.
    explicit PngquantEngine(std::vector<std::filesystem::path> candidates,
                            std::optional<std::filesystem::path> quickDeflateLibrary = std::nullopt);

    // The "Resources" folder beside the executable's folder, then the usual installation folders.
    static std::vector<std::filesystem::path> standardCandidates();
    // lib/ostrel/libostrel-quick-deflate.so beside the executable's folder.
    static std::optional<std::filesystem::path> standardQuickDeflateLibrary();

    CompressionResult compress(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                               std::stop_token stop = {}, DestinationClaims* claims = nullptr) const;
    // The same with the source's dates (for keepDates) taken by the caller before anything read the file.
    CompressionResult compress(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                               std::stop_token stop, DestinationClaims* claims,
                               const std::optional<FileTimes>& sourceDates) const;
    // How the caller uses pngquant's image data: as written, or deflated again (the lossless pass), in
    // which case pngquant deflates at zlib's quickest level when the library for that is there. The
    // pixels are the same either way.
    enum class ImageData { final, deflatedAgain };
    // deflatedAgain when the options have the lossless pass re-pack pngquant's results.
    static ImageData imageDataUse(const CompressionOptions& options);
    // The source must be a regular file within the decoder's pixel limit (read from its header), or
    // no child is started.
    QuantizedPNGDataOutcome quantizePNGData(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                                            std::stop_token stop = {}, ImageData use = ImageData::final) const;

    // The version the found pngquant prints ("" when none runs), asked once: the first call runs the
    // program, later ones return its answer, also on copies of this engine. Waits for the program, so
    // never call it on the GUI thread; a call stopped before the answer leaves the question open.
    std::string version(std::stop_token stop = {}) const;
    // The first word `executable --version` prints, or "" when it cannot be run or fails.
    static std::string versionOf(const std::filesystem::path& executable, std::stop_token stop = {});

    // The first candidate that is a regular file executable by us; checked anew on every call.
    std::optional<std::filesystem::path> resolvePngquantPath() const;
    static std::vector<std::string> commandLineArguments(const CompressionOptions& options,
                                                         const std::filesystem::path& outputPath,
                                                         const std::filesystem::path& sourcePath);
    // One line for a failed run: the cause its log names, the general read failure when it could not
    // decode the image, else the log's first line ("Error code N" when it wrote nothing readable).
    static Reason decodeErrorMessage(const std::vector<std::uint8_t>& stderrData, int fallbackStatus);
    // The skip reason for a source of which pngquant would keep only part: an animated PNG, whose
    // first frame alone it reads. Such a file is left to the lossless pass, which keeps every frame.
    static std::optional<Reason> framesLostBy(const std::filesystem::path& sourceURL);

private:
    struct VersionAnswer {
        std::mutex mutex;
        std::optional<std::string> version;
    };

    std::vector<std::string> childEnvironment(ImageData use) const;

    std::vector<std::filesystem::path> candidates_;
    std::optional<std::filesystem::path> quickDeflateLibrary_;
    std::shared_ptr<VersionAnswer> versionAnswer_ = std::make_shared<VersionAnswer>();
};

} // namespace ostrel
