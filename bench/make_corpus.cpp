// Makes the benchmark corpus: camera-like JPEG photos and screenshot-like PNGs, reproducibly.
//   make_corpus OUTDIR PHOTOS SCREENSHOTS [PHOTO_WIDTH PHOTO_HEIGHT]
#include <vips/vips8>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using vips::VImage;

namespace {

// Smooth large shapes, finer texture, a colour cast across the frame and sensor noise. Each channel
// takes its own window of a larger noise field, so the channels differ like real colour does.
VImage photo(int width, int height, int seed)
{
    // Room for the channel windows: the largest shift is 64 * 2 + 63 = 191, just under the margin
    // of 192, so each crop stays inside the noise field.
    const int margin = 64 * 3;
    VImage broad = VImage::perlin(width + margin, height + margin,
                                  VImage::option()->set("cell_size", 256 + 32 * (seed % 4)));
    VImage detail = VImage::perlin(width + margin, height + margin, VImage::option()->set("cell_size", 23));
    VImage xyz = VImage::xyz(width, height);
    auto channel = [&](int index, double base, double slopeX, double slopeY) {
        // For seed 1 the three shifts are 37, 101 and 165. The detail layer is shifted the
        // opposite way horizontally, so the two layers do not line up the same in each channel.
        const int shift = 64 * index + (seed * 37) % 64;
        VImage gradient = xyz[0] * (slopeX / width) + xyz[1] * (slopeY / height);
        // The default mean of 128 is kept here and lifts each channel to mid-grey, which is why
        // the base values are so small.
        VImage noise = VImage::gaussnoise(width, height, VImage::option()->set("sigma", 4.0));
        return broad.crop(shift, shift, width, height) * 150 + detail.crop(margin - shift, shift, width, height) * 40
               + gradient + noise + base;
    };
    VImage rgb = channel(0, 10, 60, -40).bandjoin(channel(1, 0, -30, 50)).bandjoin(channel(2, -10, 20, 70));
    return rgb.cast(VIPS_FORMAT_UCHAR).copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// Flat panels, a few coloured blocks and lines of text, like a desktop screenshot.
VImage screenshot(int width, int height, int seed)
{
    std::srand(static_cast<unsigned>(seed));
    VImage canvas = VImage::black(width, height, VImage::option()->set("bands", 3)) + std::vector<double>{246, 246, 248};
    // Adding the background colour turned the image into float; the cast brings it back to 8 bits
    // before the drawing.
    canvas = canvas.cast(VIPS_FORMAT_UCHAR);
    canvas.draw_rect({228, 230, 236}, 0, 0, width, 56, VImage::option()->set("fill", true));
    canvas.draw_rect({238, 240, 244}, 0, 56, 260, height - 56, VImage::option()->set("fill", true));
    for (int i = 0; i < 6; ++i) {
        const std::vector<double> colour{double(std::rand() % 200 + 30), double(std::rand() % 200 + 30),
                                         double(std::rand() % 200 + 30)};
        // The modulo needs a width above 700 and a height above 400. At 1920 x 1080 a block ends
        // at x = 1898 and y = 988 at the most, so it stays inside the frame.
        canvas.draw_rect(colour, 300 + (std::rand() % (width - 700)), 90 + (std::rand() % (height - 400)), 180 + std::rand() % 200,
                         60 + std::rand() % 160, VImage::option()->set("fill", true));
    }
    // Keeps the last line clear of the bottom edge: 34 lines at a height of 1080, 47 at 1440.
    for (int line = 0; line * 28 + 90 < height - 40; ++line) {
        const std::string words = "Line " + std::to_string(line + 1) + ": compress images in batches, PNG JPEG HEIC AVIF "
                                  + std::to_string(std::rand());
        VImage text = VImage::text(words.c_str(), VImage::option()->set("dpi", 96)->set("font", "DejaVu Sans 11"));
        // The text image is a mask with 255 for full ink, so this inverts it to dark grey 25 on
        // white 255, with the soft edges in between.
        VImage ink = (255 - text * (230.0 / 255)).cast(VIPS_FORMAT_UCHAR);
        VImage inkRGB = ink.bandjoin(ink).bandjoin(ink);
        // The whole text rectangle is pasted, white background included, so it covers any block
        // beneath. insert keeps the canvas size and cuts off what sticks out.
        canvas = canvas.insert(inkRGB, 290, 90 + line * 28);
    }
    return canvas;
}

} // namespace

int main(int argc, char** argv)
{
    // libvips is started before the argument check, so a failed start also ends here with the
    // usage text.
    if (VIPS_INIT(argv[0]) != 0 || argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR PHOTOS SCREENSHOTS [PHOTO_WIDTH PHOTO_HEIGHT]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int photos = std::atoi(argv[2]);
    const int screenshots = std::atoi(argv[3]);
    const int photoWidth = argc > 5 ? std::atoi(argv[4]) : 3000;
    const int photoHeight = argc > 5 ? std::atoi(argv[5]) : 2000;
    std::filesystem::create_directories(out);
    for (int i = 0; i < photos; ++i)
        photo(photoWidth, photoHeight, i + 1).jpegsave((out / ("photo" + std::to_string(i) + ".jpg")).c_str(),
                                                       VImage::option()->set("Q", 92));
    // Even numbers are made at 1920 x 1080 and odd ones at 2560 x 1440.
    for (int i = 0; i < screenshots; ++i)
        screenshot(i % 2 ? 2560 : 1920, i % 2 ? 1440 : 1080, i + 1)
            .pngsave((out / ("screenshot" + std::to_string(i) + ".png")).c_str());
    vips_shutdown();
    return 0;
}
