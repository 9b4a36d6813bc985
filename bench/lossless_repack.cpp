// The engine's lossless pass on one file, as a program, so bench/lossless_bench.py can measure it the
// same way as the tools it is compared with.
//   lossless_repack IN OUT    (PNG or JPEG by the name's ending; all metadata kept; the PNG pass at its
//                             strongest, as with the encoder speed Smaller)
#include "engine/LosslessStep.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN OUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string name = argv[1];
    const bool png = name.size() > 4 && name.substr(name.size() - 4) == ".png";
    ostrel::CompressionOptions options;
    options.stripMetadata = false;
    options.encoderSpeed = ostrel::EncoderSpeed::smaller;
    const auto repacked =
        ostrel::repackedWithoutLoss(png ? ostrel::ImageFormat::png : ostrel::ImageFormat::jpeg, bytes, options);
    if (!repacked) {
        std::fprintf(stderr, "%s: not repacked\n", argv[1]);
        return 1;
    }
    // The engine keeps the smaller file.
    const auto& kept = repacked->size() < bytes.size() ? *repacked : bytes;
    std::ofstream(argv[2], std::ios::binary).write(reinterpret_cast<const char*>(kept.data()), std::streamsize(kept.size()));
    return 0;
}
