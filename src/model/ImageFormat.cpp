/*
 * Maps paths and ids to image formats and answers what is known of each format from one constant
 * table. An input path goes through from() to an ImageFormat, whose accessors then read the row at
 * its enum value. The output choices have a second table, which PickerEnum searches for ids and
 * labels. targetImageFormat() leads from a choice back to the first table, and availableCasesFor()
 * uses that to leave out choices whose MIME type is not writable.
 */
#include "ImageFormat.h"

#include "Text.h"

#include "Translatable.h"


namespace ostrel {

namespace {

struct FormatTraits {
    ImageFormat::Value value;
    std::string_view id;
    std::string_view displayBadge;
    std::string_view badgeColor;
    std::string_view preferredExtension;
    std::string_view mimeType; // empty: none
    bool supportsLossyQuality;
    bool canEncodeNativelyInSameFormat;
};

// The rows must stay in the order of OSTREL_IMAGE_FORMAT_CASES, because traitsOf() uses the enum
// value as the index: webp is the sixth case, value 5, and so the sixth row. A row out of place
// would silently give one format the traits of another.
constexpr FormatTraits formatTraits[] = {
    {ImageFormat::png, "png", "PNG", "teal", "png", "image/png", false, true},
    {ImageFormat::jpeg, "jpeg", "JPG", "orange", "jpg", "image/jpeg", true, true},
    {ImageFormat::heic, "heic", "HEIC", "purple", "heic", "image/heic", true, true},
    {ImageFormat::avif, "avif", "AVIF", "indigo", "avif", "image/avif", true, true},
    {ImageFormat::tiff, "tiff", "TIFF", "gray", "tiff", "image/tiff", false, true},
    {ImageFormat::webp, "webp", "WEBP", "mint", "webp", "image/webp", true, false},
    {ImageFormat::bmp, "bmp", "BMP", "brown", "bmp", "image/bmp", false, false},
    // Written, never read: no .jxl file enters the queue.
    {ImageFormat::jxl, "jxl", "JXL", "pink", "jxl", "image/jxl", true, false},
    {ImageFormat::unsupported, "unsupported", "IMG", "secondary", "jpg", "", false, false},
};

const FormatTraits& traitsOf(ImageFormat::Value value) { return formatTraits[value]; }

// Row order is display order. Each case needs a row, since PickerEnum::entry() dereferences its
// search result without checking for the end.
constexpr EnumCase<OutputFormatMode::Value> outputFormatCases[] = {
    {OutputFormatMode::keepOriginal, "keep", OSTREL_TRANSLATE_NOOP("OutputFormat", "Keep Original")},
    {OutputFormatMode::jpeg, "jpeg", OSTREL_TRANSLATE_NOOP("OutputFormat", "JPEG (.jpg)")},
    {OutputFormatMode::png, "png", OSTREL_TRANSLATE_NOOP("OutputFormat", "PNG (.png)")},
    {OutputFormatMode::heic, "heic", OSTREL_TRANSLATE_NOOP("OutputFormat", "HEIC (.heic)")},
    {OutputFormatMode::avif, "avif", OSTREL_TRANSLATE_NOOP("OutputFormat", "AVIF (.avif)")},
    {OutputFormatMode::webp, "webp", OSTREL_TRANSLATE_NOOP("OutputFormat", "WebP (.webp)")},
    {OutputFormatMode::jxl, "jxl", OSTREL_TRANSLATE_NOOP("OutputFormat", "JPEG XL (.jxl)")},
};

} // namespace

const std::array<ImageFormat, 9>& ImageFormat::allCases()
{
    static const std::array<ImageFormat, 9> cases{OSTREL_IMAGE_FORMAT_CASES(OSTREL_MODEL_CASE)};
    return cases;
}

std::optional<ImageFormat> ImageFormat::fromId(std::string_view id)
{
    for (const auto& traits : formatTraits)
        if (traits.id == id)
            return ImageFormat(traits.value);
    return std::nullopt;
}

ImageFormat ImageFormat::from(const std::filesystem::path& url)
{
    const std::string extension = lowerCased(pathExtension(url));
    if (extension == "png")
        return png;
    if (extension == "jpg" || extension == "jpeg")
        return jpeg;
    if (extension == "heic" || extension == "heif")
        return heic;
    if (extension == "avif")
        return avif;
    if (extension == "tif" || extension == "tiff")
        return tiff;
    if (extension == "webp")
        return webp;
    if (extension == "bmp")
        return bmp;
    // A path without an extension ends up here, and so does .jxl: fromId("jxl") finds a format
    // that no path leads to.
    return unsupported;
}

const std::unordered_set<std::string>& ImageFormat::supportedInputExtensions()
{
    // Kept by hand in step with from(): an extension listed here but not mapped there would be
    // admitted and then classed as unsupported.
    static const std::unordered_set<std::string> extensions{"png", "jpg",  "jpeg", "heic", "heif",
                                                            "avif", "tif", "tiff", "webp", "bmp"};
    return extensions;
}

const std::vector<std::string>& ImageFormat::openPanelContentTypes()
{
    static const std::vector<std::string> types{"image/png",  "image/jpeg", "image/heic", "image/tiff",
                                                "image/webp", "image/bmp",  "image/heif", "image/avif"};
    return types;
}

std::string_view ImageFormat::id() const { return traitsOf(value_).id; }
std::string_view ImageFormat::displayBadge() const { return traitsOf(value_).displayBadge; }
std::string_view ImageFormat::badgeColor() const { return traitsOf(value_).badgeColor; }
std::string_view ImageFormat::preferredExtension() const { return traitsOf(value_).preferredExtension; }

std::optional<std::string_view> ImageFormat::utTypeIdentifier() const
{
    std::string_view mime = traitsOf(value_).mimeType;
    if (mime.empty())
        return std::nullopt;
    return mime;
}

bool ImageFormat::supportsLossyQuality() const { return traitsOf(value_).supportsLossyQuality; }
bool ImageFormat::canEncodeNativelyInSameFormat(bool machineWritesWebP) const
{
    // The webp row holds false, so for WebP the argument alone decides; for the other formats it
    // changes nothing.
    return traitsOf(value_).canEncodeNativelyInSameFormat || (value_ == webp && machineWritesWebP);
}

std::span<const EnumCase<OutputFormatMode::Value>> OutputFormatMode::cases() { return outputFormatCases; }

std::vector<OutputFormatMode> OutputFormatMode::availableCasesFor(const std::unordered_set<std::string>& writableTypes)
{
    std::vector<OutputFormatMode> available;
    for (OutputFormatMode mode : allCases()) {
        const auto target = mode.targetImageFormat();
        const bool alwaysOffered = mode == keepOriginal || mode == jpeg || mode == png;
        // keepOriginal has no target, so alwaysOffered must be tested first to keep the
        // dereference from being reached. The cases that get past it, heic, avif, webp and jxl,
        // each have a target with a MIME type. With only "image/webp" writable, the result is
        // keepOriginal, jpeg, png, webp.
        if (alwaysOffered || writableTypes.contains(std::string(*target->utTypeIdentifier())))
            available.push_back(mode);
    }
    return available;
}

std::optional<ImageFormat> OutputFormatMode::targetImageFormat() const
{
    switch (value_) {
    case keepOriginal:
        return std::nullopt;
    case jpeg:
        return ImageFormat::jpeg;
    case png:
        return ImageFormat::png;
    case heic:
        return ImageFormat::heic;
    case avif:
        return ImageFormat::avif;
    case webp:
        return ImageFormat::webp;
    case jxl:
        return ImageFormat::jxl;
    }
    return std::nullopt;
}

} // namespace ostrel
