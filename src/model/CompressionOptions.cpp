/*
 * Holds the choices for a compression run and derives from them each file's output format, name,
 * folder and pixel size. Presets write a fixed parameter set into the public fields, while single
 * edits switch to the custom preset first. A destination is built in steps: the format decides the
 * extension, the extension completes the filename, and the filename joins the chosen folder. The
 * derivations do not check the settings themselves, so validationError is the place where unusable
 * combinations are reported, and it should be asked before a run.
 */
#include "CompressionOptions.h"
#include "ParameterRanges.h"

#include "Text.h"
#include "Translatable.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Each table below needs one row for every case of its enumeration, so a case added to a list in
// the header needs a row here too. The labels are English and only marked for translation.
constexpr EnumCase<CompressionPreset::Value> presetCases[] = {
    {CompressionPreset::balanced, "balanced", OSTREL_TRANSLATE_NOOP("CompressionPreset", "Balanced (Recommended)")},
    {CompressionPreset::highQuality, "high-quality", OSTREL_TRANSLATE_NOOP("CompressionPreset", "High Quality")},
    {CompressionPreset::maxCompression, "max-compression", OSTREL_TRANSLATE_NOOP("CompressionPreset", "Max Compression")},
    {CompressionPreset::custom, "custom", OSTREL_TRANSLATE_NOOP("CompressionPreset", "Custom Settings")},
};

// The figures in these sentences repeat those in parametersOf by hand; change both together.
const char* presetDescription(CompressionPreset::Value preset)
{
    switch (preset) {
    case CompressionPreset::balanced:
        return OSTREL_TRANSLATE_NOOP("CompressionPreset", "JPEG/HEIC 78% • PNG 256 colors (65–80)");
    case CompressionPreset::highQuality:
        return OSTREL_TRANSLATE_NOOP("CompressionPreset", "JPEG/HEIC 90% • PNG 256 colors (80–98)");
    case CompressionPreset::maxCompression:
        return OSTREL_TRANSLATE_NOOP("CompressionPreset", "JPEG/HEIC 58% • PNG 128 colors (no quality limit)");
    case CompressionPreset::custom:
        return OSTREL_TRANSLATE_NOOP("CompressionPreset", "Custom parameters for lossy & PNG engines");
    }
    return "";
}

constexpr EnumCase<EncoderSpeed::Value> encoderSpeedCases[] = {
    {EncoderSpeed::faster, "faster", OSTREL_TRANSLATE_NOOP("EncoderSpeed", "Faster")},
    {EncoderSpeed::balanced, "balanced", OSTREL_TRANSLATE_NOOP("EncoderSpeed", "Balanced")},
    {EncoderSpeed::smaller, "smaller", OSTREL_TRANSLATE_NOOP("EncoderSpeed", "Smaller")},
};

constexpr EnumCase<OutputMode::Value> outputModeCases[] = {
    {OutputMode::overwrite, "overwrite", OSTREL_TRANSLATE_NOOP("OutputMode", "Overwrite Original")},
    {OutputMode::custom, "custom", OSTREL_TRANSLATE_NOOP("OutputMode", "Custom Output")},
};

constexpr EnumCase<DestinationFolderMode::Value> folderModeCases[] = {
    {DestinationFolderMode::sameFolder, "same-folder",
     OSTREL_TRANSLATE_NOOP("DestinationFolderMode", "Same folder as original")},
    {DestinationFolderMode::customFolder, "custom-folder",
     OSTREL_TRANSLATE_NOOP("DestinationFolderMode", "Specific folder...")},
};

constexpr EnumCase<FilenameMode::Value> filenameModeCases[] = {
    {FilenameMode::original, "original", OSTREL_TRANSLATE_NOOP("FilenameMode", "Original filename")},
    {FilenameMode::suffix, "suffix", OSTREL_TRANSLATE_NOOP("FilenameMode", "Add suffix")},
    {FilenameMode::prefix, "prefix", OSTREL_TRANSLATE_NOOP("FilenameMode", "Add prefix")},
};

constexpr EnumCase<ResizeMode::Value> resizeModeCases[] = {
    {ResizeMode::off, "off", OSTREL_TRANSLATE_NOOP("ResizeMode", "Off")},
    {ResizeMode::longEdge, "long-edge", OSTREL_TRANSLATE_NOOP("ResizeMode", "Long edge")},
    {ResizeMode::fitInside, "fit-inside", OSTREL_TRANSLATE_NOOP("ResizeMode", "Fit inside")},
    {ResizeMode::percent, "percent", OSTREL_TRANSLATE_NOOP("ResizeMode", "Percent")},
};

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

// The values are matched to PresetParameters by position, so their order must follow the fields.
// Two swapped neighbours of the same type, such as the minimum and maximum quality, would still
// compile.
std::optional<PresetParameters> parametersOf(CompressionPreset preset)
{
    switch (preset) {
    case CompressionPreset::balanced:
        // The same values as the field defaults in the header, where preset_ also starts as
        // balanced. A new object thus agrees with its preset without setPreset being called.
        return PresetParameters{256, 4, true, 65, 80, true, 78, true, true, true, true};
    case CompressionPreset::highQuality:
        // The one preset that keeps metadata.
        return PresetParameters{256, 2, true, 80, 98, true, 90, true, true, false, true};
    case CompressionPreset::maxCompression:
        // The quality range is switched off here, yet 40 and 70 are still written to the fields
        // and are what an editor finds if the range is turned on again.
        return PresetParameters{128, 4, false, 40, 70, true, 58, true, true, true, true};
    case CompressionPreset::custom:
        // No set of its own: applyPreset then leaves the current values alone, which lets custom
        // start from the preset chosen before it.
        return std::nullopt;
    }
    return std::nullopt;
}

// A suffix or prefix may not name another folder: separators become dashes.
std::string affixOrFallback(std::string affix, std::string_view fallback)
{
    std::replace(affix.begin(), affix.end(), '/', '-');
    std::replace(affix.begin(), affix.end(), ':', '-');
    // Trimming serves only this test; an affix with some text keeps its surrounding spaces. A lone
    // "/" has already become "-" and so does not fall back.
    if (trimmedWhitespace(affix).empty())
        return std::string(fallback);
    return affix;
}

} // namespace

// The returned spans view the constant tables above, which live as long as the program.
std::span<const EnumCase<CompressionPreset::Value>> CompressionPreset::cases() { return presetCases; }
const char* CompressionPreset::description() const { return presetDescription(value_); }
std::span<const EnumCase<EncoderSpeed::Value>> EncoderSpeed::cases() { return encoderSpeedCases; }
std::span<const EnumCase<OutputMode::Value>> OutputMode::cases() { return outputModeCases; }
std::span<const EnumCase<DestinationFolderMode::Value>> DestinationFolderMode::cases() { return folderModeCases; }
std::span<const EnumCase<FilenameMode::Value>> FilenameMode::cases() { return filenameModeCases; }
std::span<const EnumCase<ResizeMode::Value>> ResizeMode::cases() { return resizeModeCases; }

void CompressionOptions::setPreset(CompressionPreset preset)
{
    preset_ = preset;
    applyPreset(preset);
}

// Writes the parameters but leaves preset_ as it was; setPreset is the call that keeps the two in
// step.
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
    // With maxQuality at 80, a request for 90 stores 80. The switch to custom inside editParameter
    // does not alter maxQuality, so the limit still holds when the value is stored.
    editParameter(&CompressionOptions::minQuality, std::min(value, maxQuality));
}

void CompressionOptions::editMaxQuality(int value)
{
    editParameter(&CompressionOptions::maxQuality, std::max(value, minQuality));
}

// A format chosen in the settings wins. Otherwise the source format stays if it can be written,
// which for WebP depends on machineWritesWebP. The last resort is PNG for images with
// transparency, because JPEG has no alpha channel, and JPEG for the rest.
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
    // A format given by the caller overrides what the settings would choose.
    const ImageFormat resolved = targetFormat ? *targetFormat : effectiveOutputFormat(sourceURL, hasAlpha);
    const std::string sourceExtension = pathExtension(sourceURL);
    // When the format is kept, the file's own extension is reused, so a name does not change just
    // because its extension is not the preferred one for that format. The name and the format must
    // agree, hence the test that resolved equals source.
    if (outputFormat == OutputFormatMode::keepOriginal && resolved == source && source.canEncodeNativelyInSameFormat(machineWritesWebP)
        && !sourceExtension.empty())
        return sourceExtension;
    return std::string(resolved.preferredExtension());
}

std::string CompressionOptions::resolvedFilename(const std::filesystem::path& sourceURL,
                                                 std::optional<ImageFormat> targetFormat, bool hasAlpha) const
{
    // Only the last extension is removed: "scan.v2.png" has the base "scan.v2".
    const std::string base = sourceURL.filename().stem().string();
    const std::string extension = resolvedExtension(sourceURL, targetFormat, hasAlpha);
    // Overwrite mode ignores the affixes, but the extension still follows the output format, so a
    // converted file can get a name different from its original's.
    if (outputMode == OutputMode::overwrite || filenameMode == FilenameMode::original)
        return base + "." + extension;
    // With the suffix "-min", "photo.png" kept as PNG becomes "photo-min.png". The fallbacks
    // repeat the header's defaults for fileSuffix and filePrefix.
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
    // A custom folder counts only in custom output mode and when it is not blank; in the other
    // cases the result goes beside its source. placesUnderScannedFolders tests the same conditions
    // and must change with this line.
    if (outputMode == OutputMode::custom && folderMode == DestinationFolderMode::customFolder && !customFolder.empty())
        return std::filesystem::path(customFolder) / name;
    return sourceURL.parent_path() / name;
}

std::string CompressionOptions::outputPreviewName(std::string_view fileName) const
{
    // There is only a name and no image to inspect, so transparency is taken as absent: a source
    // format that cannot be written is previewed as JPEG.
    return resolvedFilename(std::filesystem::path("/") / fileName, std::nullopt, false);
}

namespace {

double scaleToFit(int limit, int length)
{
    // The cast prevents integer division, which would turn 1000 / 4000 into 0 instead of 0.25. The
    // length must not be zero; resizedDimensions returns early for sizes below 1.
    return static_cast<double>(limit) / length;
}

// A non-negative number's digits in groups of three, as the messages write numbers: 65535 as "65,535".
std::string groupedDigits(int number)
{
    std::string digits = std::to_string(number);
    // Commas go in from right to left, so the positions still to come do not shift: 1234567
    // becomes "1234,567", then "1,234,567". The index is signed because it can drop below zero,
    // and stopping at 0 keeps "100" from becoming ",100".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// The message with the range's bounds as %1 and %2.
Reason rangeError(ReasonText text, ParameterRange range)
{
    return {text, {groupedDigits(range.minimum), groupedDigits(range.maximum)}};
}

// The placeholders are filled by rangeError from the same range that the check used, so the
// message cannot name other bounds.
constexpr ReasonText longEdgeOutOfRange{
    "longEdgeOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the long edge must be a whole number of pixels from %1 to %2.")};
constexpr ReasonText maxWidthOutOfRange{
    "maxWidthOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the largest width must be a whole number of pixels from %1 to %2.")};
constexpr ReasonText maxHeightOutOfRange{
    "maxHeightOutOfRange",
    OSTREL_TRANSLATE_NOOP("Reason", "Resize: the largest height must be a whole number of pixels from %1 to %2.")};
constexpr ReasonText scaleOutOfRange{
    "scaleOutOfRange", OSTREL_TRANSLATE_NOOP("Reason", "Resize: the scale must be a whole percentage from %1 to %2.")};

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
        // A long edge of 2048 on a 4000 × 3000 image gives a scale of 0.512 and so 2048 × 1536.
        scale = scaleToFit(resizeLongEdge, std::max(upright.width, upright.height));
        break;
    case ResizeMode::fitInside:
        // The tighter bound wins because one scale serves both sides: 4000 × 2000 in a 1000 × 1000
        // box has the scales 0.25 and 0.5, and becomes 1000 × 500. With no bound set, the scale
        // stays at its starting 1.0.
        if (resizeMaxWidth)
            scale = std::min(scale, scaleToFit(*resizeMaxWidth, upright.width));
        if (resizeMaxHeight)
            scale = std::min(scale, scaleToFit(*resizeMaxHeight, upright.height));
        break;
    case ResizeMode::percent:
        scale = resizePercent / 100.0;
        break;
    }
    // A scale of 1 or more would enlarge or change nothing. Zero or less comes from settings that
    // were not validated, and leaves the size as it is too.
    if (scale >= 1.0 || scale <= 0.0)
        return upright;
    // A very thin image must not lose a side: 5000 × 2 with a long edge of 1000 scales its height
    // to 0.4, which rounds to 0 and is raised to 1.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {scaled(upright.width), scaled(upright.height)};
}

bool CompressionOptions::placesUnderScannedFolders() const
{
    return keepFolderTree && outputMode == OutputMode::custom && folderMode == DestinationFolderMode::customFolder
           && !trimmedWhitespace(customFolderPath).empty();
}

// Works on a copy, so the shared options keep their base folder for the next file. With "/out" and
// a file found in "trip/day1", the copy's folder is "/out/trip/day1", and resolveDestinationURL
// needs no knowledge of the tree. Calling validationError on the copy would demand that this
// deeper folder already exists.
CompressionOptions CompressionOptions::forFileFoundIn(const std::filesystem::path& relativeFolder) const
{
    CompressionOptions options = *this;
    if (placesUnderScannedFolders() && !relativeFolder.empty())
        options.customFolderPath = (std::filesystem::path(trimmedWhitespace(customFolderPath)) / relativeFolder).string();
    return options;
}

// Checks only the numbers of the active mode, so an out-of-range value left in another mode does
// not block a run.
std::optional<Reason> CompressionOptions::resizeValidationError() const
{
    switch (resizeMode) {
    case ResizeMode::off:
        return std::nullopt;
    case ResizeMode::longEdge:
        if (!parameterRanges::resizeLongEdge.contains(resizeLongEdge))
            return rangeError(longEdgeOutOfRange, parameterRanges::resizeLongEdge);
        return std::nullopt;
    case ResizeMode::fitInside:
        // Both bounds empty would make this mode do nothing, so it is reported as an error; one
        // bound is enough. If both are out of range, the width is reported first.
        if (!resizeMaxWidth && !resizeMaxHeight)
            return ReasonText{"noResizeBox",
                              OSTREL_TRANSLATE_NOOP("Reason", "Resize: give a largest width, a largest height or both.")};
        if (resizeMaxWidth && !parameterRanges::resizeMaxWidth.contains(*resizeMaxWidth))
            return rangeError(maxWidthOutOfRange, parameterRanges::resizeMaxWidth);
        if (resizeMaxHeight && !parameterRanges::resizeMaxHeight.contains(*resizeMaxHeight))
            return rangeError(maxHeightOutOfRange, parameterRanges::resizeMaxHeight);
        return std::nullopt;
    case ResizeMode::percent:
        if (!parameterRanges::resizePercent.contains(resizePercent))
            return rangeError(scaleOutOfRange, parameterRanges::resizePercent);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Reason> CompressionOptions::validationError() const
{
    // Comes before the overwrite exit below because resizing applies in that mode as well, while
    // the folder and name checks do not.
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
        // With an error code, a path that cannot be examined counts as not being a folder and does
        // not throw.
        std::error_code error;
        if (!std::filesystem::is_directory(std::filesystem::path(folder), error))
            return ReasonText{"outputFolderMissing",
                              OSTREL_TRANSLATE_NOOP("Reason", "The selected custom output folder does not exist or is "
                                                              "not a folder.")};
        // The same-name check below concerns results placed beside their source, so a custom
        // folder skips it.
        return std::nullopt;
    }
    // Same folder, same name and same format would put the result on the source's own path, which
    // is accepted only when existing files may be overwritten.
    if (filenameMode == FilenameMode::original && outputFormat == OutputFormatMode::keepOriginal && !overwriteDestination)
        return ReasonText{"sameNameNeedsOverwrite",
                          OSTREL_TRANSLATE_NOOP("Reason", "Saving to the original folder with the original filename "
                                                          "requires 'Overwrite existing files' or a suffix/prefix.")};
    return std::nullopt;
}

} // namespace ostrel
