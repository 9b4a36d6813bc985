#include "engine/ImageCompressionEngine.h"

#include "engine/BatchOutput.h"
#include "engine/FileOps.h"
#include "engine/GainMap.h"
#include "engine/ImageCodec.h"
#include "engine/LosslessStep.h"
#include "engine/ScratchFiles.h"
#include "model/CompressionItem.h"
#include "model/ParameterRanges.h"

#include <algorithm>
#include <string_view>
#include <variant>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view emptyOutput = "Compression produced empty output.";
constexpr std::string_view previewNotRendered = "Failed to render compressed preview.";
constexpr std::string_view quantizedPreviewNotDecodable = "Failed to decode compressed preview image.";
constexpr std::string_view gainMapNotCarried = "Could not carry the HDR gain map.";
constexpr std::string_view hdrLayerLeftOut = "HDR layer left out";

// A decode or encode failure, with the message the row shows.
struct EngineError {
    std::string description;

    static EngineError couldNotRead() { return {"Could not read image data."}; }
    static EngineError frameNotDecodable() { return {"Failed to decode image frame."}; }
    static EngineError unsupportedTarget() { return {"Unsupported target image format."}; }
    static EngineError encoderUnavailable(ImageFormat target)
    {
        return {"System encoder unavailable for " + std::string(target.displayBadge()) + "."};
    }
    static EngineError finalizeFailed(ImageFormat target)
    {
        return {"Failed to finalize " + std::string(target.displayBadge()) + " encoding."};
    }
};

// The first frame of a source, as decoded. The pixels stay lazy: they are read while encoding, which
// takes the bitmap out of here.
struct DecodedImage {
    codec::ImageSource source;
    codec::Bitmap bitmap;
    std::uint32_t orientation = 1;
    bool hasAlpha = false;
    std::int64_t originalSize = 0;
};

struct EncodedPayload {
    std::optional<std::vector<std::uint8_t>> data{};
    std::optional<PixelSize> resizedTo{};
    ImageFormat targetFormat{};
    bool hasAlpha = false;
    std::int64_t originalSize = 0;
    bool wasCancelled = false;
    bool isQualityThresholdFailure = false;
    std::optional<std::string> errorMessage{};
    LosslessPass lossless = LosslessPass::notRun;
    std::string note{};

    static EncodedPayload cancelled() { return {.wasCancelled = true}; }
    static EncodedPayload failed(std::string message) { return {.errorMessage = std::move(message)}; }
};

using Decoding = std::variant<DecodedImage, EngineError>;
using Encoding = std::variant<std::vector<std::uint8_t>, EngineError>;

Decoding decode(const fs::path& sourceURL)
{
    if (FileError error = specialFileCheck(sourceURL))
        return EngineError{*error};
    const std::int64_t originalSize = fileSizeOrZero(sourceURL);
    std::optional<codec::ImageSource> source = codec::ImageSource::open(sourceURL);
    if (!source || source->imageCount() < 1)
        return EngineError::couldNotRead();
    std::optional<codec::Bitmap> bitmap = source->decodeFirstImage();
    if (!bitmap)
        return EngineError::frameNotDecodable();
    return DecodedImage{*source, *bitmap, source->properties().orientation, bitmap->hasAlpha(), originalSize};
}

std::optional<codec::Bitmap> render(const codec::Bitmap& bitmap, std::uint32_t orientation, bool flatten,
                                    bool keepOwnRGBSpace)
{
    std::optional<codec::Bitmap> image = orientation == 1 ? bitmap : bitmap.applyingOrientation(orientation);
    if (image)
        image = image->rendered8Bit(keepOwnRGBSpace);
    if (image && flatten)
        image = image->compositedOverWhite();
    return image;
}

// Rendered in the image's own RGB space, else in sRGB, else the decoded pixels go on unchanged (and
// the orientation with them stays unbaked).
codec::Bitmap renderedForEncoding(const codec::Bitmap& bitmap, std::uint32_t orientation, bool flatten)
{
    if (bitmap.colorModel() == codec::ColorModel::rgb)
        if (auto own = render(bitmap, orientation, flatten, true))
            return *own;
    if (auto sRGB = render(bitmap, orientation, flatten, false))
        return *sRGB;
    return bitmap;
}

codec::EncodeSettings encodeSettings(ImageFormat target, const CompressionOptions& options, bool paletteSource)
{
    codec::EncodeSettings settings{target};
    settings.keepMetadata = !options.stripMetadata;
    settings.keepColorProfile = options.keepColorProfile;
    settings.speed = options.encoderSpeed;
    settings.tryLosslessWebP = target == ImageFormat::webp && paletteSource;
    if (target.supportsLossyQuality())
        settings.lossyQuality = parameterRanges::lossyQuality.clamped(options.lossyQuality) / 100.0;
    settings.tiffLZW = target == ImageFormat::tiff;
    if (target == ImageFormat::jpeg) {
        settings.convertToSRGB = options.optimizeColorForSharing;
        settings.progressiveJPEG = options.progressiveJPEG;
    }
    return settings;
}

// PNG has no orientation field. HEIF readers turn images by the container's own transform, which
// our HEIC and AVIF encoder does not write, and ignore the EXIF orientation: those pixels are turned.
bool canCarryOrientation(ImageFormat target)
{
    return target == ImageFormat::jpeg || target == ImageFormat::tiff;
}

PixelSize uprightSize(const DecodedImage& decoded)
{
    // EXIF orientations 5–8 turn the image by a quarter.
    const PixelSize stored{decoded.bitmap.width(), decoded.bitmap.height()};
    return decoded.orientation >= 5 ? PixelSize{stored.height, stored.width} : stored;
}

// The upright size the image is scaled down to, if the options shrink it.
std::optional<PixelSize> resizeTarget(const DecodedImage& decoded, const CompressionOptions& options)
{
    const PixelSize upright = uprightSize(decoded);
    const PixelSize target = options.resizedDimensions(upright);
    return target == upright ? std::nullopt : std::optional(target);
}

// Scaled after being made upright; pixels left unturned (see renderedForEncoding) get the target turned too.
std::optional<codec::Bitmap> resizedForEncoding(const codec::Bitmap& bitmap, PixelSize upright, PixelSize target)
{
    if (bitmap.width() == upright.width && bitmap.height() == upright.height)
        return bitmap.resizedTo(target.width, target.height);
    return bitmap.resizedTo(target.height, target.width);
}

struct EncodingPlan {
    ImageFormat target;
    std::uint32_t orientation;
    bool hasAlpha;
    PixelSize upright;
    std::optional<PixelSize> resizeTo;
};

bool bakesOrientation(std::uint32_t orientation, bool resizes, ImageFormat target, const CompressionOptions& options)
{
    return orientation != 1 && (resizes || options.stripMetadata || !canCarryOrientation(target));
}

// Upright, flattened and scaled as the target needs. Takes the frame by value, so that once this
// returns the result holds the only reference to the decoded pixels.
std::optional<codec::Bitmap> pixelsForEncoding(codec::Bitmap frame, const EncodingPlan& plan,
                                               const CompressionOptions& options)
{
    const bool flatten = plan.target == ImageFormat::jpeg && plan.hasAlpha;
    const bool bakeOrientation = bakesOrientation(plan.orientation, plan.resizeTo.has_value(), plan.target, options);
    codec::Bitmap bitmap = flatten || bakeOrientation
                               ? renderedForEncoding(frame, bakeOrientation ? plan.orientation : 1, flatten)
                               : frame;
    if (!plan.resizeTo)
        return bitmap;
    return resizedForEncoding(bitmap, plan.upright, *plan.resizeTo);
}

// Takes the decoded frame out of `decoded`: the encoder frees it as soon as its pixels are encoded.
Encoding encodeImage(DecodedImage& decoded, ImageFormat target, const CompressionOptions& options,
                     std::optional<PixelSize> resizeTo)
{
    if (!target.utTypeIdentifier())
        return EngineError::unsupportedTarget();
    const EncodingPlan plan{target, decoded.orientation, decoded.hasAlpha, uprightSize(decoded), resizeTo};
    std::optional<codec::Bitmap> pixels = pixelsForEncoding(std::move(decoded.bitmap), plan, options);
    if (!pixels)
        return EngineError::frameNotDecodable();
    codec::EncodeResult encoded =
        codec::encode(std::move(*pixels), encodeSettings(target, options, decoded.source.properties().isPalette));
    if (!encoded.error)
        return std::move(encoded.bytes);
    if (*encoded.error == codec::EncodeError::noEncoder)
        return EngineError::encoderUnavailable(target);
    // The pixels are read while encoding, so a broken source shows up here first.
    if (!decoded.source.firstImageDecodesCompletely())
        return EngineError::frameNotDecodable();
    return EngineError::finalizeFailed(target);
}

EncodedPayload quantizedPNGPayload(std::vector<std::uint8_t> systemPNG, const PngquantEngine& quantizer,
                                   const CompressionOptions& options, bool forPreview, std::stop_token stop)
{
    // Our PNG for the quantizer, removed on every path.
    auto file = ScratchFile::reserve("ostrel_conv_", ".png");
    if (auto* error = std::get_if<std::string>(&file))
        return EncodedPayload::failed(std::move(*error));
    const fs::path& path = std::get<ScratchFile>(file).path();
    if (FileError error = writeNewFile(path, systemPNG))
        return EncodedPayload::failed(*error);
    QuantizedPNGDataOutcome quantized = quantizer.quantizePNGData(path, options, stop);
    switch (quantized.kind) {
    case QuantizedPNGDataOutcome::Kind::success:
        if (quantized.bytes.size() < systemPNG.size())
            return {.data = std::move(quantized.bytes)};
        return {.data = std::move(systemPNG)};
    case QuantizedPNGDataOutcome::Kind::qualityThresholdFailed:
        if (forPreview)
            return {.isQualityThresholdFailure = true, .errorMessage = std::move(quantized.text)};
        return {.data = std::move(systemPNG)};
    case QuantizedPNGDataOutcome::Kind::cancelled:
        return EncodedPayload::cancelled();
    case QuantizedPNGDataOutcome::Kind::skipped:
    case QuantizedPNGDataOutcome::Kind::failure:
        break;
    }
    return {.data = std::move(systemPNG)};
}

// An HDR photo's gain map goes into a JPEG result; any other format cannot hold it, which the result
// says unless the gain map was turned off.
void carryHdrLayer(EncodedPayload& payload, const jpeg::MultiPicture& hdr, const PixelChange& change,
                   const CompressionOptions& options)
{
    if (payload.targetFormat != ImageFormat::jpeg) {
        if (options.keepGainMap)
            payload.note = hdrLayerLeftOut;
        return;
    }
    auto withHdr = withGainMap(*payload.data, hdr, change, options, encodeSettings(ImageFormat::jpeg, options, false));
    if (!withHdr)
        payload = EncodedPayload::failed(std::string(gainMapNotCarried));
    else
        payload.data = std::move(withHdr);
}

EncodedPayload encodeToTargetBytes(const fs::path& sourceURL, const CompressionOptions& options,
                                   const PngquantEngine& quantizer, bool forPreview, std::stop_token stop)
{
    Decoding decoding = decode(sourceURL);
    if (stop.stop_requested())
        return EncodedPayload::cancelled();
    if (auto* error = std::get_if<EngineError>(&decoding))
        return EncodedPayload::failed(error->description);
    auto& decoded = std::get<DecodedImage>(decoding);

    const ImageFormat target = options.effectiveOutputFormat(sourceURL, decoded.hasAlpha);
    const std::optional<PixelSize> resizeTo = resizeTarget(decoded, options);
    const PixelChange change{bakesOrientation(decoded.orientation, resizeTo.has_value(), target, options)
                                 ? decoded.orientation
                                 : 1,
                             uprightSize(decoded), resizeTo};
    Encoding encoding = encodeImage(decoded, target, options, resizeTo);
    if (stop.stop_requested())
        return EncodedPayload::cancelled();
    if (auto* error = std::get_if<EngineError>(&encoding))
        return EncodedPayload::failed(error->description);

    EncodedPayload payload;
    if (target == ImageFormat::png)
        payload = quantizedPNGPayload(std::get<std::vector<std::uint8_t>>(std::move(encoding)), quantizer, options,
                                      forPreview, stop);
    else
        payload.data = std::get<std::vector<std::uint8_t>>(std::move(encoding));
    if (target == ImageFormat::png && payload.data) {
        LosslessBytes repacked = repackedLossyPNG(std::move(*payload.data), options);
        payload.data = std::move(repacked.bytes);
        payload.lossless = repacked.pass;
    }
    payload.targetFormat = target;
    payload.resizedTo = resizeTo;
    payload.hasAlpha = decoded.hasAlpha;
    payload.originalSize = decoded.originalSize;
    if (payload.data)
        if (const auto hdr = hdrPictureOf(sourceURL))
            carryHdrLayer(payload, *hdr, change, options);
    return payload;
}

// WebP and BMP have no early format: whether they become PNG or JPEG depends on their alpha.
std::optional<ImageFormat> earlyFormat(ImageFormat source, const CompressionOptions& options)
{
    if (auto target = options.outputFormat.targetImageFormat())
        return target;
    if (source.canEncodeNativelyInSameFormat())
        return source;
    return std::nullopt;
}

CompressionResult encodeNonDirectPNG(const fs::path& sourceURL, ImageFormat sourceFormat,
                                     const CompressionOptions& options, const PngquantEngine& quantizer,
                                     std::stop_token stop, DestinationClaims* claims)
{
    if (auto format = earlyFormat(sourceFormat, options))
        if (auto reason = destinationCollision(options.resolveDestinationURL(sourceURL, format, false), sourceURL,
                                               options, claims))
            return CompressionResult::skipped(*reason);

    const std::optional<FileTimes> sourceDates = datesToKeep(sourceURL, options);
    EncodedPayload payload = encodeToTargetBytes(sourceURL, options, quantizer, false, stop);
    if (payload.wasCancelled || stop.stop_requested())
        return CompressionResult::cancelled();
    if (payload.errorMessage)
        return CompressionResult::failure(*payload.errorMessage);
    if (!payload.data || payload.data->empty())
        return CompressionResult::failure(std::string(emptyOutput));

    const fs::path destination = options.resolveDestinationURL(sourceURL, payload.targetFormat, payload.hasAlpha);
    const auto size = static_cast<std::int64_t>(payload.data->size());
    // A conversion is never skipped for size: the user asked for the other format.
    if (options.skipIfLarger && payload.targetFormat == sourceFormat && size >= payload.originalSize)
        return payload.resizedTo ? CompressionResult::skipped(SkipKind::alreadyOptimal)
                                 : losslessInsteadOfSkip(CompressionResult::skipped(SkipKind::alreadyOptimal),
                                                         sourceURL, destination, options, claims, sourceDates);
    CompressionResult result = withLosslessPass(
        commitBatchOutput(destination, sourceURL, options, *payload.data, claims, sourceDates), payload.lossless);
    if (result.kind == CompressionResult::Kind::success) {
        result.resizedTo = payload.resizedTo;
        result.note = std::move(payload.note);
    }
    return result;
}

std::optional<RgbaImage> displayImageFrom(const std::optional<codec::ImageSource>& source)
{
    if (!source || source->imageCount() < 1)
        return std::nullopt;
    std::optional<codec::Bitmap> bitmap = source->decodeFirstImage();
    if (!bitmap)
        return std::nullopt;
    const std::uint32_t orientation = source->properties().orientation;
    if (orientation != 1)
        if (auto upright = bitmap->applyingOrientation(orientation))
            bitmap = upright;
    return bitmap->toRgbaImage();
}

PreviewOutcome previewOf(const fs::path& sourceURL, const CompressionOptions& options, const PngquantEngine& quantizer,
                         std::stop_token stop)
{
    EncodedPayload payload = encodeToTargetBytes(sourceURL, options, quantizer, true, stop);
    if (payload.wasCancelled || stop.stop_requested())
        return PreviewOutcome::cancelled();
    if (payload.errorMessage) {
        if (payload.isQualityThresholdFailure)
            return PreviewOutcome::qualityThresholdFailed(*payload.errorMessage);
        return PreviewOutcome::failure(*payload.errorMessage);
    }
    if (!payload.data || payload.data->empty())
        return PreviewOutcome::failure(std::string(previewNotRendered));
    std::optional<RgbaImage> image = displayImageFrom(codec::ImageSource::open(*payload.data));
    if (!image)
        return PreviewOutcome::failure(std::string(previewNotRendered));
    const auto size = static_cast<std::int64_t>(payload.data->size());
    return PreviewOutcome::success({std::move(*image), payload.originalSize, size,
                                    savingsPercent(payload.originalSize, size), payload.targetFormat});
}

// A PNG that stays PNG: pngquant's bytes, decoded here for the screen.
PreviewOutcome quantizedPreview(const fs::path& sourceURL, const CompressionOptions& options,
                                const PngquantEngine& quantizer, std::stop_token stop)
{
    QuantizedPNGDataOutcome quantized = quantizer.quantizePNGData(sourceURL, options, stop);
    switch (quantized.kind) {
    case QuantizedPNGDataOutcome::Kind::success:
        break;
    case QuantizedPNGDataOutcome::Kind::qualityThresholdFailed:
        return PreviewOutcome::qualityThresholdFailed(std::move(quantized.text));
    case QuantizedPNGDataOutcome::Kind::skipped:
    case QuantizedPNGDataOutcome::Kind::failure:
        return PreviewOutcome::failure(std::move(quantized.text));
    case QuantizedPNGDataOutcome::Kind::cancelled:
        return PreviewOutcome::cancelled();
    }

    const LosslessBytes result = repackedLossyPNG(std::move(quantized.bytes), options);
    std::optional<RgbaImage> image = displayImageFrom(codec::ImageSource::open(result.bytes));
    if (!image)
        return PreviewOutcome::failure(std::string(quantizedPreviewNotDecodable));
    std::int64_t originalSize = fileSizeOrZero(sourceURL);
    auto compressedSize = static_cast<std::int64_t>(result.bytes.size());
    return PreviewOutcome::success(PreviewResult{std::move(*image), originalSize, compressedSize,
                                                 savingsPercent(originalSize, compressedSize), ImageFormat::png});
}

// A resized PNG is scaled here first and reaches pngquant as our own PNG.
bool goesToQuantizerDirectly(ImageFormat source, const CompressionOptions& options)
{
    return source == ImageFormat::png && options.resizeMode == ResizeMode::off &&
           (options.outputFormat == OutputFormatMode::keepOriginal || options.outputFormat == OutputFormatMode::png);
}

} // namespace

ImageCompressionEngine& ImageCompressionEngine::shared()
{
    static ImageCompressionEngine engine;
    return engine;
}

ImageCompressionEngine::ImageCompressionEngine(const PngquantEngine& quantizer) : quantizer_(&quantizer) {}

CompressionResult ImageCompressionEngine::compress(const fs::path& sourceURL, const CompressionOptions& options,
                                                   std::stop_token stop, DestinationClaims* claims) const
{
    if (stop.stop_requested())
        return CompressionResult::cancelled();
    const codec::FileInProcess inProcess;
    const ImageFormat source = ImageFormat::from(sourceURL);
    if (goesToQuantizerDirectly(source, options))
        return quantizer_->compress(sourceURL, options, stop, claims);
    return encodeNonDirectPNG(sourceURL, source, options, *quantizer_, stop, claims);
}

PreviewOutcome ImageCompressionEngine::generatePreview(const fs::path& sourceURL, const CompressionOptions& options,
                                                       std::stop_token stop) const
{
    if (stop.stop_requested())
        return PreviewOutcome::cancelled();
    const codec::FileInProcess inProcess;
    if (goesToQuantizerDirectly(ImageFormat::from(sourceURL), options))
        return quantizedPreview(sourceURL, options, *quantizer_, stop);
    return previewOf(sourceURL, options, *quantizer_, stop);
}

std::optional<RgbaImage> ImageCompressionEngine::displayImage(const fs::path& fileURL) const
{
    if (specialFileCheck(fileURL))
        return std::nullopt;
    return displayImageFrom(codec::ImageSource::open(fileURL));
}

std::optional<RgbaImage> ImageCompressionEngine::displayImage(std::span<const std::uint8_t> bytes) const
{
    return displayImageFrom(codec::ImageSource::open(bytes));
}

void ImageCompressionEngine::releaseThreadResources()
{
    codec::releaseThreadResources();
}

} // namespace ostrel
