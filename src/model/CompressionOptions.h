#pragma once

#include "ImageFormat.h"
#include "PickerEnum.h"
#include "Reason.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// The picker enumerations' cases, listed once for the model and the views (see PickerEnum.h).
#define OSTREL_ENCODER_SPEED_CASES(X) X(faster, EncodeFaster) X(balanced, EncodeBalanced) X(smaller, EncodeSmaller)
#define OSTREL_COMPRESSION_PRESET_CASES(X)                                                                      \
    X(balanced, Balanced) X(highQuality, HighQuality) X(maxCompression, MaxCompression) X(custom, Custom)
#define OSTREL_OUTPUT_MODE_CASES(X) X(overwrite, OverwriteOriginal) X(custom, CustomOutput)
#define OSTREL_FOLDER_MODE_CASES(X) X(sameFolder, SameFolder) X(customFolder, SpecificFolder)
#define OSTREL_FILENAME_MODE_CASES(X) X(original, OriginalName) X(suffix, AddSuffix) X(prefix, AddPrefix)
#define OSTREL_RESIZE_MODE_CASES(X) X(off, Off) X(longEdge, LongEdge) X(fitInside, FitInside) X(percent, Percent)

// How hard the HEIC, AVIF and JPEG XL encoders work: fewer bytes at the same quality cost CPU time.
class EncoderSpeed : public PickerEnum<EncoderSpeed> {
public:
    enum Value : std::uint8_t { OSTREL_ENCODER_SPEED_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "EncoderSpeed";

    constexpr EncoderSpeed(Value value = balanced) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

class CompressionPreset : public PickerEnum<CompressionPreset> {
public:
    enum Value : std::uint8_t { OSTREL_COMPRESSION_PRESET_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "CompressionPreset";

    constexpr CompressionPreset(Value value = balanced) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();
    // What the preset sets, in words; translated with labelContext like the label.
    const char* description() const;

private:
    Value value_;
};

class OutputMode : public PickerEnum<OutputMode> {
public:
    enum Value : std::uint8_t { OSTREL_OUTPUT_MODE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "OutputMode";

    constexpr OutputMode(Value value = custom) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

class DestinationFolderMode : public PickerEnum<DestinationFolderMode> {
public:
    enum Value : std::uint8_t { OSTREL_FOLDER_MODE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "DestinationFolderMode";

    constexpr DestinationFolderMode(Value value = sameFolder) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

class FilenameMode : public PickerEnum<FilenameMode> {
public:
    enum Value : std::uint8_t { OSTREL_FILENAME_MODE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "FilenameMode";

    constexpr FilenameMode(Value value = suffix) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

private:
    Value value_;
};

class ResizeMode : public PickerEnum<ResizeMode> {
public:
    enum Value : std::uint8_t { OSTREL_RESIZE_MODE_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "ResizeMode";

    constexpr ResizeMode(Value value = off) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static std::span<const EnumCase<Value>> cases();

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
