// Calibrates how the lossy quality setting maps onto the HEIC (x265) and AVIF (aom) encoders.
//   heif_calibration [sweep|check] [WIDTH HEIGHT]
// For a few varied photos made here (about 3 megapixels by default) it reports bytes, SSIM against the
// original and encode seconds.
//   sweep: JPEG at the app's settings for a few qualities; for each, the HEIC and AVIF encoder Q that
//          reaches the same SSIM (interpolated over a sweep of Q) and the bytes there; AVIF time by effort.
//   check: the app's own codec path (its mapping and effort) for JPEG, HEIC and AVIF side by side.
//   formats: luma SSIM and CPU seconds (getrusage, all threads). For JPEG at a few settings, the WebP Q
//          and the JPEG XL distance that reach the same luma SSIM, with their bytes; then the app's
//          own path for every lossy format: bytes against JPEG's and CPU seconds per megapixel.
//   effort: per encoder effort of AVIF and JPEG XL (and HEIC, which has one), bytes at the luma SSIM
//          of our JPEG at 78 against CPU seconds per megapixel; WebP's effort 4 against 6.
#include "engine/ImageCodec.h"

#include <vips/vips8>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

using vips::VImage;
using Clock = std::chrono::steady_clock;

namespace {

// main renders the pixels into memory before a mode runs, so the timed encodes read finished
// pixels and not a pipeline that still has to compute its noise.
struct Photo {
    const char* name;
    VImage pixels;
};

// The three inputs are single-band float images. The cast clips them to 0..255, so generators may
// overshoot, and copy only changes the colour space tag, so the savers treat the bands as RGB.
VImage asPhoto(VImage red, VImage green, VImage blue)
{
    return red.bandjoin(green).bandjoin(blue).cast(VIPS_FORMAT_UCHAR).copy(
        VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// gaussnoise has a default mean of 128, so taking 128 away leaves noise around zero that does not
// brighten the picture. Callers pass a different seed for each channel, since equal seeds would
// give grey noise without any colour in it.
VImage grain(int width, int height, double sigma, int seed)
{
    return VImage::gaussnoise(width, height, VImage::option()->set("sigma", sigma)->set("seed", seed)) - 128;
}

// Rolling country: broad shapes at several scales, greener below, bluer above, with sensor grain.
VImage landscape(int width, int height)
{
    // Adds four Perlin layers, from coarse to fine, with weights 1, 0.45, 0.2025 and about 0.091.
    // Adding the cell size to the seed gives each layer its own pattern; for seed 1 the layer
    // seeds are 385, 97, 25 and 7.
    auto octaves = [&](int seed) {
        VImage sum = VImage::black(width, height);
        double weight = 1.0;
        for (int cell : {384, 96, 24, 6}) {
            sum = sum + VImage::perlin(width, height, VImage::option()->set("cell_size", cell)->set("seed", seed + cell)) * weight;
            weight *= 0.45;
        }
        return sum;
    };
    // Band 1 of xyz holds the row number, so y runs from 0 at the top to just under 1 at the
    // bottom, whatever the height.
    const VImage y = VImage::xyz(width, height)[1] * (1.0 / height);
    const VImage shape = octaves(1);
    // One shape feeds all three channels, which keeps them correlated as in a real photo. Without
    // shape and grain, red goes from 70 to 130 down the frame, green from 60 to 150 and blue from
    // 150 to 60.
    return asPhoto(shape * 90 + y * 60 + 70 + grain(width, height, 3, 1), shape * 80 + y * 90 + 60 + grain(width, height, 3, 2),
                   shape * 60 - y * 90 + 150 + grain(width, height, 3, 3));
}

// Fine texture everywhere, like foliage or gravel: the hardest case for every codec.
VImage texture(int width, int height)
{
    const VImage surface = VImage::fractsurf(width, height, 2.6);
    // Brings the standard deviation to 40, so the contrast does not depend on the range fractsurf
    // happens to give. The floor of 1 prevents a division by zero on a flat surface and limits the
    // gain to 40.
    const VImage scaled = surface * (40.0 / std::max(1.0, surface.deviate()));
    return asPhoto(scaled + 120, scaled * 0.8 + 110 + grain(width, height, 5, 4), scaled * 0.6 + 90);
}

// A clear sky over a dark edge: smooth gradients where banding and blocking show first.
VImage sky(int width, int height)
{
    const VImage xyz = VImage::xyz(width, height);
    const VImage y = xyz[1] * (1.0 / height);
    const VImage x = xyz[0] * (1.0 / width);
    // The edge slopes from 75% of the height on the left to about 85% on the right, that is from
    // row 1152 to about row 1306 at a height of 1536. Below it every channel drops by 110.
    const VImage horizon = (y > (x * 0.1 + 0.75)).ifthenelse(std::vector<double>{-110}, std::vector<double>{0});
    return asPhoto(y * 90 + 80 + horizon + grain(width, height, 1.5, 5), y * 70 + 130 + horizon + grain(width, height, 1.5, 6),
                   240 - y * 30 + horizon + grain(width, height, 1.5, 7));
}

// Hard-edged blocks with textured faces and thin lines, like buildings and signs.
VImage city(int width, int height)
{
    // draw_rect paints straight into the canvas's pixels, so the lazy landscape is first rendered
    // into memory of its own.
    VImage canvas = landscape(width, height).copy_memory();
    // The fixed seed restarts the rand sequence, so colours, sizes and positions do not change
    // from one run to the next.
    std::srand(11);
    for (int i = 0; i < 160; ++i) {
        const std::vector<double> colour{double(std::rand() % 256), double(std::rand() % 256), double(std::rand() % 256)};
        const int w = 40 + std::rand() % 300;
        const int h = 40 + std::rand() % 400;
        // Blocks are 40 to 339 wide and 40 to 439 high and may run over the right or bottom edge,
        // where libvips clips them. Every third one, from i = 0, is only an outline, which gives
        // 54 outlines and 106 filled blocks.
        canvas.draw_rect(colour, std::rand() % width, std::rand() % height, w, h, VImage::option()->set("fill", i % 3 != 0));
    }
    // Added after the drawing, so that the flat faces of the blocks get texture too. The cast
    // below clips whatever this pushes out of 0..255.
    const VImage detail = VImage::perlin(width, height, VImage::option()->set("cell_size", 8)) * 18;
    return (canvas + detail + grain(width, height, 2.5, 8)).cast(VIPS_FORMAT_UCHAR).copy(
        VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// Mean SSIM over all bands, 11-tap Gaussian window (sigma 1.5), the usual constants.
double ssimOfBands(const VImage& x, const VImage& y)
{
    // The low min_ampl keeps more of the Gaussian's tail than the libvips default, which would cut
    // the window shorter.
    auto blur = [](const VImage& image) { return image.gaussblur(1.5, VImage::option()->set("min_ampl", 0.01)); };
    // Here 255 is the peak value, so the inputs must be on the 0..255 scale. The constants come to
    // 6.5025 and 58.5225; they keep the quotient defined where both images are black or flat, and
    // there equal pixels still score 1.
    const double c1 = std::pow(0.01 * 255, 2);
    const double c2 = std::pow(0.03 * 255, 2);
    const VImage mx = blur(x);
    const VImage my = blur(y);
    // The blurred square minus the square of the blur is the local variance, and the same with x *
    // y is the covariance. All three must use the same window as the means.
    const VImage sxx = blur(x * x) - mx * mx;
    const VImage syy = blur(y * y) - my * my;
    const VImage sxy = blur(x * y) - mx * my;
    const VImage map = ((mx * my * 2 + c1) * (sxy * 2 + c2)) / ((mx * mx + my * my + c1) * (sxx + syy + c2));
    return map.avg();
}

// Drops any band after the third, such as alpha, so that original and decoded image have matching
// bands. An image with fewer than three bands makes extract_band throw. Float keeps the products
// and differences in ssimOfBands from being rounded.
VImage rgbAsFloat(const VImage& image)
{
    return image.extract_band(0, VImage::option()->set("n", 3)).cast(VIPS_FORMAT_FLOAT);
}

// Mean SSIM over the three channels.
double ssim(const VImage& original, const VImage& decoded)
{
    return ssimOfBands(rgbAsFloat(original), rgbAsFloat(decoded));
}

// SSIM of the luma (BT.601 weights) alone: what the eye sees first, and what the chroma subsampling
// of the formats leaves comparable.
double lumaSSIM(const VImage& original, const VImage& decoded)
{
    // A matrix three wide and one high makes recomb turn three bands into one. The weights add up
    // to 1, so luma stays within 0..255 and the constants in ssimOfBands still fit; pure green at
    // 255 becomes about 149.7.
    const VImage weights = VImage::new_matrixv(3, 1, 0.299, 0.587, 0.114);
    return ssimOfBands(rgbAsFloat(original).recomb(weights), rgbAsFloat(decoded).recomb(weights));
}

// Adds user and system time over all threads, so four cores busy for half a second count as about
// 2 seconds. The total covers the whole process so far, so only the difference of two calls means
// anything.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What ssim and seconds mean depends on who filled them: measure gives the three-channel SSIM and
// wall-clock time, measureLuma gives luma SSIM and CPU time. Values from the two must not be
// compared or share one sweep. bytes is a double for the ratios and logarithms.
struct Measured {
    double bytes = 0;
    double ssim = 0;
    double seconds = 0;
};

// Bytes, luma SSIM and CPU seconds of one encode (decoding for the SSIM not counted).
Measured measureLuma(const VImage& original, const std::function<std::vector<std::uint8_t>()>& encode)
{
    const double start = cpuSeconds();
    const std::vector<std::uint8_t> bytes = encode();
    const double seconds = cpuSeconds() - start;
    // libvips decodes lazily, so copy_memory forces one full decode here and the blurs of the SSIM
    // then read finished pixels.
    const VImage decoded = VImage::new_from_buffer(bytes.data(), bytes.size(), "").copy_memory();
    return {double(bytes.size()), lumaSSIM(original, decoded), seconds};
}

// Takes over the caller's reference to the blob and releases it, so the blob must not be used
// afterwards. The bytes are copied first because the data belongs to the blob.
std::vector<std::uint8_t> blobBytes(VipsBlob* blob)
{
    size_t length = 0;
    const auto* data = static_cast<const std::uint8_t*>(vips_blob_get(blob, &length));
    std::vector<std::uint8_t> bytes(data, data + length);
    vips_area_unref(VIPS_AREA(blob));
    return bytes;
}

// Times only the encode callback, by wall clock, and owns the blob it returns. If the encoder
// throws, the exception passes straight through and nothing is measured.
Measured measure(const VImage& original, const std::function<VipsBlob*()>& encode)
{
    const auto start = Clock::now();
    VipsBlob* blob = encode();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    size_t length = 0;
    const void* data = vips_blob_get(blob, &length);
    // The decoder reads from the blob's own memory, which is released before this image goes out
    // of scope. copy_memory finishes the decode while the blob is still alive.
    const VImage decoded = VImage::new_from_buffer(data, length, "").copy_memory();
    const Measured result{double(length), ssim(original, decoded), seconds};
    vips_area_unref(VIPS_AREA(blob));
    return result;
}

// Goes to libvips directly with the Q as given, so the number in the table is the encoder's own
// quality. Stripping metadata leaves the picture data to dominate the byte count.
Measured jpeg(const VImage& image, int q)
{
    return measure(image, [&] {
        return image.jpegsave_buffer(
            VImage::option()->set("Q", q)->set("interlace", true)->set("optimize_coding", true)->set("strip", true));
    });
}

Measured heif(const VImage& image, VipsForeignHeifCompression compression, int q, int effort)
{
    return measure(image, [&] {
        return image.heifsave_buffer(
            VImage::option()->set("Q", q)->set("compression", compression)->set("effort", effort)->set("strip", true));
    });
}

// The encoder Q at which SSIM reaches the target, interpolated between swept points.
struct Equivalent {
    // In the units of the sweep's integer keys: plain Q for most encoders, but minus 100 times the
    // distance for JPEG XL, which formats turns back for printing.
    double q = 0;
    double bytes = 0;
};

// Needs a sweep that is not empty and ascends in quality. It stops at the first pair whose upper
// point reaches the target; a target below the whole sweep gives the first point, because t is
// clamped to 0.
Equivalent equivalentQ(const std::vector<std::pair<int, Measured>>& sweep, double targetSSIM)
{
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        const auto& [qLow, low] = sweep[i - 1];
        const auto& [qHigh, high] = sweep[i];
        if (high.ssim >= targetSSIM) {
            // With SSIM 0.94 at Q 45 and 0.96 at Q 55, a target of 0.95 gives t = 0.5 and so Q 50.
            // Two equal SSIMs would divide by zero, hence the fixed 1.0 for them.
            const double t = high.ssim == low.ssim ? 1.0 : std::clamp((targetSSIM - low.ssim) / (high.ssim - low.ssim), 0.0, 1.0);
            // Size is interpolated on a logarithmic scale, as it grows more by ratio than by fixed
            // steps: halfway between 100,000 and 400,000 bytes is 200,000, not 250,000.
            return {qLow + t * (qHigh - qLow), std::exp(std::log(low.bytes) + t * (std::log(high.bytes) - std::log(low.bytes)))};
        }
    }
    // The target lies above the sweep, so the best point stands in for it. A result equal to the
    // highest swept value can therefore mean that the SSIM was not matched.
    return {double(sweep.back().first), sweep.back().second.bytes};
}

void sweep(const std::vector<Photo>& photos)
{
    const std::vector<int> jpegQualities{30, 58, 78, 90};
    const std::vector<int> encoderQs{15, 25, 35, 45, 55, 65, 75, 85, 95};
    constexpr int sweepEffort = 3;

    std::printf("AVIF encode time by effort at Q 55 (seconds, bytes):\n");
    for (const auto& photo : photos) {
        std::printf("  %-10s", photo.name);
        for (int effort : {2, 3, 4}) {
            const Measured m = heif(photo.pixels, VIPS_FOREIGN_HEIF_COMPRESSION_AV1, 55, effort);
            std::printf("  effort %d: %.2f s %7.0f B", effort, m.seconds, m.bytes);
        }
        std::printf("\n");
    }

    std::printf("\nSSIM-equivalent encoder Q (AVIF at effort %d):\n", sweepEffort);
    std::printf("  %-10s %4s %8s %7s %6s | %6s %8s %6s %6s | %6s %8s %6s %6s\n", "photo", "JPEG", "bytes", "SSIM", "s",
                "HEIC Q", "bytes", "ratio", "s", "AVIF Q", "bytes", "ratio", "s");
    for (const auto& photo : photos) {
        std::vector<std::pair<int, Measured>> heic;
        std::vector<std::pair<int, Measured>> avif;
        // Each photo is encoded once per codec and Q, 18 encodes in all, and these curves then
        // serve all four JPEG qualities below.
        for (int q : encoderQs) {
            heic.emplace_back(q, heif(photo.pixels, VIPS_FOREIGN_HEIF_COMPRESSION_HEVC, q, 4));
            avif.emplace_back(q, heif(photo.pixels, VIPS_FOREIGN_HEIF_COMPRESSION_AV1, q, sweepEffort));
        }
        for (int q : jpegQualities) {
            const Measured j = jpeg(photo.pixels, q);
            const Equivalent h = equivalentQ(heic, j.ssim);
            const Equivalent a = equivalentQ(avif, j.ssim);
            // Time is not interpolated; it is the measured time at the nearest swept Q. On a tie
            // min_element returns the first, so Q 50 takes the time of Q 45 and not that of Q 55.
            auto seconds = [](const std::vector<std::pair<int, Measured>>& s, double atQ) {
                const auto nearest = std::min_element(s.begin(), s.end(), [&](const auto& l, const auto& r) {
                    return std::abs(l.first - atQ) < std::abs(r.first - atQ);
                });
                return nearest->second.seconds;
            };
            std::printf("  %-10s %4d %8.0f %7.4f %6.2f | %6.1f %8.0f %6.2f %6.2f | %6.1f %8.0f %6.2f %6.2f\n", photo.name, q,
                        j.bytes, j.ssim, j.seconds, h.q, h.bytes, h.bytes / j.bytes, seconds(heic, h.q), a.q, a.bytes,
                        a.bytes / j.bytes, seconds(avif, a.q));
        }
    }
}

void check(const std::vector<Photo>& photos)
{
    using namespace ostrel;
    std::printf("The app's codec path at each quality setting (bytes, SSIM, seconds):\n");
    std::printf("  %-10s %4s | %8s %7s %5s | %8s %7s %5s | %8s %7s %5s\n", "photo", "set", "JPEG", "SSIM", "s", "HEIC",
                "SSIM", "s", "AVIF", "SSIM", "s");
    for (const auto& photo : photos) {
        size_t length = 0;
        void* png = nullptr;
        // PNG is lossless, so it carries the exact pixels into the app's own open and decode path.
        // Compression level 1 only saves time.
        photo.pixels.write_to_buffer(".png", &png, &length, VImage::option()->set("compression", 1));
        const std::vector<std::uint8_t> source(static_cast<std::uint8_t*>(png), static_cast<std::uint8_t*>(png) + length);
        g_free(png);
        for (int setting : {10, 30, 58, 78, 90, 100}) {
            std::printf("  %-10s %4d", photo.name, setting);
            for (ImageFormat format : {ImageFormat::jpeg, ImageFormat::heic, ImageFormat::avif}) {
                // The decode happens before the clock starts, so the seconds cover the encode
                // alone.
                const codec::Bitmap bitmap = *codec::ImageSource::open(source)->decodeFirstImage();
                const auto start = Clock::now();
                const codec::EncodeResult encoded = codec::encode(
                    bitmap, {.format = format, .lossyQuality = setting / 100.0, .keepMetadata = false, .progressiveJPEG = true});
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                const VImage decoded = VImage::new_from_buffer(encoded.bytes.data(), encoded.bytes.size(), "").copy_memory();
                std::printf(" | %8zu %7.4f %5.2f", encoded.bytes.size(), ssim(photo.pixels, decoded), seconds);
            }
            std::printf("\n");
        }
    }
}

// Runs the pixels through the app's path: lossless PNG in memory, ImageSource, then codec::encode
// with the setting as a fraction, 78 becoming 0.78. When measureLuma times this call, the PNG
// round trip counts towards the CPU seconds of every format alike.
std::vector<std::uint8_t> appEncode(const VImage& pixels, ostrel::ImageFormat format, int setting,
                                    ostrel::EncoderSpeed speed = ostrel::EncoderSpeed::balanced)
{
    using namespace ostrel;
    void* png = nullptr;
    size_t length = 0;
    pixels.write_to_buffer(".png", &png, &length, VImage::option()->set("compression", 1));
    const std::vector<std::uint8_t> source(static_cast<std::uint8_t*>(png), static_cast<std::uint8_t*>(png) + length);
    g_free(png);
    const codec::Bitmap bitmap = *codec::ImageSource::open(source)->decodeFirstImage();
    return codec::encode(bitmap, {.format = format, .lossyQuality = setting / 100.0, .keepMetadata = false,
                                  .progressiveJPEG = true, .speed = speed})
        .bytes;
}

// One encoder setting against luma SSIM: the swept values, ascending in quality.
using Encoder = std::function<std::vector<std::uint8_t>(const VImage&, double value)>;

// The values must ascend in quality, because equivalentQ relies on that order. The encoder gets
// the raw value, while the key is scaled and rounded to an integer: with scale 100 a distance of
// -2.2 is stored as -220.
std::vector<std::pair<int, Measured>> lumaSweep(const VImage& pixels, const std::vector<double>& values, const Encoder& encoder,
                                                double scale)
{
    std::vector<std::pair<int, Measured>> sweep;
    for (double value : values)
        sweep.emplace_back(int(std::lround(value * scale)), measureLuma(pixels, [&] { return encoder(pixels, value); }));
    return sweep;
}

// webpsave takes a whole Q, so a fraction in the swept values would be cut off.
const Encoder webpAt = [](const VImage& image, double q) {
    return blobBytes(image.webpsave_buffer(
        VImage::option()->set("Q", int(q))->set("smart_subsample", true)->set("effort", 4)->set("strip", true)));
};
// Negative distance so that the sweep ascends in quality like Q does.
const Encoder jxlAt = [](const VImage& image, double minusDistance) {
    return blobBytes(image.jxlsave_buffer(VImage::option()->set("distance", -minusDistance)->set("effort", 7)->set("strip", true)));
};

void formats(const std::vector<Photo>& photos)
{
    using ostrel::ImageFormat;
    // Taken from the first photo and used for all of them, which holds because main makes every
    // photo the same size. The list must not be empty.
    const double megapixels = photos.front().pixels.width() * double(photos.front().pixels.height()) / 1e6;
    std::printf("Luma-SSIM-equivalent settings (WebP effort 4 with smart subsampling, JPEG XL effort 7):\n");
    std::printf("  %-10s %4s %8s %7s | %6s %8s %6s | %8s %8s %6s\n", "photo", "JPEG", "bytes", "SSIM", "WebP Q", "bytes",
                "ratio", "JXL dist", "bytes", "ratio");
    const std::vector<double> webpQs{10, 25, 40, 55, 70, 80, 90, 97};
    const std::vector<double> jxlDistances{-9, -6, -4, -3, -2.2, -1.6, -1.1, -0.7, -0.35};
    for (const auto& photo : photos) {
        const auto webp = lumaSweep(photo.pixels, webpQs, webpAt, 1);
        const auto jxl = lumaSweep(photo.pixels, jxlDistances, jxlAt, 100);
        for (int setting : {10, 30, 58, 78, 90}) {
            const Measured j = measureLuma(photo.pixels, [&] { return appEncode(photo.pixels, ImageFormat::jpeg, setting); });
            const Equivalent w = equivalentQ(webp, j.ssim);
            const Equivalent x = equivalentQ(jxl, j.ssim);
            // Turns the JPEG XL key back into a distance: -160 prints as 1.60.
            std::printf("  %-10s %4d %8.0f %7.4f | %6.1f %8.0f %6.2f | %8.2f %8.0f %6.2f\n", photo.name, setting, j.bytes,
                        j.ssim, w.q, w.bytes, w.bytes / j.bytes, -x.q / 100, x.bytes, x.bytes / j.bytes);
        }
    }

    std::printf("\nThe app's own path at each setting: bytes / JPEG's, luma SSIM, CPU s per megapixel (%.1f MP)\n", megapixels);
    std::printf("  %-10s %4s", "photo", "set");
    // JPEG has to stay first, because its size is the divisor for the other formats in the row and
    // is zero until JPEG has been measured.
    const ImageFormat lossyFormats[] = {ImageFormat::jpeg, ImageFormat::webp, ImageFormat::jxl, ImageFormat::heic,
                                        ImageFormat::avif};
    for (ImageFormat format : lossyFormats)
        std::printf(" | %5s %6s %6s", std::string(format.displayBadge()).c_str(), "SSIM", "s/MP");
    std::printf("\n");
    for (const auto& photo : photos)
        for (int setting : {30, 58, 78, 90}) {
            std::printf("  %-10s %4d", photo.name, setting);
            double jpegBytes = 0;
            for (ImageFormat format : lossyFormats) {
                const Measured m = measureLuma(photo.pixels, [&] { return appEncode(photo.pixels, format, setting); });
                if (format == ImageFormat::jpeg)
                    jpegBytes = m.bytes;
                std::printf(" | %5.2f %6.4f %6.2f", m.bytes / jpegBytes, m.ssim, m.seconds / megapixels);
            }
            std::printf("\n");
        }
}

void effort(const std::vector<Photo>& photos)
{
    const double megapixels = photos.front().pixels.width() * double(photos.front().pixels.height()) / 1e6;
    std::printf("Bytes at the luma SSIM of our JPEG at 78, against CPU seconds per megapixel:\n");
    std::printf("  %-10s %-6s %6s %9s %7s\n", "photo", "codec", "effort", "bytes", "s/MP");
    // One codec with the efforts to try and the settings to sweep at each. values must ascend in
    // quality and scale goes to lumaSweep, so JPEG XL uses negative distances and 100.
    struct Curve {
        const char* codec;
        std::vector<int> efforts;
        std::vector<double> values;
        double scale;
        std::function<std::vector<std::uint8_t>(const VImage&, double, int)> encode;
    };
    // Each curve has only four settings, so its range has to enclose the target SSIM for the
    // interpolation to hold. With 14 codec and effort pairs this makes 56 encodes per photo, plus
    // the JPEG that sets the target.
    const std::vector<Curve> curves{
        {"AVIF", {0, 2, 3, 4, 5}, {40, 55, 70, 85}, 1,
         [](const VImage& image, double q, int e) {
             return blobBytes(image.heifsave_buffer(VImage::option()->set("Q", int(q))->set("compression",
                 VIPS_FOREIGN_HEIF_COMPRESSION_AV1)->set("effort", e)->set("strip", true)));
         }},
        {"HEIC", {0, 9}, {30, 40, 50, 60}, 1,
         [](const VImage& image, double q, int e) {
             return blobBytes(image.heifsave_buffer(VImage::option()->set("Q", int(q))->set("compression",
                 VIPS_FOREIGN_HEIF_COMPRESSION_HEVC)->set("effort", e)->set("strip", true)));
         }},
        {"JXL", {1, 3, 5, 7, 8}, {-3, -2, -1.4, -0.9}, 100,
         [](const VImage& image, double d, int e) {
             return blobBytes(image.jxlsave_buffer(VImage::option()->set("distance", -d)->set("effort", e)->set("strip", true)));
         }},
        {"WebP", {4, 6}, {55, 70, 80, 90}, 1,
         [](const VImage& image, double q, int e) {
             return blobBytes(image.webpsave_buffer(
                 VImage::option()->set("Q", int(q))->set("smart_subsample", true)->set("effort", e)->set("strip", true)));
         }},
    };
    for (const auto& photo : photos) {
        const double target = measureLuma(photo.pixels, [&] { return appEncode(photo.pixels, ostrel::ImageFormat::jpeg, 78); }).ssim;
        for (const Curve& curve : curves)
            for (int e : curve.efforts) {
                // Swept again for each effort, since the same Q can give another SSIM at another
                // effort. Comparing bytes at one Q would mix up size and quality.
                const auto sweep = lumaSweep(photo.pixels, curve.values,
                                             [&](const VImage& image, double v) { return curve.encode(image, v, e); }, curve.scale);
                double seconds = 0;
                for (const auto& point : sweep)
                    seconds += point.second.seconds;
                // The bytes are interpolated at the target, but the time is the mean over the
                // sweep: four encodes taking 24 CPU seconds together at 3.15 megapixels give about
                // 1.9 s/MP.
                std::printf("  %-10s %-6s %6d %9.0f %7.3f\n", photo.name, curve.codec, e, equivalentQ(sweep, target).bytes,
                            seconds / sweep.size() / megapixels);
            }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the photos are made, as they already use libvips.
    ostrel::codec::initialize();
    const std::string mode = argc > 1 ? argv[1] : "check";
    // The size counts only when both numbers follow the mode; a lone width is ignored and the
    // defaults stay.
    const int width = argc > 3 ? std::atoi(argv[2]) : 2048;
    const int height = argc > 3 ? std::atoi(argv[3]) : 1536;
    const std::vector<Photo> photos{{"landscape", landscape(width, height).copy_memory()},
                                    {"texture", texture(width, height).copy_memory()},
                                    {"sky", sky(width, height).copy_memory()},
                                    {"city", city(width, height).copy_memory()}};
    std::printf("%d x %d (%.1f megapixels), %d threads for libvips\n\n", width, height, width * height / 1e6,
                vips_concurrency_get());
    if (mode == "sweep")
        sweep(photos);
    else if (mode == "formats")
        formats(photos);
    else if (mode == "effort")
        effort(photos);
    else
        check(photos);
    return 0;
}
