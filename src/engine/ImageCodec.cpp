#include "engine/ImageCodec.h"

#include "engine/FailureReasons.h"
#include "engine/FileOps.h"
#include "engine/JpegRecode.h"
#include "engine/LosslessPass.h"
#include "engine/ProcessRunner.h"
#include "engine/StreamEnds.h"

#include <vips/vips8>

#include <algorithm>
#include <array>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <cmath>
#include <malloc.h>
#include <mutex>
#include <regex>
#include <string_view>

namespace ostrel::codec {

using vips::VError;
using vips::VImage;
using vips::VSource;

struct Bitmap::Impl {
    VImage image;
    // Bytes that a lazily read image still reads from; they live as long as any image made from them.
    std::shared_ptr<const std::vector<std::uint8_t>> sourceBytes;
};

namespace {

// A file is streamed from its path, bytes from memory, each through the loader its first bytes name.
struct SourceData {
    std::filesystem::path file;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    const char* loader = nullptr;
};

// Takes the message libvips left for a failure we report by our own words; this also clears its
// process-wide buffer so the next failure elsewhere does not inherit it.
void discardVipsError()
{
    g_free(vips_error_buffer_copy());
}

// The cause named in the message of a libvips failure; takes the message as discardVipsError does.
ReadFailure readFailureOf(const VError& error)
{
    discardVipsError();
    return {failure::reasonInLibraryMessage(error.what())};
}

void ignoreLogMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

using OwnedBlob = std::unique_ptr<VipsBlob, void (*)(VipsBlob*)>;

OwnedBlob owned(VipsBlob* blob)
{
    return {blob, [](VipsBlob* b) { vips_area_unref(VIPS_AREA(b)); }};
}

// Only the formats we read may be opened. PDF, SVG and the many formats ImageMagick reads stay blocked,
// so a file whose name lies about its type never reaches those loaders. ImageMagick's buffer loader
// stays open for BMP alone, and is given nothing but bytes that start like a BMP (sourceDataForBytes).
// JPEG XL is read back from our own output only: libvips marks its loader as not hardened for hostile
// input.
void allowOnlyOurLoaders()
{
    vips_operation_block_set("VipsForeignLoad", TRUE);
    for (const char* loader : {"VipsForeignLoadJpeg", "VipsForeignLoadPng", "VipsForeignLoadHeif",
                               "VipsForeignLoadTiff", "VipsForeignLoadWebp", "VipsForeignLoadMagickBuffer",
                               "VipsForeignLoadJxl"})
        vips_operation_block_set(loader, FALSE);
}

// ImageMagick gets BMP, from memory, and nothing else.
constexpr const char* bmpLoader = "magickload_buffer";
constexpr std::size_t bmpSignatureSize = 2;
// The loaders of the other formats we read; each tells its format from a source's first bytes.
// (libvips' own search would also ask loaders we block, and one of them reads a whole file to say no.)
constexpr std::array<const char*, 5> fileLoaders{"jpegload_source", "pngload_source", "heifload_source",
                                                 "tiffload_source", "webpload_source"};
// Bytes in memory are our own results (and BMP files), which may also be JPEG XL.
constexpr std::array<const char*, 6> memoryLoaders{"jpegload_source", "pngload_source",  "heifload_source",
                                                   "tiffload_source", "webpload_source", "jxlload_source"};

bool hasBmpSignature(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= bmpSignatureSize && bytes[0] == 'B' && bytes[1] == 'M';
}

VSource sourceOf(const SourceData& data)
{
    if (data.bytes)
        return VSource::new_from_memory(data.bytes->data(), data.bytes->size());
    return VSource::new_from_file(data.file.c_str());
}

const char* loaderReading(const SourceData& data)
{
    const VSource source = sourceOf(data);
    const std::span<const char* const> loaders = data.bytes ? std::span<const char* const>(memoryLoaders) : fileLoaders;
    for (const char* loader : loaders)
        if (vips_foreign_is_a_source(loader, source.get_source()))
            return loader;
    discardVipsError();
    return nullptr;
}

VImage load(const SourceData& data, vips::VOption* options)
{
    if (data.loader == bmpLoader) {
        const OwnedBlob blob = owned(vips_blob_new(nullptr, data.bytes->data(), data.bytes->size()));
        return VImage::magickload_buffer(blob.get(), options);
    }
    VImage image;
    VImage::call(data.loader, options->set("source", sourceOf(data))->set("out", &image));
    return image;
}

vips::VOption* decodeOptions()
{
    // A truncated file is an error, not an image with a grey bottom written over the original.
    return VImage::option()->set("fail_on", VIPS_FAIL_ON_TRUNCATED);
}

std::optional<SourceData> withLoader(SourceData data)
{
    data.loader = loaderReading(data);
    if (!data.loader)
        return std::nullopt;
    return data;
}

std::optional<SourceData> sourceDataForBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
{
    if (hasBmpSignature(*bytes))
        return SourceData{{}, std::move(bytes), bmpLoader};
    return withLoader(SourceData{{}, std::move(bytes)});
}

// Only the first bytes are read to tell the format: a file no loader of ours reads is never read whole.
std::optional<SourceData> sourceDataForFile(const std::filesystem::path& file)
{
    ReadResult start = readFileStart(file, bmpSignatureSize);
    if (start.error)
        return std::nullopt;
    if (!hasBmpSignature(start.bytes))
        return withLoader(SourceData{file, {}});
    // The signature is checked again on the very bytes ImageMagick gets.
    ReadResult read = readFile(file);
    if (read.error)
        return std::nullopt;
    return sourceDataForBytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes)));
}

std::uint32_t orientationOf(const VImage& image)
{
    if (image.get_typeof(VIPS_META_ORIENTATION) != G_TYPE_INT)
        return 1;
    const int orientation = image.get_int(VIPS_META_ORIENTATION);
    return orientation >= 1 && orientation <= 8 ? static_cast<std::uint32_t>(orientation) : 1;
}

bool hasField(const VImage& image, const char* field)
{
    return image.get_typeof(field) != 0;
}

lossless::ReadAt readerOf(const SourceData& data)
{
    if (data.bytes)
        return [bytes = data.bytes](std::uint64_t offset, std::size_t size) {
            const std::size_t from = std::min<std::uint64_t>(offset, bytes->size());
            const std::size_t to = from + std::min(size, bytes->size() - from);
            return std::vector<std::uint8_t>(bytes->begin() + from, bytes->begin() + to);
        };
    auto fd = std::make_shared<UniqueFd>(::open(data.file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return [fd](std::uint64_t offset, std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        const ssize_t got = fd->isOpen() ? ::pread(fd->get(), bytes.data(), size, static_cast<off_t>(offset)) : -1;
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    };
}

// Told from the file's structure for JPEG and PNG, the formats most files are in, whose decoders read
// them piece by piece on libvips' threads.
bool reachesItsEnd(std::string_view loader, const lossless::ReadAt& reader)
{
    if (loader == "jpegload_source")
        return streams::jpegReachesItsEnd(reader);
    if (loader == "pngload_source")
        return streams::pngReachesItsEnd(reader);
    return true;
}

// Counted from the contents: libvips' page count, and for PNG the acTL chunk, which its loader ignores.
ImageFrames framesOf(std::string_view loader, const lossless::ReadAt& reader, const VImage& header)
{
    using Kind = ImageFrames::Kind;
    const std::uint32_t count = loader == "pngload_source"
                                    ? lossless::pngAnimationFrameCount(reader)
                                    : static_cast<std::uint32_t>(std::max(
                                          1, header.get_typeof(VIPS_META_N_PAGES) == G_TYPE_INT ? header.get_int(VIPS_META_N_PAGES) : 1));
    const Kind kind = loader == "pngload_source"    ? Kind::animatedPng
                      : loader == "webpload_source" ? Kind::animation
                      : loader == "tiffload_source" ? Kind::pages
                      : loader == "heifload_source" ? Kind::images
                                                    : Kind::single;
    if (count <= 1 || kind == Kind::single)
        return {};
    return {kind, static_cast<int>(std::min<std::uint32_t>(count, INT_MAX))};
}

ColorModel colorModelOf(const VImage& image);

// By the profile's description: an sRGB profile names itself so in its 'desc' tag (ASCII in version
// 2 profiles, UTF-16 in version 4).
bool isSRGBProfile(std::span<const std::uint8_t> icc)
{
    const auto number = [&](std::size_t at) {
        return at + 4 <= icc.size() ? std::uint32_t{icc[at]} << 24 | icc[at + 1] << 16 | icc[at + 2] << 8 | icc[at + 3]
                                    : 0u;
    };
    constexpr std::string_view ascii = "sRGB";
    constexpr std::string_view utf16{"\0s\0R\0G\0B", 8};
    for (std::uint32_t tag = 0, tags = number(128); tag < tags && tag < 256; ++tag) {
        const std::size_t entry = 132 + 12 * std::size_t{tag};
        const std::size_t offset = number(entry + 4), size = number(entry + 8);
        if (number(entry) != 0x64657363 /* 'desc' */ || offset > icc.size() || size > icc.size() - offset)
            continue;
        const std::string_view text(reinterpret_cast<const char*>(icc.data() + offset), size);
        return text.find(ascii) != std::string_view::npos || text.find(utf16) != std::string_view::npos;
    }
    return false;
}

bool needsColourProfile(const VImage& image)
{
    if (colorModelOf(image) == ColorModel::cmyk)
        return true;
    if (!hasField(image, VIPS_META_ICC_NAME))
        return false;
    size_t length = 0;
    const auto* icc = static_cast<const std::uint8_t*>(image.get_blob(VIPS_META_ICC_NAME, &length));
    return !isSRGBProfile({icc, length});
}

ImageProperties propertiesOf(const SourceData& data, const lossless::ReadAt& reader, const VImage& image)
{
    return {orientationOf(image),
            hasField(image, VIPS_META_EXIF_NAME),
            hasField(image, VIPS_META_XMP_NAME),
            hasField(image, VIPS_META_IPTC_NAME),
            hasField(image, VIPS_META_ICC_NAME),
            hasField(image, "palette-bit-depth"),
            framesOf(data.loader, reader, image),
            needsColourProfile(image)};
}

ColorModel colorModelOf(const VImage& image)
{
    switch (image.guess_interpretation()) {
    case VIPS_INTERPRETATION_sRGB:
    case VIPS_INTERPRETATION_RGB:
    case VIPS_INTERPRETATION_RGB16:
    case VIPS_INTERPRETATION_scRGB:
        return ColorModel::rgb;
    case VIPS_INTERPRETATION_B_W:
    case VIPS_INTERPRETATION_GREY16:
        return ColorModel::grey;
    case VIPS_INTERPRETATION_CMYK:
        return ColorModel::cmyk;
    default:
        return ColorModel::other;
    }
}

bool tooManyPixels(const VImage& image)
{
    return std::int64_t{image.width()} * image.height() > maximumPixelCount;
}

// The operation applied to each frame of a bitmap whose frames are stacked, and the results stacked
// again with the new frame height; a bitmap of one frame is handed over whole.
template <class Operation>
VImage framewise(const VImage& image, Operation operation)
{
    const int frameHeight = vips_image_get_page_height(image.get_image());
    if (frameHeight == image.height())
        return operation(image);
    std::vector<VImage> frames;
    for (int top = 0; top < image.height(); top += frameHeight)
        frames.push_back(operation(image.extract_area(0, top, image.width(), frameHeight)));
    VImage stacked = VImage::arrayjoin(frames, VImage::option()->set("across", 1)).copy();
    stacked.set(VIPS_META_PAGE_HEIGHT, frames.front().height());
    return stacked;
}

VImage orientedPixels(const VImage& image, std::uint32_t exifOrientation)
{
    switch (exifOrientation) {
    case 2: return image.flip(VIPS_DIRECTION_HORIZONTAL);
    case 3: return image.rot(VIPS_ANGLE_D180);
    case 4: return image.flip(VIPS_DIRECTION_VERTICAL);
    case 5: return image.rot(VIPS_ANGLE_D90).flip(VIPS_DIRECTION_HORIZONTAL);
    case 6: return image.rot(VIPS_ANGLE_D90);
    case 7: return image.rot(VIPS_ANGLE_D270).flip(VIPS_DIRECTION_HORIZONTAL);
    case 8: return image.rot(VIPS_ANGLE_D270);
    default: return image;
    }
}

// libvips rewrites the EXIF orientation from its own field on saving, but leaves XMP as it is.
void markXmpUpright(VImage& image)
{
    if (!hasField(image, VIPS_META_XMP_NAME))
        return;
    size_t length = 0;
    const auto* data = static_cast<const char*>(image.get_blob(VIPS_META_XMP_NAME, &length));
    static const std::regex attribute(R"re(tiff:Orientation="\d")re");
    static const std::regex element(R"re(<tiff:Orientation>\d</tiff:Orientation>)re");
    std::string xmp(data, length);
    xmp = std::regex_replace(xmp, attribute, R"(tiff:Orientation="1")");
    xmp = std::regex_replace(xmp, element, "<tiff:Orientation>1</tiff:Orientation>");
    vips_image_set_blob_copy(image.get_image(), VIPS_META_XMP_NAME, xmp.data(), xmp.size());
}

VImage toSRGB8Bit(const VImage& image)
{
    VImage result = image;
    if (hasField(image, VIPS_META_ICC_NAME))
        result = result.icc_transform("srgb", VImage::option()
                                                  ->set("embedded", true)
                                                  ->set("intent", VIPS_INTENT_PERCEPTUAL)
                                                  ->set("depth", 8));
    else if (colorModelOf(image) == ColorModel::cmyk)
        result = result.icc_transform("srgb", VImage::option()
                                                  ->set("input_profile", "cmyk")
                                                  ->set("intent", VIPS_INTENT_PERCEPTUAL)
                                                  ->set("depth", 8));
    return result.colourspace(VIPS_INTERPRETATION_sRGB).cast(VIPS_FORMAT_UCHAR);
}

VImage eightBit(const VImage& image, bool keepOwnRGBSpace)
{
    if (!keepOwnRGBSpace || colorModelOf(image) != ColorModel::rgb)
        return toSRGB8Bit(image);
    if (image.format() == VIPS_FORMAT_UCHAR)
        return image;
    // 16-bit and linear RGB become 8-bit sRGB-encoded values; the profile, if any, stays attached.
    return image.colourspace(VIPS_INTERPRETATION_sRGB).cast(VIPS_FORMAT_UCHAR);
}

bool hasColorsOutsideSRGB(const VImage& image)
{
    const ColorModel model = colorModelOf(image);
    return model == ColorModel::cmyk || (model == ColorModel::rgb && hasField(image, VIPS_META_ICC_NAME));
}

bool isHeif(ImageFormat format)
{
    return format == ImageFormat::heic || format == ImageFormat::avif;
}

bool dropsProfile(const EncodeSettings& settings)
{
    return !settings.keepMetadata && !settings.keepColorProfile;
}

// Everything the savers would write besides the pixels and the colour profile.
bool isDroppedWithProfileKept(std::string_view field)
{
    for (std::string_view prefix : {"exif-", "xmp-", "iptc-", "photoshop-", "png-comment-", "gif-comment"})
        if (field.starts_with(prefix))
            return true;
    return field == VIPS_META_ORIENTATION;
}

VImage withOnlyColourProfile(const VImage& image)
{
    VImage copy = image.copy();
    gchar** fields = vips_image_get_fields(copy.get_image());
    for (gchar** field = fields; *field; ++field)
        if (isDroppedWithProfileKept(*field))
            copy.remove(*field);
    g_strfreev(fields);
    return copy;
}

VImage preparedForEncoding(VImage image, const EncodeSettings& settings)
{
    // Stripping drops the profile too, so profiled colours are made sRGB first to keep reading right.
    // Converting attaches the sRGB profile, which is the one kept when the profile stays.
    if ((settings.convertToSRGB || dropsProfile(settings)) && hasColorsOutsideSRGB(image))
        image = toSRGB8Bit(image);
    // The HEIF and WebP encoders take 8-bit RGB(A) only.
    if (isHeif(settings.format) || settings.format == ImageFormat::webp)
        image = eightBit(image, true);
    if (!settings.keepMetadata && settings.keepColorProfile)
        image = withOnlyColourProfile(image);
    return image;
}

std::vector<std::uint8_t> takeBlob(VipsBlob* blob)
{
    const OwnedBlob owner = owned(blob);
    size_t length = 0;
    const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(blob, &length));
    return {data, data + length};
}

// aom's default effort (4) takes about 2.6 s for a 3-megapixel photo on two cores; effort 3 is four to
// five times faster for files 1–4 % larger, effort 2 hardly faster again but up to 11 % larger
// (bench/heif_calibration).
constexpr int avifEffort = 3;

struct QualityPoint {
    double setting;
    double encoderQ;
};

// Encoder Q at which HEIC and AVIF reach about the SSIM of our JPEG at the same setting (the median
// over varied 3-megapixel photos, bench/heif_calibration "sweep"); there they typically take a third
// to two thirds of the JPEG's bytes. A plain Q = setting would make HEIC at 78 several times the size of
// the JPEG. At 100 every encoder gives its best, as JPEG does.
constexpr std::array heicQualityCurve{QualityPoint{0.10, 9}, QualityPoint{0.30, 20}, QualityPoint{0.58, 33},
                                      QualityPoint{0.78, 44}, QualityPoint{0.90, 51}, QualityPoint{1.00, 100}};
constexpr std::array avifQualityCurve{QualityPoint{0.10, 20}, QualityPoint{0.30, 34}, QualityPoint{0.58, 53},
                                      QualityPoint{0.78, 67}, QualityPoint{0.90, 85}, QualityPoint{1.00, 100}};

double interpolated(std::span<const QualityPoint> curve, double setting)
{
    setting = std::clamp(setting, curve.front().setting, curve.back().setting);
    const auto upper = std::find_if(curve.begin() + 1, curve.end(), [&](const QualityPoint& p) { return p.setting >= setting; });
    const QualityPoint& lower = *(upper - 1);
    const double t = (setting - lower.setting) / (upper->setting - lower.setting);
    return lower.encoderQ + t * (upper->encoderQ - lower.encoderQ);
}

// WebP's Q for each setting: the Q that reaches the luma SSIM of our JPEG at the same setting, median
// of the four bench photos (bench/heif_calibration formats, 1024 × 768, effort 4, sharp chroma). At
// 10 every photo needed WebP's floor; at equal SSIM WebP took 1.08× our JPEG's bytes at 78.
constexpr std::array webpQualityCurve{QualityPoint{0.10, 10}, QualityPoint{0.30, 39}, QualityPoint{0.58, 77},
                                      QualityPoint{0.78, 86.4}, QualityPoint{0.90, 90.4}, QualityPoint{1.00, 100}};
// JPEG XL's distance for each setting, by the same measure (effort 7): 0.68× our JPEG's bytes at 78.
// 9 is the end of the measured sweep; 99 and 100 keep libjxl's own rule, its best short of lossless.
constexpr std::array jxlDistanceCurve{QualityPoint{0.10, 9.0}, QualityPoint{0.30, 5.5}, QualityPoint{0.58, 2.8},
                                      QualityPoint{0.78, 1.66}, QualityPoint{0.90, 0.99}, QualityPoint{0.99, 0.19},
                                      QualityPoint{1.00, 0.1}};

// Without strip libvips writes a small EXIF block of its own (resolution, orientation): only worth it
// when there is a profile to keep.
vips::VOption* saveOptions(const VImage& image, const EncodeSettings& settings)
{
    return VImage::option()->set("strip", dropsProfile(settings) || (!settings.keepMetadata && !hasField(image, VIPS_META_ICC_NAME)));
}

std::vector<std::uint8_t> webpBytes(VImage image, const EncodeSettings& settings)
{
    // Both encoders read the pixels, which a sequentially decoded image gives out once.
    if (settings.tryLosslessWebP)
        image = image.copy_memory();
    std::vector<std::uint8_t> lossy = takeBlob(image.webpsave_buffer(
        saveOptions(image, settings)
            ->set("Q", encoderQuality(ImageFormat::webp, settings.lossyQuality))
            ->set("smart_subsample", true)
            ->set("effort", *encoderEffort(ImageFormat::webp, settings.speed))));
    if (!settings.tryLosslessWebP)
        return lossy;
    std::vector<std::uint8_t> lossless =
        takeBlob(image.webpsave_buffer(saveOptions(image, settings)
                                           ->set("lossless", true)
                                           ->set("effort", *encoderEffort(ImageFormat::webp, settings.speed))));
    return lossless.size() < lossy.size() ? lossless : lossy;
}

std::vector<std::uint8_t> encodeUnchecked(const VImage& image, const EncodeSettings& settings)
{
    if (settings.format == ImageFormat::webp)
        return webpBytes(image, settings);
    auto* options = saveOptions(image, settings);
    switch (settings.format) {
    case ImageFormat::jpeg:
        // Plain baseline, streamed as the pixels come; encode() recodes it (see recodedJPEG).
        return takeBlob(image.jpegsave_buffer(options->set("Q", encoderQuality(settings.format, settings.lossyQuality))));
    case ImageFormat::png:
        return takeBlob(image.pngsave_buffer(options));
    case ImageFormat::tiff:
        if (settings.tiffLZW)
            options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW)
                ->set("predictor", VIPS_FOREIGN_TIFF_PREDICTOR_HORIZONTAL);
        return takeBlob(image.tiffsave_buffer(options));
    case ImageFormat::heic:
        return takeBlob(image.heifsave_buffer(options->set("Q", encoderQuality(settings.format, settings.lossyQuality))
                                                  ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_HEVC)));
    case ImageFormat::avif:
        return takeBlob(image.heifsave_buffer(options->set("Q", encoderQuality(settings.format, settings.lossyQuality))
                                                  ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_AV1)
                                                  ->set("effort", *encoderEffort(settings.format, settings.speed))));
    case ImageFormat::jxl:
        return takeBlob(image.jxlsave_buffer(options->set("distance", jxlDistance(settings.lossyQuality))
                                                 ->set("effort", *encoderEffort(settings.format, settings.speed))));
    default:
        g_object_unref(options);
        return {};
    }
}

bool canEncode(ImageFormat format)
{
    try {
        const VImage probe = VImage::black(16, 16, VImage::option()->set("bands", 3)) + 128;
        return !encodeUnchecked(probe.cast(VIPS_FORMAT_UCHAR), EncodeSettings{format}).empty();
    } catch (const VError&) {
        discardVipsError();
        return false;
    }
}

std::unordered_set<std::string> probeWritableTypes()
{
    initialize();
    std::unordered_set<std::string> types;
    for (ImageFormat format : {ImageFormat::png, ImageFormat::jpeg, ImageFormat::heic, ImageFormat::avif, ImageFormat::tiff,
                               ImageFormat::webp, ImageFormat::jxl})
        if (canEncode(format))
            types.emplace(*format.utTypeIdentifier());
    return types;
}

template <class Operation>
auto vipsOrNothing(Operation operation) -> std::optional<decltype(operation())>
{
    try {
        return operation();
    } catch (const VError&) {
        discardVipsError();
        return std::nullopt;
    }
}

std::optional<Bitmap> bitmapOrNothing(std::shared_ptr<const std::vector<std::uint8_t>> sourceBytes, auto operation)
{
    std::optional<VImage> image = vipsOrNothing(operation);
    if (!image)
        return std::nullopt;
    return Bitmap(std::make_shared<const Bitmap::Impl>(Bitmap::Impl{std::move(*image), std::move(sourceBytes)}));
}

} // namespace

void initialize()
{
    static std::once_flag started;
    std::call_once(started, [] {
        // A failed start leaves every later call failing with its own error value.
        (void)VIPS_INIT("ostrel");
        // With the operation cache on, a file rewritten at the same path would be served stale.
        vips_cache_set_max(0);
        // Frames and coefficient sets of tens of megabytes come and go per file. glibc raises its
        // mmap threshold after the first such block is freed, and later ones then stay in the heaps of
        // the worker threads: with two files in flight the peak grew by a third (bench/resize_bench.sh).
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        // Every thread that allocates may otherwise get a heap of its own, each keeping freed space.
        mallopt(M_ARENA_MAX, 2);
        // Failures reach the user as result texts; nothing goes to the terminal.
        g_log_set_handler("VIPS", G_LOG_LEVEL_WARNING, ignoreLogMessage, nullptr);
        allowOnlyOurLoaders();
    });
}

namespace {

std::atomic<int> filesInProcess{0};

void shareThreadsAmong(int files)
{
    if (!std::getenv("VIPS_CONCURRENCY"))
        vips_concurrency_set(std::max(1, availableProcessorCount() / std::max(1, files)));
}

} // namespace

FileInProcess::FileInProcess()
{
    initialize();
    shareThreadsAmong(++filesInProcess);
}

FileInProcess::~FileInProcess()
{
    shareThreadsAmong(--filesInProcess);
}

void releaseThreadResources()
{
    // Before vips has started its per-thread state does not exist and the shutdown would crash; a
    // worker whose files all went to pngquant never started it.
    initialize();
    vips_thread_shutdown();
}

// ---- Bitmap

Bitmap::Bitmap(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

int Bitmap::width() const
{
    return impl_->image.width();
}

int Bitmap::height() const
{
    return vips_image_get_page_height(impl_->image.get_image());
}

bool Bitmap::hasAlpha() const
{
    return impl_->image.has_alpha();
}

ColorModel Bitmap::colorModel() const
{
    return colorModelOf(impl_->image);
}

std::optional<Bitmap> Bitmap::applyingOrientation(std::uint32_t exifOrientation) const
{
    return bitmapOrNothing(impl_->sourceBytes, [&] {
        VImage turned = framewise(impl_->image, [&](const VImage& frame) { return orientedPixels(frame, exifOrientation); }).copy();
        turned.set(VIPS_META_ORIENTATION, 1);
        markXmpUpright(turned);
        return turned;
    });
}

namespace {

VImage resized(const VImage& image, int width, int height)
{
    const double hscale = static_cast<double>(width) / image.width();
    auto* options = VImage::option()
                        ->set("vscale", static_cast<double>(height) / image.height())
                        ->set("kernel", VIPS_KERNEL_LANCZOS3);
    if (!image.has_alpha())
        return image.resize(hscale, options);
    return image.premultiply().resize(hscale, options).unpremultiply().cast(image.format());
}

} // namespace

std::optional<Bitmap> Bitmap::resizedTo(int width, int height) const
{
    return bitmapOrNothing(impl_->sourceBytes, [&] {
        return framewise(impl_->image, [&](const VImage& frame) { return resized(frame, width, height); });
    });
}

std::optional<Bitmap> Bitmap::compositedOverWhite() const
{
    return bitmapOrNothing(impl_->sourceBytes, [&] {
        if (!impl_->image.has_alpha())
            return impl_->image;
        const VImage eight = eightBit(impl_->image, true);
        return eight.flatten(VImage::option()->set("background", std::vector<double>(eight.bands() - 1, 255.0)));
    });
}

std::optional<Bitmap> Bitmap::rendered8Bit(bool keepOwnRGBSpace) const
{
    return bitmapOrNothing(impl_->sourceBytes, [&] { return eightBit(impl_->image, keepOwnRGBSpace); });
}

std::optional<RgbaImage> Bitmap::toRgbaImage() const
{
    return vipsOrNothing([&] {
        VImage rgba = toSRGB8Bit(impl_->image);
        if (!rgba.has_alpha())
            rgba = rgba.bandjoin_const({255.0});
        size_t size = 0;
        const std::unique_ptr<void, void (*)(void*)> pixels(rgba.write_to_memory(&size), g_free);
        const auto* begin = static_cast<const std::uint8_t*>(pixels.get());
        return RgbaImage{rgba.width(), rgba.height(), std::vector<std::uint8_t>(begin, begin + size)};
    });
}

// ---- ImageSource

struct ImageSource::Impl {
    SourceData data;
    VImage header;
    ImageProperties properties;
};

ImageSource::ImageSource(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

namespace {
std::variant<ImageSource, ReadFailure> openSource(auto makeSourceData)
{
    initialize();
    try {
        std::optional<SourceData> data = makeSourceData();
        if (!data)
            return ReadFailure{};
        VImage header = load(*data, decodeOptions());
        // One reader for the structure checks: the file is opened once for them.
        const lossless::ReadAt reader = readerOf(*data);
        if (!reachesItsEnd(data->loader, reader))
            return ReadFailure{failure::truncated};
        const ImageProperties properties = propertiesOf(*data, reader, header);
        return ImageSource(std::make_shared<const ImageSource::Impl>(ImageSource::Impl{std::move(*data), header, properties}));
    } catch (const VError& error) {
        return readFailureOf(error);
    }
}

std::optional<ImageSource> openedOrNothing(std::variant<ImageSource, ReadFailure> opened)
{
    if (auto* source = std::get_if<ImageSource>(&opened))
        return std::move(*source);
    return std::nullopt;
}
} // namespace

std::variant<ImageSource, ReadFailure> ImageSource::openFile(const std::filesystem::path& file)
{
    return openSource([&] { return sourceDataForFile(file); });
}

std::optional<ImageSource> ImageSource::open(const std::filesystem::path& file)
{
    return openedOrNothing(openFile(file));
}

std::optional<ImageSource> ImageSource::open(std::span<const std::uint8_t> bytes)
{
    return openedOrNothing(openSource(
        [&] { return sourceDataForBytes(std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end())); }));
}

int ImageSource::imageCount() const
{
    const VImage& header = impl_->header;
    return header.get_typeof(VIPS_META_N_PAGES) == G_TYPE_INT ? header.get_int(VIPS_META_N_PAGES) : 1;
}

const ImageProperties& ImageSource::properties() const
{
    return impl_->properties;
}

std::optional<Bitmap> ImageSource::decodeFirstImage() const
{
    if (tooManyPixels(impl_->header))
        return std::nullopt;
    return bitmapOrNothing(impl_->data.bytes, [&] {
        // Turning by 90° reads rows out of order, which a sequential read cannot serve.
        const VipsAccess access = impl_->properties.orientation == 1 ? VIPS_ACCESS_SEQUENTIAL : VIPS_ACCESS_RANDOM;
        return load(impl_->data, decodeOptions()->set("access", access));
    });
}

std::optional<Bitmap> ImageSource::decodeEveryFrame() const
{
    const VImage& header = impl_->header;
    if (std::int64_t{header.width()} * header.height() * impl_->properties.frames.count > maximumPixelCount)
        return std::nullopt;
    return bitmapOrNothing(impl_->data.bytes, [&] {
        // Random access: frames are turned and scaled one by one, each reading its own rows.
        return load(impl_->data, decodeOptions()->set("n", -1)->set("access", VIPS_ACCESS_RANDOM));
    });
}

std::optional<ReadFailure> ImageSource::firstImageFailure() const
{
    if (tooManyPixels(impl_->header))
        return ReadFailure{failure::overPixelLimit};
    try {
        load(impl_->data, decodeOptions()->set("access", VIPS_ACCESS_SEQUENTIAL)).avg();
        return std::nullopt;
    } catch (const VError& error) {
        return readFailureOf(error);
    }
}

// ---- Encoding

std::optional<std::vector<std::uint8_t>> adaptivelyFilteredPNG(std::span<const std::uint8_t> png)
{
    initialize();
    return vipsOrNothing([&] {
        const VImage image = VImage::pngload_source(VSource::new_from_memory(png.data(), png.size()), decodeOptions());
        // Level 1: these bytes are inflated again at once, only the filter choice matters.
        return takeBlob(image.pngsave_buffer(VImage::option()
                                                 ->set("compression", 1)
                                                 ->set("filter", VIPS_FOREIGN_PNG_FILTER_ALL)
                                                 ->set("strip", true)));
    });
}

int encoderQuality(ImageFormat format, double lossyQuality)
{
    double q = lossyQuality * 100.0;
    if (format == ImageFormat::heic)
        q = interpolated(heicQualityCurve, lossyQuality);
    else if (format == ImageFormat::avif)
        q = interpolated(avifQualityCurve, lossyQuality);
    else if (format == ImageFormat::webp)
        q = interpolated(webpQualityCurve, lossyQuality);
    return std::clamp(static_cast<int>(std::lround(q)), 1, 100);
}

double jxlDistance(double lossyQuality)
{
    return interpolated(jxlDistanceCurve, lossyQuality);
}

std::optional<int> encoderEffort(ImageFormat format, EncoderSpeed speed)
{
    struct Efforts {
        int faster, balanced, smaller;
    };
    // Bytes at the luma SSIM of our JPEG at 78 against CPU seconds per megapixel, four bench photos
    // (bench/heif_calibration effort), medians against Balanced, which keeps today's bytes:
    // AVIF 0: +16 % bytes at a fifth of the CPU; 4: -6 % at 4x. JPEG XL 3: +8 % at 0.4x; 8: -2.4 % at
    // 10x. WebP 6: -2.4 % at 1.6x; below 4 was not measured, and 4 is already about JPEG's cost.
    // HEIC has none: libvips hands x265 no preset, and its bytes and time do not move with effort.
    static constexpr Efforts avif{0, avifEffort, 4};
    static constexpr Efforts jxl{3, 7, 8};
    static constexpr Efforts webp{4, 4, 6};
    const Efforts* efforts = format == ImageFormat::avif  ? &avif
                             : format == ImageFormat::jxl ? &jxl
                             : format == ImageFormat::webp ? &webp
                                                           : nullptr;
    if (!efforts)
        return std::nullopt;
    switch (speed) {
    case EncoderSpeed::faster: return efforts->faster;
    case EncoderSpeed::balanced: return efforts->balanced;
    case EncoderSpeed::smaller: return efforts->smaller;
    }
    return efforts->balanced;
}

EncodeResult encode(Bitmap bitmap, const EncodeSettings& settings)
{
    const auto type = settings.format.utTypeIdentifier();
    if (!type || !writableTypes().contains(std::string(*type)))
        return {{}, EncodeError::noEncoder, std::nullopt};
    std::shared_ptr<const Bitmap::Impl> pixels = std::move(bitmap.impl_);
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = encodeUnchecked(preparedForEncoding(pixels->image, settings), settings);
    } catch (const VError& error) {
        return {{}, EncodeError::finalizeFailed, readFailureOf(error).reason};
    }
    // Optimised or progressive encoding straight from the pixels would hold every coefficient while a
    // decoded (e.g. turned) frame is still in memory; the frame goes first, then the lossless recode.
    pixels.reset();
    if (bytes && !bytes->empty() && settings.format == ImageFormat::jpeg)
        bytes = recodedJPEG(*bytes, settings.progressiveJPEG);
    if (!bytes || bytes->empty())
        return {{}, EncodeError::finalizeFailed, std::nullopt};
    return {std::move(*bytes), std::nullopt, std::nullopt};
}

const std::unordered_set<std::string>& writableTypes()
{
    static const std::unordered_set<std::string> types = probeWritableTypes();
    return types;
}

} // namespace ostrel::codec
