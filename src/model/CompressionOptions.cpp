#include "CompressionOptions.h"
#include "ParameterRanges.h"

#include "RawValueEnum.h"
#include "Text.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr RawValueEntry<CompressionPreset::Value> presetRawValues[] = {
    {CompressionPreset::balanced, "Balanced (Recommended)"},
    {CompressionPreset::highQuality, "High Quality"},
    {CompressionPreset::maxCompression, "Max Compression"},
    {CompressionPreset::custom, "Custom Settings"},
};

constexpr RawValueEntry<CompressionPreset::Value> presetDescriptions[] = {
    {CompressionPreset::balanced, "JPEG/HEIC 78% \u2022 PNG 256 colors (65\u201380)"},
    {CompressionPreset::highQuality, "JPEG/HEIC 90% \u2022 PNG 256 colors (80\u201398)"},
    {CompressionPreset::maxCompression, "JPEG/HEIC 58% \u2022 PNG 128 colors (no quality limit)"},
    {CompressionPreset::custom, "Custom parameters for lossy & PNG engines"},
};

constexpr RawValueEntry<EncoderSpeed::Value> encoderSpeedRawValues[] = {
    {EncoderSpeed::faster, "Faster"},
    {EncoderSpeed::balanced, "Balanced"},
    {EncoderSpeed::smaller, "Smaller"},
};

constexpr RawValueEntry<OutputMode::Value> outputModeRawValues[] = {
    {OutputMode::overwrite, "Overwrite Original"},
    {OutputMode::custom, "Custom Output"},
};

constexpr RawValueEntry<DestinationFolderMode::Value> folderModeRawValues[] = {
    {DestinationFolderMode::sameFolder, "Same folder as original"},
    {DestinationFolderMode::customFolder, "Specific folder..."},
};

constexpr RawValueEntry<FilenameMode::Value> filenameModeRawValues[] = {
    {FilenameMode::original, "Original filename"},
    {FilenameMode::suffix, "Add suffix"},
    {FilenameMode::prefix, "Add prefix"},
};

constexpr RawValueEntry<ResizeMode::Value> resizeModeRawValues[] = {
    {ResizeMode::off, "Off"},
    {ResizeMode::longEdge, "Long edge"},
    {ResizeMode::fitInside, "Fit inside"},
    {ResizeMode::percent, "Percent"},
};

template <class Wrapper, std::size_t N>
std::optional<Wrapper> wrapperForRawValue(const RawValueEntry<typename Wrapper::Value> (&table)[N], std::string_view raw)
{
    auto value = valueForRawValueIn<typename Wrapper::Value>(table, raw);
    return value ? std::optional<Wrapper>(*value) : std::nullopt;
}

// The eleven preset-governed parameters, in one place so presets and the editing rule agree.
struct PresetParameters {
    int colors;
    int speed;
    bool useQualityRange;
    int minQuality;
    int maxQuality;
    bool dithering;
    int lossyQuality;
    bool progressiveJPEG;
    bool optimizeColorForSharing;
    bool stripMetadata;
    bool skipIfLarger;
};

std::optional<PresetParameters> parametersOf(CompressionPreset preset)
{
    switch (preset) {
    case CompressionPreset::balanced:
        return PresetParameters{256, 4, true, 65, 80, true, 78, true, true, true, true};
    case CompressionPreset::highQuality:
        return PresetParameters{256, 2, true, 80, 98, true, 90, true, true, false, true};
    case CompressionPreset::maxCompression:
        return PresetParameters{128, 4, false, 40, 70, true, 58, true, true, true, true};
    case CompressionPreset::custom:
        return std::nullopt;
    }
    return std::nullopt;
}

// A suffix or prefix may not name another folder: separators become dashes.
std::string affixOrFallback(std::string affix, std::string_view fallback)
{
    std::replace(affix.begin(), affix.end(), '/', '-');
    std::replace(affix.begin(), affix.end(), ':', '-');
    if (trimmedWhitespace(affix).empty())
        return std::string(fallback);
    return affix;
}

} // namespace

const std::array<CompressionPreset, 4>& CompressionPreset::allCases()
{
    static const std::array<CompressionPreset, 4> cases{balanced, highQuality, maxCompression, custom};
    return cases;
}
std::optional<CompressionPreset> CompressionPreset::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<CompressionPreset>(presetRawValues, raw);
}
std::string_view CompressionPreset::rawValue() const { return rawValueIn<Value>(presetRawValues, value_); }
std::string_view CompressionPreset::description() const { return rawValueIn<Value>(presetDescriptions, value_); }

const std::array<EncoderSpeed, 3>& EncoderSpeed::allCases()
{
    static const std::array<EncoderSpeed, 3> cases{faster, balanced, smaller};
    return cases;
}
std::optional<EncoderSpeed> EncoderSpeed::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<EncoderSpeed>(encoderSpeedRawValues, raw);
}
std::string_view EncoderSpeed::rawValue() const { return rawValueIn<Value>(encoderSpeedRawValues, value_); }

const std::array<OutputMode, 2>& OutputMode::allCases()
{
    static const std::array<OutputMode, 2> cases{overwrite, custom};
    return cases;
}
std::optional<OutputMode> OutputMode::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<OutputMode>(outputModeRawValues, raw);
}
std::string_view OutputMode::rawValue() const { return rawValueIn<Value>(outputModeRawValues, value_); }

const std::array<DestinationFolderMode, 2>& DestinationFolderMode::allCases()
{
    static const std::array<DestinationFolderMode, 2> cases{sameFolder, customFolder};
    return cases;
}
std::optional<DestinationFolderMode> DestinationFolderMode::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<DestinationFolderMode>(folderModeRawValues, raw);
}
std::string_view DestinationFolderMode::rawValue() const { return rawValueIn<Value>(folderModeRawValues, value_); }

const std::array<FilenameMode, 3>& FilenameMode::allCases()
{
    static const std::array<FilenameMode, 3> cases{original, suffix, prefix};
    return cases;
}
std::optional<FilenameMode> FilenameMode::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<FilenameMode>(filenameModeRawValues, raw);
}
std::string_view FilenameMode::rawValue() const { return rawValueIn<Value>(filenameModeRawValues, value_); }

const std::array<ResizeMode, 4>& ResizeMode::allCases()
{
    static const std::array<ResizeMode, 4> cases{off, longEdge, fitInside, percent};
    return cases;
}
std::optional<ResizeMode> ResizeMode::fromRawValue(std::string_view raw)
{
    return wrapperForRawValue<ResizeMode>(resizeModeRawValues, raw);
}
std::string_view ResizeMode::rawValue() const { return rawValueIn<Value>(resizeModeRawValues, value_); }

void CompressionOptions::setPreset(CompressionPreset preset)
{
    preset_ = preset;
    applyPreset(preset);
}

void CompressionOptions::applyPreset(CompressionPreset preset)
{
    const auto parameters = parametersOf(preset);
    if (!parameters)
        return;
    colors = parameters->colors;
    speed = parameters->speed;
    useQualityRange = parameters->useQualityRange;
    minQuality = parameters->minQuality;
    maxQuality = parameters->maxQuality;
    dithering = parameters->dithering;
    lossyQuality = parameters->lossyQuality;
    progressiveJPEG = parameters->progressiveJPEG;
    optimizeColorForSharing = parameters->optimizeColorForSharing;
    stripMetadata = parameters->stripMetadata;
    skipIfLarger = parameters->skipIfLarger;
}

void CompressionOptions::editMinQuality(int value)
{
    editParameter(&CompressionOptions::minQuality, std::min(value, maxQuality));
}

void CompressionOptions::editMaxQuality(int value)
{
    editParameter(&CompressionOptions::maxQuality, std::max(value, minQuality));
}

ImageFormat CompressionOptions::effectiveOutputFormat(const std::filesystem::path& sourceURL, bool hasAlpha) const
{
    if (auto target = outputFormat.targetImageFormat())
        return *target;
    const ImageFormat source = ImageFormat::from(sourceURL);
    if (source.canEncodeNativelyInSameFormat(machineWritesWebP))
        return source;
    return hasAlpha ? ImageFormat::png : ImageFormat::jpeg;
}

std::string CompressionOptions::resolvedExtension(const std::filesystem::path& sourceURL,
                                                  std::optional<ImageFormat> targetFormat, bool hasAlpha) const
{
    const ImageFormat source = ImageFormat::from(sourceURL);
    const ImageFormat resolved = targetFormat ? *targetFormat : effectiveOutputFormat(sourceURL, hasAlpha);
    const std::string sourceExtension = pathExtension(sourceURL);
    if (outputFormat == OutputFormatMode::keepOriginal && resolved == source && source.canEncodeNativelyInSameFormat(machineWritesWebP)
        && !sourceExtension.empty())
        return sourceExtension;
    return std::string(resolved.preferredExtension());
}

std::string CompressionOptions::resolvedFilename(const std::filesystem::path& sourceURL,
                                                 std::optional<ImageFormat> targetFormat, bool hasAlpha) const
{
    const std::string base = sourceURL.filename().stem().string();
    const std::string extension = resolvedExtension(sourceURL, targetFormat, hasAlpha);
    if (outputMode == OutputMode::overwrite || filenameMode == FilenameMode::original)
        return base + "." + extension;
    if (filenameMode == FilenameMode::suffix)
        return base + affixOrFallback(fileSuffix, "-min") + "." + extension;
    return affixOrFallback(filePrefix, "opt_") + base + "." + extension;
}

std::filesystem::path CompressionOptions::resolveDestinationURL(const std::filesystem::path& sourceURL,
                                                               std::optional<ImageFormat> targetFormat,
                                                               bool hasAlpha) const
{
    const std::string name = resolvedFilename(sourceURL, targetFormat, hasAlpha);
    const std::string_view customFolder = trimmedWhitespace(customFolderPath);
    if (outputMode == OutputMode::custom && folderMode == DestinationFolderMode::customFolder && !customFolder.empty())
        return std::filesystem::path(customFolder) / name;
    return sourceURL.parent_path() / name;
}

std::string CompressionOptions::outputPreviewName(std::string_view fileName) const
{
    return resolvedFilename(std::filesystem::path("/") / fileName, std::nullopt, false);
}

namespace {

double scaleToFit(int limit, int length)
{
    return static_cast<double>(limit) / length;
}

constexpr ReasonText longEdgeOutOfRange{
    "longEdgeOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the long edge must be a whole number of pixels from 1 to 65,535.")};
constexpr ReasonText maxWidthOutOfRange{
    "maxWidthOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the largest width must be a whole number of pixels from 1 to 65,535.")};
constexpr ReasonText maxHeightOutOfRange{
    "maxHeightOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the largest height must be a whole number of pixels from 1 to 65,535.")};

} // namespace

PixelSize CompressionOptions::resizedDimensions(PixelSize upright) const
{
    if (upright.width < 1 || upright.height < 1)
        return upright;
    double scale = 1.0;
    switch (resizeMode) {
    case ResizeMode::off:
        return upright;
    case ResizeMode::longEdge:
        scale = scaleToFit(resizeLongEdge, std::max(upright.width, upright.height));
        break;
    case ResizeMode::fitInside:
        if (resizeMaxWidth)
            scale = std::min(scale, scaleToFit(*resizeMaxWidth, upright.width));
        if (resizeMaxHeight)
            scale = std::min(scale, scaleToFit(*resizeMaxHeight, upright.height));
        break;
    case ResizeMode::percent:
        scale = resizePercent / 100.0;
        break;
    }
    if (scale >= 1.0 || scale <= 0.0)
        return upright;
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {scaled(upright.width), scaled(upright.height)};
}

bool CompressionOptions::placesUnderScannedFolders() const
{
    return keepFolderTree && outputMode == OutputMode::custom && folderMode == DestinationFolderMode::customFolder
           && !trimmedWhitespace(customFolderPath).empty();
}

CompressionOptions CompressionOptions::forFileFoundIn(const std::filesystem::path& relativeFolder) const
{
    CompressionOptions options = *this;
    if (placesUnderScannedFolders() && !relativeFolder.empty())
        options.customFolderPath = (std::filesystem::path(trimmedWhitespace(customFolderPath)) / relativeFolder).string();
    return options;
}

std::optional<Reason> CompressionOptions::resizeValidationError() const
{
    switch (resizeMode) {
    case ResizeMode::off:
        return std::nullopt;
    case ResizeMode::longEdge:
        if (!parameterRanges::resizeDimension.contains(resizeLongEdge))
            return longEdgeOutOfRange;
        return std::nullopt;
    case ResizeMode::fitInside:
        if (!resizeMaxWidth && !resizeMaxHeight)
            return ReasonText{"noResizeBox",
                              OSTREL_TRANSLATE_NOOP("Reason", "Resize: give a largest width, a largest height or both.")};
        if (resizeMaxWidth && !parameterRanges::resizeDimension.contains(*resizeMaxWidth))
            return maxWidthOutOfRange;
        if (resizeMaxHeight && !parameterRanges::resizeDimension.contains(*resizeMaxHeight))
            return maxHeightOutOfRange;
        return std::nullopt;
    case ResizeMode::percent:
        if (!parameterRanges::resizePercent.contains(resizePercent))
            return ReasonText{"scaleOutOfRange", OSTREL_TRANSLATE_NOOP(
                                                     "Reason", "Resize: the scale must be a whole percentage from 1 to 100.")};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Reason> CompressionOptions::validationError() const
{
    if (auto error = resizeValidationError())
        return error;
    if (outputMode == OutputMode::overwrite)
        return std::nullopt;
    if (folderMode == DestinationFolderMode::customFolder) {
        const std::string_view folder = trimmedWhitespace(customFolderPath);
        if (folder.empty())
            return ReasonText{"noOutputFolder",
                              OSTREL_TRANSLATE_NOOP("Reason", "Please choose a custom output folder or switch the "
                                                              "destination to 'Same as Original'.")};
        std::error_code error;
        if (!std::filesystem::is_directory(std::filesystem::path(folder), error))
            return ReasonText{"outputFolderMissing",
                              OSTREL_TRANSLATE_NOOP("Reason", "The selected custom output folder does not exist or is "
                                                              "not a folder.")};
        return std::nullopt;
    }
    if (filenameMode == FilenameMode::original && outputFormat == OutputFormatMode::keepOriginal && !overwriteDestination)
        return ReasonText{"sameNameNeedsOverwrite",
                          OSTREL_TRANSLATE_NOOP("Reason", "Saving to the original folder with the original filename "
                                                          "requires 'Overwrite existing files' or a suffix/prefix.")};
    return std::nullopt;
}

} // namespace ostrel
