/*
 * Turns one source image into compressed bytes, which are either committed to disk for a batch or
 * decoded again for a preview. A PNG that stays PNG at its own size and with no orientation to
 * bake goes straight to the pngquant engine. Other input is decoded, checked for frames the target
 * cannot hold, rendered, encoded and, for a PNG target, quantized and repacked. Both entry points
 * share that longer path through encodeToTargetBytes, whose EncodedPayload tells cancelled,
 * failed, skipped and finished work apart. Inner steps return their failures as values, while the
 * public calls turn std::bad_alloc into a result. The stop token is read between the long steps,
 * so a cancelled call ends at the next of these points.
 */
#include "engine/ImageCompressionEngine.h"

#include "engine/BatchOutput.h"
#include "engine/FailureReasons.h"
#include "engine/FileOps.h"
#include "engine/GainMap.h"
#include "engine/ImageCodec.h"
#include "engine/LosslessStep.h"
#include "engine/ScratchFiles.h"
#include "model/CompressionItem.h"
#include "model/ParameterRanges.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <variant>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

constexpr ReasonText emptyOutput{"emptyOutput", OSTREL_TRANSLATE_NOOP("Reason", "Compression produced empty output.")};
constexpr ReasonText previewNotRendered{"previewNotRendered",
                                        OSTREL_TRANSLATE_NOOP("Reason", "Failed to render compressed preview.")};
constexpr ReasonText quantizedPreviewNotDecodable{
    "previewNotDecodable", OSTREL_TRANSLATE_NOOP("Reason", "Failed to decode compressed preview image.")};
constexpr ReasonText gainMapNotCarried{"gainMapNotCarried",
                                       OSTREL_TRANSLATE_NOOP("Reason", "Could not carry the HDR gain map.")};
// Not a failure: this text travels as the note of a result that otherwise succeeded.
constexpr ReasonText hdrLayerLeftOut{"hdrLayerLeftOut", OSTREL_TRANSLATE_NOOP("Reason", "HDR layer left out")};

// A decode or encode failure, with the message the row shows.
struct EngineError {
    Reason description;

    static EngineError couldNotRead() { return {failure::couldNotRead}; }
    static EngineError frameNotDecodable()
    {
        return {{{"frameNotDecodable", OSTREL_TRANSLATE_NOOP("Reason", "Failed to decode image frame.")}}};
    }
    static EngineError unsupportedTarget()
    {
        return {{{"unsupportedTarget", OSTREL_TRANSLATE_NOOP("Reason", "Unsupported target image format.")}}};
    }
    static EngineError encoderUnavailable(ImageFormat target)
    {
        return {{{"encoderUnavailable", OSTREL_TRANSLATE_NOOP("Reason", "System encoder unavailable for %1.")},
                 {std::string(target.displayBadge())}}};
    }
    static EngineError finalizeFailed(ImageFormat target)
    {
        return {{{"finalizeFailed", OSTREL_TRANSLATE_NOOP("Reason", "Failed to finalize %1 encoding.")},
                 {std::string(target.displayBadge())}}};
    }
};

// The cause when one is known: the codec's, else what is broken in a damaged PNG; otherwise the fallback.
EngineError readError(const codec::ReadFailure& why, const fs::path& sourceURL, EngineError fallback)
{
    if (why.reason)
        return {*why.reason};
    if (auto fault = failure::pngFileFault(sourceURL))
        return {*fault};
    return fallback;
}

// The first frame of a source, as decoded. The pixels stay lazy: they are read while encoding, which
// takes the bitmap out of here.
struct DecodedImage {
    // Kept so that a failure that only shows up while encoding can still be explained from the
    // file.
    fs::path sourceURL;
    codec::ImageSource source;
    // Moved out by encodeImage. Whatever needs the bitmap's size has to be worked out before that
    // call.
    codec::Bitmap bitmap;
    // The EXIF value from 1 to 8, where 1 means the stored pixels are already upright.
    std::uint32_t orientation = 1;
    // Noted at decoding time, so it can still be read after the bitmap has been moved away.
    bool hasAlpha = false;
    std::int64_t originalSize = 0;
};

// The outcome of the shared path. Callers test wasCancelled, then errorMessage, then
// framesNotKept, and only then use data, which is empty in those three cases.
struct EncodedPayload {
    std::optional<std::vector<std::uint8_t>> data{};
    // The upright size after scaling; empty when the image kept its size.
    std::optional<PixelSize> resizedTo{};
    ImageFormat targetFormat{};
    bool hasAlpha = false;
    std::int64_t originalSize = 0;
    bool wasCancelled = false;
    // Set only for previews and only together with errorMessage, so that a missed quality limit
    // can be shown differently from other failures.
    bool isQualityThresholdFailure = false;
    std::optional<Reason> errorMessage{};
    std::optional<Reason> framesNotKept{}; // the skip reason: the target would keep one frame of several
    // Stays notRun unless the target is PNG, the one format repacked after encoding here.
    LosslessPass lossless = LosslessPass::notRun;
    Reason note{};

    static EncodedPayload cancelled() { return {.wasCancelled = true}; }
    static EncodedPayload failed(Reason message) { return {.errorMessage = std::move(message)}; }
};

using Decoding = std::variant<DecodedImage, EngineError>;
using Encoding = std::variant<std::vector<std::uint8_t>, EngineError>;

Decoding decode(const fs::path& sourceURL)
{
    // Special files are turned away before their size is asked for or the codec opens them.
    if (FileError error = specialFileCheck(sourceURL))
        return EngineError{*error};
    const std::int64_t originalSize = fileSizeOrZero(sourceURL);
    auto opened = codec::ImageSource::openFile(sourceURL);
    if (const auto* why = std::get_if<codec::ReadFailure>(&opened))
        return readError(*why, sourceURL, EngineError::couldNotRead());
    const auto& source = std::get<codec::ImageSource>(opened);
    if (source.imageCount() < 1)
        return EngineError::couldNotRead();
    // Getting a bitmap does not prove that the pixels can be read, since they stay lazy.
    // encodeImage therefore asks the source for a failure once more after encoding.
    std::optional<codec::Bitmap> bitmap = source.decodeFirstImage();
    // When the source names no failure, an empty ReadFailure lets readError go on to the PNG check
    // and then to the fallback.
    if (!bitmap)
        return readError(source.firstImageFailure().value_or(codec::ReadFailure{}), sourceURL,
                         EngineError::frameNotDecodable());
    return DecodedImage{sourceURL, source, *bitmap, source.properties().orientation, bitmap->hasAlpha(), originalSize};
}

// Turns, converts to 8 bits and flattens, in that order. A step that fails ends the chain with
// nothing, which lets renderedForEncoding try its next choice.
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
    // Only an RGB bitmap gets the attempt in its own space; other colour models start with sRGB.
    // If the first attempt fails, the sRGB one begins again from the decoded bitmap.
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
    // A palette source has few distinct colours, which lossless WebP can often store well, so the
    // encoder is asked to try that too.
    settings.tryLosslessWebP = target == ImageFormat::webp && paletteSource;
    // Formats without a lossy mode keep the default of this setting. The percentage is clamped
    // before it is divided, so 80 within the range becomes 0.8.
    if (target.supportsLossyQuality())
        settings.lossyQuality = parameterRanges::lossyQuality.clamped(options.lossyQuality) / 100.0;
    settings.tiffLZW = target == ImageFormat::tiff;
    // These two options reach the encoder for JPEG only; with another target they have no effect,
    // even when the user switched them on.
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

// A frame stored as 4000×3000 with orientation 6 gives 3000×4000, while with orientation 3, a half
// turn, it stays 4000×3000. Reads the bitmap, so it must run before encodeImage takes that away.
PixelSize uprightSize(const DecodedImage& decoded)
{
    // EXIF orientations 5–8 turn the image by a quarter.
    const PixelSize stored{decoded.bitmap.width(), decoded.bitmap.height()};
    return decoded.orientation >= 5 ? PixelSize{stored.height, stored.width} : stored;
}

// The upright size the image is scaled down to, if the options shrink it.
std::optional<PixelSize> resizeTarget(const DecodedImage& decoded, const CompressionOptions& options)
{
    // The limits are applied to the upright size, so a maximum width means the width a viewer
    // sees. An unchanged size is reported as no resize, which leaves the orientation tag usable
    // and the lossless fallback for larger results open.
    const PixelSize upright = uprightSize(decoded);
    const PixelSize target = options.resizedDimensions(upright);
    return target == upright ? std::nullopt : std::optional(target);
}

// Scaled after being made upright; pixels left unturned (see renderedForEncoding) get the target turned too.
std::optional<codec::Bitmap> resizedForEncoding(const codec::Bitmap& bitmap, PixelSize upright, PixelSize target)
{
    // The size reveals whether the turn took place. Take 4000×3000 stored pixels, an upright size
    // of 3000×4000 and a target of 1500×2000: turned pixels match and get 1500×2000, unturned ones
    // get 2000×1500 and keep their proportions.
    if (bitmap.width() == upright.width && bitmap.height() == upright.height)
        return bitmap.resizedTo(target.width, target.height);
    return bitmap.resizedTo(target.height, target.width);
}

// What pixelsForEncoding needs to know about the decoded image, gathered beforehand because the
// bitmap itself is moved into that call.
struct EncodingPlan {
    ImageFormat target;
    std::uint32_t orientation;
    bool hasAlpha;
    PixelSize upright;
    std::optional<PixelSize> resizeTo;
};

// Decides whether the pixels are turned or the orientation tag is left to do it. Scaling works on
// upright sizes, and stripped metadata would lose the tag, so both force the turn. Orientation 6
// going to JPEG with metadata kept and no resize stays a tag, while the same image going to PNG is
// turned. encodeToTargetBytes asks this function as well, so its PixelChange follows the same
// decision.
bool bakesOrientation(std::uint32_t orientation, bool resizes, ImageFormat target, const CompressionOptions& options)
{
    return orientation != 1 && (resizes || options.stripMetadata || !canCarryOrientation(target));
}

// Upright, flattened and scaled as the target needs. Takes the frame by value, so that once this
// returns the result holds the only reference to the decoded pixels.
std::optional<codec::Bitmap> pixelsForEncoding(codec::Bitmap frame, const EncodingPlan& plan,
                                               const CompressionOptions& options)
{
    // JPEG cannot store transparency, so an image with alpha is laid over white first.
    const bool flatten = plan.target == ImageFormat::jpeg && plan.hasAlpha;
    const bool bakeOrientation = bakesOrientation(plan.orientation, plan.resizeTo.has_value(), plan.target, options);
    // A frame that needs neither step skips the 8-bit rendering and goes on as decoded. When only
    // flattening is needed, orientation 1 is passed: the tag will still turn the image, and baking
    // it in too would turn it twice.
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
    // Checked before the bitmap is moved, so an unsupported target leaves the decoded image
    // untouched.
    if (!target.utTypeIdentifier())
        return EngineError::unsupportedTarget();
    // Has to be built before the next statement, because uprightSize reads the bitmap that is
    // moved away there.
    const EncodingPlan plan{target, decoded.orientation, decoded.hasAlpha, uprightSize(decoded), resizeTo};
    std::optional<codec::Bitmap> pixels = pixelsForEncoding(std::move(decoded.bitmap), plan, options);
    if (!pixels)
        return EngineError::frameNotDecodable();
    codec::EncodeResult encoded =
        codec::encode(std::move(*pixels), encodeSettings(target, options, decoded.source.properties().isPalette));
    // On an error, the most precise cause wins: a missing encoder, then the encoder's own reason,
    // then a fault in the source, and last the general message that the target could not be
    // finished.
    if (!encoded.error)
        return std::move(encoded.bytes);
    if (*encoded.error == codec::EncodeError::noEncoder)
        return EngineError::encoderUnavailable(target);
    if (encoded.reason)
        return EngineError{*encoded.reason};
    // The pixels are read while encoding, so a broken source shows up here first.
    if (auto why = decoded.source.firstImageFailure())
        return readError(*why, decoded.sourceURL, EngineError::frameNotDecodable());
    return EngineError::finalizeFailed(target);
}

// libvips' WebP saver writes stacked frames back as an animation with their timing and loop, its TIFF
// saver as pages; every other target holds one image.
bool keepsEveryFrame(const ImageFrames& frames, ImageFormat target)
{
    return (frames.kind == ImageFrames::Kind::animation && target == ImageFormat::webp)
           || (frames.kind == ImageFrames::Kind::pages && target == ImageFormat::tiff);
}

// Every frame in place of the first where the target keeps them all; otherwise the skip reason.
std::optional<EncodedPayload> withEveryFrame(DecodedImage& decoded, ImageFormat target)
{
    // An empty result means that encoding may go on, with either the single frame or all frames
    // now in decoded. A payload means that the work ends here: an animation bound for JPEG yields
    // framesNotKept, which the batch reports as a skip and the preview as a failure.
    const ImageFrames& frames = decoded.source.properties().frames;
    if (frames.isSingle())
        return std::nullopt;
    if (!keepsEveryFrame(frames, target))
        return EncodedPayload{.framesNotKept = framesNotKeptReason(
                                  frames, {FramesDroppedBy::Kind::output, std::string(target.displayBadge())})};
    std::optional<codec::Bitmap> everyFrame = decoded.source.decodeEveryFrame();
    if (!everyFrame)
        return EncodedPayload::failed(EngineError::frameNotDecodable().description);
    decoded.bitmap = *everyFrame;
    return std::nullopt;
}

// Quantizes a PNG that is already a complete result. Once the scratch file is written, only
// cancellation or a preview that misses its quality limit keeps that PNG from being returned when
// quantizing brings no gain.
EncodedPayload quantizedPNGPayload(std::vector<std::uint8_t> systemPNG, const PngquantEngine& quantizer,
                                   const CompressionOptions& options, bool forPreview, std::stop_token stop)
{
    // Our PNG for the quantizer, removed on every path.
    auto file = ScratchFile::reserve("ostrel_conv_", ".png");
    if (auto* error = std::get_if<Reason>(&file))
        return EncodedPayload::failed(std::move(*error));
    const fs::path& path = std::get<ScratchFile>(file).path();
    // The quantizer takes a path, so the bytes in memory have to reach the disk first. They are
    // also kept here as the fallback.
    if (FileError error = writeNewFile(path, systemPNG))
        return EncodedPayload::failed(*error);
    QuantizedPNGDataOutcome quantized = quantizer.quantizePNGData(path, options, stop);
    switch (quantized.kind) {
    case QuantizedPNGDataOutcome::Kind::success:
        // Only a strictly smaller result is worth the loss of colours. With a system PNG of
        // 900,000 bytes, 700,000 quantized bytes are taken, while 900,000 or more leave the system
        // PNG in place.
        if (quantized.bytes.size() < systemPNG.size())
            return {.data = std::move(quantized.bytes)};
        return {.data = std::move(systemPNG)};
    case QuantizedPNGDataOutcome::Kind::qualityThresholdFailed:
        // The preview has to tell the user that the chosen quality cannot be reached, while a
        // batch still delivers the unquantized PNG.
        if (forPreview)
            return {.isQualityThresholdFailure = true, .errorMessage = std::move(quantized.text)};
        return {.data = std::move(systemPNG)};
    case QuantizedPNGDataOutcome::Kind::cancelled:
        return EncodedPayload::cancelled();
    // Not an error at this point, since the encoded PNG is valid without quantizing; the code
    // after the switch returns it.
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
    // Expects data and targetFormat to be filled in already, which is why encodeToTargetBytes
    // calls this last.
    if (payload.targetFormat != ImageFormat::jpeg) {
        if (options.keepGainMap)
            payload.note = hdrLayerLeftOut;
        return;
    }
    auto withHdr = withGainMap(*payload.data, hdr, change, options, encodeSettings(ImageFormat::jpeg, options, false));
    // A failure replaces the whole payload, so a JPEG that lost its HDR layer is reported as
    // failed instead of being delivered as a success.
    if (!withHdr)
        payload = EncodedPayload::failed(gainMapNotCarried);
    else
        payload.data = std::move(withHdr);
}

// The path shared by batch and preview. Batch callers pass false for forPreview, which only
// changes how a missed quality limit of the quantizer is reported.
EncodedPayload encodeToTargetBytes(const fs::path& sourceURL, const CompressionOptions& options,
                                   const PngquantEngine& quantizer, bool forPreview, std::stop_token stop)
{
    Decoding decoding = decode(sourceURL);
    // Looked at before the decoding error, so a call that was stopped reports cancelled even if
    // the file could not be read.
    if (stop.stop_requested())
        return EncodedPayload::cancelled();
    if (auto* error = std::get_if<EngineError>(&decoding))
        return EncodedPayload::failed(error->description);
    auto& decoded = std::get<DecodedImage>(decoding);

    // The choice of format may depend on transparency, so it has to wait until the image is
    // decoded.
    const ImageFormat target = options.effectiveOutputFormat(sourceURL, decoded.hasAlpha);
    if (std::optional<EncodedPayload> notEncoded = withEveryFrame(decoded, target))
        return std::move(*notEncoded);
    const std::optional<PixelSize> resizeTo = resizeTarget(decoded, options);
    // Describes what happens to the pixels, so that a gain map can be changed in the same way.
    // Orientation 1 stands for pixels that were not turned. Must be computed before encodeImage,
    // which moves out the bitmap whose size is read here.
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
    // A cancelled or failed quantizing step has no data, so there is nothing to repack and
    // lossless stays notRun.
    if (target == ImageFormat::png && payload.data) {
        LosslessBytes repacked = repackedLossyPNG(std::move(*payload.data), options);
        payload.data = std::move(repacked.bytes);
        payload.lossless = repacked.pass;
    }
    // Filled in only now, because the PNG step assigns a whole new payload and would wipe out
    // earlier values. Failed payloads get these fields too, but keep their errorMessage.
    payload.targetFormat = target;
    payload.resizedTo = resizeTo;
    payload.hasAlpha = decoded.hasAlpha;
    payload.originalSize = decoded.originalSize;
    if (payload.data)
        if (const auto hdr = hdrPictureOf(sourceURL))
            carryHdrLayer(payload, *hdr, change, options);
    return payload;
}

// BMP (and WebP where it cannot be written) has no early format: whether it becomes PNG or JPEG
// depends on its alpha.
std::optional<ImageFormat> earlyFormat(ImageFormat source, const CompressionOptions& options)
{
    // A format the user chose comes first, then the source's own if it can be written here. An
    // empty result means that the destination cannot be named before decoding.
    if (auto target = options.outputFormat.targetImageFormat())
        return target;
    if (source.canEncodeNativelyInSameFormat(options.machineWritesWebP))
        return source;
    return std::nullopt;
}

CompressionResult encodeNonDirectPNG(const fs::path& sourceURL, ImageFormat sourceFormat,
                                     const CompressionOptions& options, const PngquantEngine& quantizer,
                                     std::stop_token stop, DestinationClaims* claims,
                                     const std::optional<FileTimes>& sourceDates)
{
    // Looks for a collision before the costly work, so a file whose destination is taken is
    // skipped without being decoded. Transparency is not known yet and is passed as false beside
    // the format already settled.
    if (auto format = earlyFormat(sourceFormat, options))
        if (auto reason = destinationCollision(options.resolveDestinationURL(sourceURL, format, false), sourceURL,
                                               options, claims))
            return CompressionResult::skipped(*reason);

    EncodedPayload payload = encodeToTargetBytes(sourceURL, options, quantizer, false, stop);
    if (payload.wasCancelled || stop.stop_requested())
        return CompressionResult::cancelled();
    if (payload.errorMessage)
        return CompressionResult::failure(*payload.errorMessage);
    if (payload.framesNotKept)
        return CompressionResult::skipped(SkipKind::framesNotKept, *payload.framesNotKept);
    // Zero bytes count as a failure, so that an empty file never replaces a usable image.
    if (!payload.data || payload.data->empty())
        return CompressionResult::failure(emptyOutput);

    // Resolved again with the real format and transparency, which the early check could not know
    // in every case.
    const fs::path destination = options.resolveDestinationURL(sourceURL, payload.targetFormat, payload.hasAlpha);
    // Equal size counts as no gain: 500,000 bytes in and 500,000 out is skipped when skipIfLarger
    // is on and the format stays the same. Without a resize, the lossless route gets a chance on
    // the source file first. A resized result is simply skipped, since that route is given the
    // source, which still has its old size.
    const auto size = static_cast<std::int64_t>(payload.data->size());
    // A conversion is never skipped for size: the user asked for the other format.
    if (options.skipIfLarger && payload.targetFormat == sourceFormat && size >= payload.originalSize)
        return payload.resizedTo ? CompressionResult::skipped(SkipKind::alreadyOptimal)
                                 : losslessInsteadOfSkip(CompressionResult::skipped(SkipKind::alreadyOptimal),
                                                         sourceURL, destination, options, claims, sourceDates);
    CompressionResult result = withLosslessPass(
        commitBatchOutput(destination, sourceURL, options, *payload.data, claims, sourceDates), payload.lossless);
    // The new size and the HDR note describe a delivered file, so a skipped or failed commit does
    // not carry them.
    if (result.kind == CompressionResult::Kind::success) {
        result.resizedTo = payload.resizedTo;
        result.note = std::move(payload.note);
    }
    return result;
}

// Accepts an empty source, so callers can pass the result of an open call on without checking it
// themselves.
std::optional<RgbaImage> displayImageFrom(const std::optional<codec::ImageSource>& source)
{
    if (!source || source->imageCount() < 1)
        return std::nullopt;
    std::optional<codec::Bitmap> bitmap = source->decodeFirstImage();
    if (!bitmap)
        return std::nullopt;
    const std::uint32_t orientation = source->properties().orientation;
    // If turning fails, the image is shown as stored, because a sideways picture is still more
    // useful than none.
    if (orientation != 1)
        if (auto upright = bitmap->applyingOrientation(orientation))
            bitmap = upright;
    std::optional<RgbaImage> image = bitmap->toRgbaImage();
    // Only the first frame is drawn, so the frame information is copied over from the source for
    // the viewer.
    if (image)
        image->frames = source->properties().frames;
    return image;
}

// Runs the same encoding as the batch, but writes no destination and therefore needs neither
// claims nor dates.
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
    if (payload.framesNotKept)
        return PreviewOutcome::failure(*payload.framesNotKept);
    if (!payload.data || payload.data->empty())
        return PreviewOutcome::failure(previewNotRendered);
    // Decodes the bytes just encoded, not the source, so the screen shows the real losses of the
    // compression.
    std::optional<RgbaImage> image = displayImageFrom(codec::ImageSource::open(*payload.data));
    if (!image)
        return PreviewOutcome::failure(previewNotRendered);
    const auto size = static_cast<std::int64_t>(payload.data->size());
    return PreviewOutcome::success({std::move(*image), payload.originalSize, size,
                                    savingsPercent(payload.originalSize, size), payload.targetFormat});
}

// A PNG that stays PNG: pngquant's bytes, decoded here for the screen.
PreviewOutcome quantizedPreview(const fs::path& sourceURL, const CompressionOptions& options,
                                const PngquantEngine& quantizer, std::stop_token stop)
{
    // Asked first, so no time goes into quantizing a file whose frames would be lost.
    if (auto framesLost = PngquantEngine::framesLostBy(sourceURL))
        return PreviewOutcome::failure(std::move(*framesLost));
    QuantizedPNGDataOutcome quantized =
        quantizer.quantizePNGData(sourceURL, options, stop, PngquantEngine::imageDataUse(options));
    switch (quantized.kind) {
    case QuantizedPNGDataOutcome::Kind::success:
        break;
    case QuantizedPNGDataOutcome::Kind::qualityThresholdFailed:
        return PreviewOutcome::qualityThresholdFailed(std::move(quantized.text));
    // Unlike quantizedPNGPayload, this path has no encoded PNG to fall back on, so a skip also has
    // to be shown as a failure with its text.
    case QuantizedPNGDataOutcome::Kind::skipped:
    case QuantizedPNGDataOutcome::Kind::failure:
        return PreviewOutcome::failure(std::move(quantized.text));
    case QuantizedPNGDataOutcome::Kind::cancelled:
        return PreviewOutcome::cancelled();
    }

    // Repacked before measuring and decoding, so that the size and the picture shown come from the
    // same final bytes.
    const LosslessBytes result = repackedLossyPNG(std::move(quantized.bytes), options);
    std::optional<RgbaImage> image = displayImageFrom(codec::ImageSource::open(result.bytes));
    if (!image)
        return PreviewOutcome::failure(quantizedPreviewNotDecodable);
    std::int64_t originalSize = fileSizeOrZero(sourceURL);
    auto compressedSize = static_cast<std::int64_t>(result.bytes.size());
    return PreviewOutcome::success(PreviewResult{std::move(*image), originalSize, compressedSize,
                                                 savingsPercent(originalSize, compressedSize), ImageFormat::png});
}

// pngquant drops the eXIf chunk and with it the orientation: such a PNG is made upright here first.
bool isTurnedByExif(const fs::path& sourceURL)
{
    // False also covers special files and files that cannot be opened: these are left to the route
    // chosen from format and options.
    if (specialFileCheck(sourceURL))
        return false;
    const std::optional<codec::ImageSource> source = codec::ImageSource::open(sourceURL);
    return source && source->properties().orientation != 1;
}

// A resized PNG is scaled here first and reaches pngquant as our own PNG.
bool goesToQuantizerDirectly(const fs::path& sourceURL, const CompressionOptions& options)
{
    // The file is opened last, and only for a PNG whose options would allow the direct route,
    // because the conditions are evaluated from left to right.
    return ImageFormat::from(sourceURL) == ImageFormat::png && options.resizeMode == ResizeMode::off &&
           (options.outputFormat == OutputFormatMode::keepOriginal || options.outputFormat == OutputFormatMode::png) &&
           !isTurnedByExif(sourceURL);
}

// A file too large for the memory left fails alone; the batch goes on with the next one.
template <class Outcome>
Outcome unlessMemoryRunsOut(auto work, Outcome outOfMemory)
{
    // The fallback outcome is a parameter, so it exists before the work starts and need not be put
    // together while memory is short. Exceptions other than std::bad_alloc pass through to the
    // caller.
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    }
}

} // namespace

ImageCompressionEngine& ImageCompressionEngine::shared()
{
    // Built on the first call; the language guarantees that threads arriving together see one
    // finished object.
    static ImageCompressionEngine engine;
    return engine;
}

ImageCompressionEngine::ImageCompressionEngine(const PngquantEngine& quantizer) : quantizer_(&quantizer) {}

CompressionResult ImageCompressionEngine::compress(const fs::path& sourceURL, const CompressionOptions& options,
                                                   std::stop_token stop, DestinationClaims* claims) const
{
    if (stop.stop_requested())
        return CompressionResult::cancelled();
    // Declared outside the lambda so that it lives until the function returns, through the work as
    // well as the out-of-memory handling.
    const codec::FileInProcess inProcess;
    return unlessMemoryRunsOut(
        [&] {
            // Taken before anything reads the file, which may change its access time.
            const std::optional<FileTimes> sourceDates = datesToKeep(sourceURL, options);
            // The same test picks the route in generatePreview, so a preview and a batch run with
            // equal options treat a file alike.
            if (goesToQuantizerDirectly(sourceURL, options))
                return quantizer_->compress(sourceURL, options, stop, claims, sourceDates);
            return encodeNonDirectPNG(sourceURL, ImageFormat::from(sourceURL), options, *quantizer_, stop, claims,
                                      sourceDates);
        },
        CompressionResult::failure(failure::outOfMemory));
}

PreviewOutcome ImageCompressionEngine::generatePreview(const fs::path& sourceURL, const CompressionOptions& options,
                                                       std::stop_token stop) const
{
    if (stop.stop_requested())
        return PreviewOutcome::cancelled();
    const codec::FileInProcess inProcess;
    return unlessMemoryRunsOut(
        [&] {
            if (goesToQuantizerDirectly(sourceURL, options))
                return quantizedPreview(sourceURL, options, *quantizer_, stop);
            return previewOf(sourceURL, options, *quantizer_, stop);
        },
        PreviewOutcome::failure(failure::outOfMemory));
}

std::optional<RgbaImage> ImageCompressionEngine::displayImage(const fs::path& fileURL) const
{
    // The bytes overload below has no such check, since it opens no file.
    if (specialFileCheck(fileURL))
        return std::nullopt;
    return unlessMemoryRunsOut([&] { return displayImageFrom(codec::ImageSource::open(fileURL)); },
                               std::optional<RgbaImage>());
}

std::optional<RgbaImage> ImageCompressionEngine::displayImage(std::span<const std::uint8_t> bytes) const
{
    return unlessMemoryRunsOut([&] { return displayImageFrom(codec::ImageSource::open(bytes)); },
                               std::optional<RgbaImage>());
}

void ImageCompressionEngine::releaseThreadResources()
{
    codec::releaseThreadResources();
}

} // namespace ostrel
