#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ostrel {

// What kind of image a file is, decided by its extension alone, and what we know about each kind.
class ImageFormat {
public:
    enum Value : std::uint8_t { png, jpeg, heic, avif, tiff, webp, bmp, jxl, unsupported };

    constexpr ImageFormat(Value value = unsupported) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<ImageFormat, 9>& allCases();
    static std::optional<ImageFormat> fromRawValue(std::string_view raw);

    // Lower-cased extension mapping; file contents are never inspected.
    static ImageFormat from(const std::filesystem::path& url);

    // The ten lower-case extensions a folder scan admits.
    static const std::unordered_set<std::string>& supportedInputExtensions();
    // Name filters for the file chooser, in the order the chooser lists the types.
    static const std::vector<std::string>& openPanelContentTypes();

    std::string_view rawValue() const;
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
class OutputFormatMode {
public:
    enum Value : std::uint8_t { keepOriginal, jpeg, png, heic, avif, webp, jxl };

    constexpr OutputFormatMode(Value value = keepOriginal) : value_(value) {}
    constexpr operator Value() const { return value_; }

    static const std::array<OutputFormatMode, 7>& allCases();
    // The cases that can be written given the writable MIME types: keepOriginal, jpeg and png
    // always, heic, avif, webp and jxl when listed. (What this machine can write: engine/AvailableOutputFormats.h.)
    static std::vector<OutputFormatMode> availableCasesFor(const std::unordered_set<std::string>& writableTypes);
    static std::optional<OutputFormatMode> fromRawValue(std::string_view raw);

    std::string_view rawValue() const;
    std::optional<ImageFormat> targetImageFormat() const;

private:
    Value value_;
};

} // namespace ostrel
