#pragma once

#include "ImageFormat.h"
#include "Reason.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// How hard the HEIC, AVIF and JPEG XL encoders work: fewer bytes at the same quality cost CPU time.
class EncoderSpeed {
public:
    enum Value : std::uint8_t { faster, balanced, smaller };

    constexpr EncoderSpeed(Value value = balanced) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<EncoderSpeed, 3>& allCases();
    static std::optional<EncoderSpeed> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }

private:
    Value value_;
};

class CompressionPreset {
public:
    enum Value : std::uint8_t { balanced, highQuality, maxCompression, custom };

    constexpr CompressionPreset(Value value = balanced) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<CompressionPreset, 4>& allCases();
    static std::optional<CompressionPreset> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;
    std::string_view description() const;

private:
    Value value_;
};

class OutputMode {
public:
    enum Value : std::uint8_t { overwrite, custom };

    constexpr OutputMode(Value value = custom) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<OutputMode, 2>& allCases();
    static std::optional<OutputMode> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

class DestinationFolderMode {
public:
    enum Value : std::uint8_t { sameFolder, customFolder };

    constexpr DestinationFolderMode(Value value = sameFolder) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<DestinationFolderMode, 2>& allCases();
    static std::optional<DestinationFolderMode> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

class FilenameMode {
public:
    enum Value : std::uint8_t { original, suffix, prefix };

    constexpr FilenameMode(Value value = suffix) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<FilenameMode, 3>& allCases();
    static std::optional<FilenameMode> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

class ResizeMode {
public:
    enum Value : std::uint8_t { off, longEdge, fitInside, percent };

    constexpr ResizeMode(Value value = off) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<ResizeMode, 4>& allCases();
    static std::optional<ResizeMode> fromRawValue(std::string_view raw);
    std::string_view rawValue() const;

private:
    Value value_;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Everything a batch run applies to every file. Fields colors … skipIfLarger are governed by the
// preset; the output fields after them never are.
class CompressionOptions {
public:
    // The preset: assigning it, even the same value again, applies its parameter set.
    CompressionPreset preset() const { return preset_; }
    void setPreset(CompressionPreset preset);
    void applyPreset(CompressionPreset preset);

    // A user edit of a preset-governed parameter: switch to custom first, so no preset overwrites it.
    template <class T>
    void editParameter(T CompressionOptions::*field, T value)
    {
        setPreset(CompressionPreset::custom);
        this->*field = std::move(value);
    }
    // The same, keeping minQuality <= maxQuality the way the settings editors do: a bound moved past
    // the other one stops at it, and the other one stays where it is.
    void editMinQuality(int value);
    void editMaxQuality(int value);

    int colors = 256;
    int speed = 4;
    bool useQualityRange = true;
    int minQuality = 65;
    int maxQuality = 80;
    bool dithering = true;
    int lossyQuality = 78;
    bool progressiveJPEG = true;
    bool optimizeColorForSharing = true;
    bool stripMetadata = true;
    bool skipIfLarger = true;

    OutputFormatMode outputFormat = OutputFormatMode::keepOriginal;
    OutputMode outputMode = OutputMode::custom;
    DestinationFolderMode folderMode = DestinationFolderMode::sameFolder;
    std::string customFolderPath;
    FilenameMode filenameMode = FilenameMode::suffix;
    std::string fileSuffix = "-min";
    std::string filePrefix = "opt_";
    bool overwriteDestination = true;
    // PNG and JPEG files re-packed without loss after (or in place of) the lossy path.
    bool losslessOptimisation = true;
    // With stripMetadata: the ICC profile stays while EXIF, GPS, XMP and IPTC go.
    bool keepColorProfile = true;
    // A JPEG result of an HDR photo keeps its gain map (also when metadata is stripped).
    bool keepGainMap = true;
    EncoderSpeed encoderSpeed = EncoderSpeed::balanced;
    // Not a choice but a fact of this machine, set by the front ends from what the codec can write:
    // under Keep Original a WebP then stays WebP.
    bool machineWritesWebP = false;

    // Resizing never enlarges. fitInside: an empty bound leaves that side free.
    ResizeMode resizeMode = ResizeMode::off;
    int resizeLongEdge = 2048;
    std::optional<int> resizeMaxWidth;
    std::optional<int> resizeMaxHeight;
    int resizePercent = 50;
    // Results take the original's modification and access times.
    bool keepDates = false;
    // With a custom output folder: a file found by scanning a folder goes to the same place below it.
    bool keepFolderTree = false;
    // In overwrite mode: the original goes to the Trash before the result takes its place.
    bool trashOriginals = false;

    // The size an upright image of `upright` pixels is encoded at; unchanged when nothing shrinks it.
    PixelSize resizedDimensions(PixelSize upright) const;
    bool placesUnderScannedFolders() const;
    bool movesOriginalsToTrash() const { return trashOriginals && outputMode == OutputMode::overwrite; }
    // These options for a file found in `relativeFolder` below a scanned folder: with the folder tree
    // kept, its output goes to the same folder below the custom output folder.
    CompressionOptions forFileFoundIn(const std::filesystem::path& relativeFolder) const;

    ImageFormat effectiveOutputFormat(const std::filesystem::path& sourceURL, bool hasAlpha) const;
    std::string resolvedExtension(const std::filesystem::path& sourceURL, std::optional<ImageFormat> targetFormat,
                                  bool hasAlpha) const;
    std::string resolvedFilename(const std::filesystem::path& sourceURL, std::optional<ImageFormat> targetFormat,
                                 bool hasAlpha) const;
    std::filesystem::path resolveDestinationURL(const std::filesystem::path& sourceURL,
                                                std::optional<ImageFormat> targetFormat, bool hasAlpha) const;
    std::string outputPreviewName(std::string_view fileName = "photo.jpg") const;

    // Absent when the options can run; otherwise the message the user must act on.
    std::optional<Reason> validationError() const;
    // The part of validationError() that is about the resize numbers.
    std::optional<Reason> resizeValidationError() const;

    friend bool operator==(const CompressionOptions&, const CompressionOptions&) = default;

private:

    CompressionPreset preset_ = CompressionPreset::balanced;
};

} // namespace ostrel
