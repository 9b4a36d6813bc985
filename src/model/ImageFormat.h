#pragma once

#include "PickerEnum.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ostrel {

// The cases of the two enumerations below, listed once for the model and the views (see PickerEnum.h).
#define OSTREL_IMAGE_FORMAT_CASES(X)                                                                           \
    X(png, Png) X(jpeg, Jpeg) X(heic, Heic) X(avif, Avif) X(tiff, Tiff) X(webp, Webp) X(bmp, Bmp) X(jxl, Jxl)  \
    X(unsupported, Unsupported)
#define OSTREL_OUTPUT_FORMAT_CASES(X)                                                                          \
    X(keepOriginal, KeepOriginal) X(jpeg, Jpeg) X(png, Png) X(heic, Heic) X(avif, Avif) X(webp, Webp) X(jxl, Jxl)

// What kind of image a file is, decided by its extension alone, and what we know about each kind.
class ImageFormat {
public:
    enum Value : std::uint8_t { OSTREL_IMAGE_FORMAT_CASES(OSTREL_MODEL_CASE) };

    constexpr ImageFormat(Value value = unsupported) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<ImageFormat, 9>& allCases();
    // By id: "png", "jpeg", … "unsupported".
    static std::optional<ImageFormat> fromId(std::string_view id);

    // Lower-cased extension mapping; file contents are never inspected.
    static ImageFormat from(const std::filesystem::path& url);

    // The ten lower-case extensions a folder scan admits.
    static const std::unordered_set<std::string>& supportedInputExtensions();
    // Name filters for the file chooser, in the order the chooser lists the types.
    static const std::vector<std::string>& openPanelContentTypes();

    std::string_view id() const;
    std::string_view displayBadge() const;
    // Named colour of the badge, resolved by the interface toolkit ("teal", "orange", … "secondary").
    std::string_view badgeColor() const;
    std::string_view preferredExtension() const;
    // The MIME type handed to the encoder; absent for unsupported.
    std::optional<std::string_view> utTypeIdentifier() const;
    bool supportsLossyQuality() const;
    // Whether a source of this format is written back in it under Keep Original: PNG, JPEG, HEIC, AVIF
    // and TIFF always, WebP when this machine can write it; BMP and the rest are converted.
    bool canEncodeNativelyInSameFormat(bool machineWritesWebP) const;

private:
    Value value_;
};

// The user's choice of output format.
class OutputFormatMode : public PickerEnum<OutputFormatMode> {
public:
    enum Value : std::uint8_t { OSTREL_OUTPUT_FORMAT_CASES(OSTREL_MODEL_CASE) };
    static constexpr const char* labelContext = "OutputFormat";

    constexpr OutputFormatMode(Value value = keepOriginal) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static std::span<const EnumCase<Value>> cases();
    // The cases that can be written given the writable MIME types: keepOriginal, jpeg and png
    // always, heic, avif, webp and jxl when listed. (What this machine can write: engine/AvailableOutputFormats.h.)
    static std::vector<OutputFormatMode> availableCasesFor(const std::unordered_set<std::string>& writableTypes);
    std::optional<ImageFormat> targetImageFormat() const;

private:
    Value value_;
};

} // namespace ostrel
