// The engine's batch path as the queue drives it: JOBS workers, each taking the next file of
// SOURCE_FOLDER with the given extension and calling the image engine (PNGs go on to the pngquant
// engine).
//   engine_bench SOURCE_FOLDER OUTPUT_FOLDER JOBS EXTENSION [LONG_EDGE]
// Writes SOURCE-min.EXT files into OUTPUT_FOLDER with the default options (JPEG: quality 78,
// progressive, stripped), skip-if-larger off so that every file is written, as the tools run
// directly write it. A PNG whose minimum quality is out of reach is skipped, as pngquant skips it.
// With LONG_EDGE, every image is first scaled down to that long edge.
// Prints the process's peak resident memory in KB on standard error. Exits 1 if any file failed.
#include "engine/ImageCompressionEngine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s SOURCE_FOLDER OUTPUT_FOLDER JOBS EXTENSION [LONG_EDGE]\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == argv[4])
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());

    ostrel::CompressionOptions options;
    options.folderMode = ostrel::DestinationFolderMode::customFolder;
    options.customFolderPath = argv[2];
    options.skipIfLarger = false;
    if (argc == 6) {
        options.resizeMode = ostrel::ResizeMode::longEdge;
        options.resizeLongEdge = std::atoi(argv[5]);
    }

    auto& engine = ostrel::ImageCompressionEngine::shared();
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    {
        std::vector<std::jthread> workers;
        for (int job = 0; job < std::max(1, std::atoi(argv[3])); ++job)
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < sources.size(); index = next++) {
                    auto result = engine.compress(sources[index], options);
                    if (result.kind == ostrel::CompressionResult::Kind::failure) {
                        std::fprintf(stderr, "%s: %s\n", sources[index].c_str(), result.text.english().c_str());
                        ++failures;
                    }
                }
                ostrel::ImageCompressionEngine::releaseThreadResources();
            });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak RSS %ld KB\n", usage.ru_maxrss);
    return failures == 0 ? 0 : 1;
}
