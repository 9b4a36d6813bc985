#pragma once

#include "EngineResults.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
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
    std::string text;                // skipped: reason; qualityThresholdFailed: message; failure: error

    static QuantizedPNGDataOutcome success(std::vector<std::uint8_t> bytes) { return {Kind::success, std::move(bytes), {}}; }
    static QuantizedPNGDataOutcome skipped(std::string reason) { return {Kind::skipped, {}, std::move(reason)}; }
    static QuantizedPNGDataOutcome qualityThresholdFailed(std::string message)
    {
        return {Kind::qualityThresholdFailed, {}, std::move(message)};
    }
    static QuantizedPNGDataOutcome failure(std::string error) { return {Kind::failure, {}, std::move(error)}; }
    static QuantizedPNGDataOutcome cancelled() { return {}; }
};

// Reduces PNGs to palette PNGs by running the pngquant program as a child process.
class PngquantEngine {
public:
    // Uses standardCandidates(); the first use also removes the scratch folders of ended processes.
    static PngquantEngine& shared();

    // candidates: where to look for the executable, in order of preference.
    explicit PngquantEngine(std::vector<std::filesystem::path> candidates);

    // The "Resources" folder beside the executable's folder, then the usual installation folders.
    static std::vector<std::filesystem::path> standardCandidates();

    CompressionResult compress(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                               std::stop_token stop = {}, DestinationClaims* claims = nullptr) const;
    // The source must be a regular file within the decoder's pixel limit (read from its header), or
    // no child is started.
    QuantizedPNGDataOutcome quantizePNGData(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                                            std::stop_token stop = {}) const;

    // The first candidate that is a regular file executable by us; checked anew on every call.
    std::optional<std::filesystem::path> resolvePngquantPath() const;
    static std::vector<std::string> commandLineArguments(const CompressionOptions& options,
                                                         const std::filesystem::path& outputPath,
                                                         const std::filesystem::path& sourcePath);
    static std::string decodeErrorMessage(const std::vector<std::uint8_t>& stderrData, int fallbackStatus);

private:
    std::vector<std::filesystem::path> candidates_;
};

} // namespace ostrel
