#pragma once

#include "RgbaImage.h"
#include "model/CompressionOptions.h"
#include "model/ImageFormat.h"

#include "model/Reason.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

// The codec layer: decoding, orienting, rendering and encoding images. It keeps libvips out of every
// header, so code that includes this one (Qt code included) never sees vips or gio.
namespace ostrel::codec {

// Starts the codec library once per process; every entry point below calls it, any thread may.
void initialize();
// Frees the codec library's per-thread state; a worker thread that used the codec calls it before ending.
void releaseThreadResources();

// Held for each file being compressed or previewed. libvips' own thread pool gets the CPUs divided by
// the files in process, as each pngquant child gets its share, so several files in flight do not
// oversubscribe the machine. A count the user set (VIPS_CONCURRENCY) is left alone.
class FileInProcess {
public:
    FileInProcess();
    ~FileInProcess();
    FileInProcess(const FileInProcess&) = delete;
    FileInProcess& operator=(const FileInProcess&) = delete;
};

enum class ColorModel { rgb, grey, cmyk, other };

// What the codec reports of image 0 besides its pixels.
struct ImageProperties {
    std::uint32_t orientation = 1; // EXIF 1–8; 1 when absent or invalid
    bool hasExif = false;
    bool hasXmp = false;
    bool hasIptc = false;
    bool hasIccProfile = false;
    bool isPalette = false; // a PNG with a colour palette
    ImageFrames frames{};
    // CMYK, or a colour profile other than sRGB: dropping the profile without converting the pixels
    // shifts the colours.
    bool needsColourProfile = false;
};

// Frames beyond this many pixels are refused before decoding, so a hostile header cannot exhaust
// memory or disk: 16384 × 16384, far beyond any camera.
inline constexpr std::int64_t maximumPixelCount = std::int64_t{16384} * 16384;

struct EncodeSettings {
    ImageFormat format;
    double lossyQuality = 1.0; // 0–1, for JPEG, HEIC, AVIF, WebP and JPEG XL
    // false drops EXIF, XMP, IPTC and the colour profile; a profiled RGB or CMYK image is converted to
    // sRGB first, so its colours still read right without the profile.
    bool keepMetadata = true;
    bool tiffLZW = false;
    bool progressiveJPEG = false;
    bool convertToSRGB = false; // colours for sharing: a profiled RGB or a CMYK image becomes sRGB
    // With keepMetadata false: the colour profile stays (and the colours with it) while the rest goes.
    bool keepColorProfile = false;
    // WebP: also try lossless (for a palette source) and keep the smaller file.
    bool tryLosslessWebP = false;
    EncoderSpeed speed = EncoderSpeed::balanced; // AVIF, JPEG XL and WebP (HEIC has one speed)
};

enum class EncodeError { noEncoder, finalizeFailed };

struct EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::optional<EncodeError> error;
    std::optional<ReasonText> reason; // finalizeFailed: its cause, when the codec names one we know
};

class Bitmap;
// Takes the bitmap: handed the last reference to its pixels, the encoder frees a decoded frame as soon
// as the pixels are encoded, before the JPEG recode (see recodedJPEG) needs its memory.
EncodeResult encode(Bitmap bitmap, const EncodeSettings& settings);

// An image as decoded (one frame, or every frame stacked top to bottom): pixels are read lazily and streamed through whatever is built on top, so the
// full frame exists in memory only where an operation needs it. Copies share the same pixels, and a
// decoded frame is read once: encode it (or take its RGBA pixels) once per decode.
class Bitmap {
public:
    int width() const;
    int height() const; // of one frame

    bool hasAlpha() const;
    ColorModel colorModel() const;

    // Turning and scaling act on each frame of a multi-frame bitmap.
    // Turns the pixels upright for an EXIF orientation 1–8 and records orientation 1 in the metadata
    // (EXIF and XMP), so no viewer turns them a second time.
    std::optional<Bitmap> applyingOrientation(std::uint32_t exifOrientation) const;
    // Scaled down to exactly width × height with shrink + Lanczos reduce; alpha is premultiplied
    // while scaling, so transparent pixels do not bleed their colour into the edges.
    std::optional<Bitmap> resizedTo(int width, int height) const;
    // Transparent areas laid over opaque white; the result has no alpha channel.
    std::optional<Bitmap> compositedOverWhite() const;
    // 8 bits per channel, RGB with the alpha channel kept when there is one. keepOwnRGBSpace keeps the
    // pixels of an RGB image in its own colour space (with its profile); otherwise they become sRGB.
    // Grey, CMYK and other models always become sRGB.
    std::optional<Bitmap> rendered8Bit(bool keepOwnRGBSpace) const;
    // 8-bit RGBA sRGB pixels for the screen; none when the pixels cannot be decoded.
    std::optional<RgbaImage> toRgbaImage() const;

    struct Impl; // defined where the codec library is used, so only the codec can make one
    explicit Bitmap(std::shared_ptr<const Impl> impl);

private:
    friend EncodeResult encode(Bitmap bitmap, const EncodeSettings& settings);
    std::shared_ptr<const Impl> impl_;
};

// Why an image could not be read: its cause in a short line for the user, when the codec names one we know.
struct ReadFailure {
    std::optional<ReasonText> reason;
};

// An opened image file or block of bytes.
class ImageSource {
public:
    // A failure when the data is not an image of a format we read.
    static std::variant<ImageSource, ReadFailure> openFile(const std::filesystem::path& file);
    // None when the data is not an image of a format we read.
    static std::optional<ImageSource> open(const std::filesystem::path& file);
    static std::optional<ImageSource> open(std::span<const std::uint8_t> bytes);

    int imageCount() const;
    const ImageProperties& properties() const;

    // Image 0 without caching; none when it cannot be decoded (including absurd dimensions).
    std::optional<Bitmap> decodeFirstImage() const;
    // Every frame or page, stacked; none when they cannot be decoded together (e.g. pages of
    // different sizes) or together exceed the pixel limit. For animated WebP and multi-page TIFF,
    // whose savers write such a bitmap back as frames or pages with their timing and loop.
    std::optional<Bitmap> decodeEveryFrame() const;
    // Reads every pixel of image 0 once: tells a broken source from a failing encoder. None when they decode.
    std::optional<ReadFailure> firstImageFailure() const;

    struct Impl;
    explicit ImageSource(std::shared_ptr<const Impl> impl);

private:
    std::shared_ptr<const Impl> impl_;
};

// The MIME types (ImageFormat::utTypeIdentifier) that encode() can write here, found once per process
// by a tiny trial encode of each format.
const std::unordered_set<std::string>& writableTypes();

// The PNG's pixels written again with every filter tried per row (libpng's adaptive choice), lightly
// deflated and without metadata: a second set of rows for lossless::redeflatedPNG. None when the
// bytes are not a PNG that decodes.
std::optional<std::vector<std::uint8_t>> adaptivelyFilteredPNG(std::span<const std::uint8_t> png);

// The encoder quality (Q, 1–100) for a lossy quality of 0–1.
int encoderQuality(ImageFormat format, double lossyQuality);
// The JPEG XL distance (0 lossless … 15) for a lossy quality of 0–1.
double jxlDistance(double lossyQuality);
// The encoder effort for a speed choice; for HEIC none, as libvips hands x265 no effort.
std::optional<int> encoderEffort(ImageFormat format, EncoderSpeed speed);

} // namespace ostrel::codec
