#pragma once

#include "CompressionOptions.h"
#include "ImageFormat.h"
#include "ItemStatus.h"
#include "Uuid.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// What the lossless pass did for a file.
enum class LosslessPass : std::uint8_t {
    notRun,        // off, not for this format, or no gain
    reduced,       // the lossy result was made smaller still
    madeTheSaving, // the lossy path had nothing smaller to offer; the pass alone made the result
    failed,        // the pass failed; the lossy result or the original was kept
};

// Short note for the row ("" when there is nothing to say), and the full sentence for its help text;
// English, translated in the "LosslessPass" context.
std::string_view losslessPassNote(LosslessPass pass);
std::string_view losslessPassDescription(LosslessPass pass);
// The value in machine-readable reports; "" for notRun.
std::string_view losslessPassName(LosslessPass pass);

// A byte count as the application shows it: rounded in decimal units, or a plain count below 1 KB.
struct ShownBytes {
    bool negative = false;
    std::uint64_t count = 0; // the bytes themselves when unit is empty
    double value = 0;        // in the unit, rounded to fractionDigits
    int fractionDigits = 0;
    std::string_view unit;   // "KB", "MB", …; empty for a plain count
};
ShownBytes shownBytes(std::int64_t bytes);

// One queued file with its sizes and result.
struct CompressionItem {
    Uuid id;
    std::filesystem::path url;
    std::string fileName;
    ImageFormat sourceFormat;
    std::int64_t originalSize = 0;
    std::optional<std::int64_t> compressedSize;
    std::optional<std::filesystem::path> destinationURL;
    ItemStatus status = ItemStatus::ready();
    std::optional<Reason> errorMessage;
    // Where the file lies below the folder it was found in by a scan; empty for a file given by itself.
    std::filesystem::path relativeFolder;
    // The result's size in pixels when it was scaled down.
    std::optional<PixelSize> resizedDimensions;
    LosslessPass losslessPass = LosslessPass::notRun;
    // The settings of the run that gave this file its last result; none before its first result.
    std::shared_ptr<const CompressionOptions> madeWith;
    // What a completed result leaves out of its original (empty for nothing), e.g. a layer its format cannot hold.
    Reason resultNote;

    // A fresh ready item; reads the file size (0 when it cannot be read). Never fails.
    explicit CompressionItem(std::filesystem::path url);

    std::int64_t savingsBytes() const;
    double savingsPercentage() const;
    std::string formattedOriginalSize() const;
    std::string formattedCompressedSize() const;
    std::string formattedSavings() const;
    // The saving the row shows, in percent: none without a result, 0 when not worth a figure.
    std::optional<double> shownSavingsPercentage() const;
    // "2048 × 1536" for a scaled-down result; empty otherwise.
    std::string formattedResizedDimensions() const;

    // The one byte-size text of the application: decimal units with the unit ("12 KB", "3.4 MB").
    static std::string formatBytes(std::int64_t bytes);

    friend bool operator==(const CompressionItem&, const CompressionItem&) = default;
};

// Size of the file at a path, or 0 when it cannot be read.
std::int64_t fileSizeOrZero(const std::filesystem::path& path);

// Absolute path with "." and ".." resolved and repeated separators collapsed; symlinks not followed.
std::filesystem::path standardizedPath(const std::filesystem::path& path);

} // namespace ostrel
