#pragma once

#include "EngineResults.h"
#include "PngquantEngine.h"
#include "model/CompressionOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>

namespace ostrel {

class DestinationClaims;

// Turns one source image into one compressed output: a written file for the batch, or bytes in
// memory shown as an image for the preview. Holds no per-call state; calls may run concurrently.
// Every call is synchronous on its caller's thread and checks the stop token at fixed checkpoints.
class ImageCompressionEngine {
public:
    static ImageCompressionEngine& shared();
    // PNG work is handed to the given pngquant engine, which must outlive this one.
    explicit ImageCompressionEngine(const PngquantEngine& quantizer = PngquantEngine::shared());

    // claims: the destinations of the batch run this file belongs to, if any (see DestinationClaims).
    CompressionResult compress(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                               std::stop_token stop = {}, DestinationClaims* claims = nullptr) const;
    PreviewOutcome generatePreview(const std::filesystem::path& sourceURL, const CompressionOptions& options,
                                   std::stop_token stop = {}) const;

    // An upright 8-bit RGBA sRGB image for the screen; nothing when the input is not an image.
    std::optional<RgbaImage> displayImage(const std::filesystem::path& fileURL) const;
    std::optional<RgbaImage> displayImage(std::span<const std::uint8_t> bytes) const;

    // Frees the per-thread state of the codec library; call it on a worker thread before it ends.
    static void releaseThreadResources();

private:
    const PngquantEngine* quantizer_;
};

} // namespace ostrel
