#pragma once

#include "model/CompressionItem.h"

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

namespace ostrel {

// The rows of one intake scan, without duplicates among themselves, each with its standardized
// path at the same position.
struct ScannedRows {
    std::vector<CompressionItem> items;
    std::vector<std::string> paths;
};

struct FoundImage {
    std::filesystem::path url;
    std::filesystem::path relativeFolder;
};

// Finds the supported image files at and below chosen paths. Plain C++, safe on any thread.
class FolderScanner {
public:
    // The supported image files at and below the given paths, in encounter order, duplicates kept.
    // Hidden entries and package contents met inside a folder are skipped; symbolic links are
    // neither accepted nor followed; unreadable folders are passed over.
    static std::vector<std::filesystem::path> collectSupportedImageURLs(const std::vector<std::filesystem::path>& urls,
                                                                        std::stop_token stop = {});
    // The same files, each with the folder it lies in relative to the given folder it was found
    // below (empty for a file given by itself or lying directly in that folder).
    static std::vector<FoundImage> collectSupportedImages(const std::vector<std::filesystem::path>& urls,
                                                          std::stop_token stop = {});
    // Rows for those files, file sizes included, so that the GUI thread only has to merge them.
    static ScannedRows scanForRows(const std::vector<std::filesystem::path>& urls, std::stop_token stop = {});
};

} // namespace ostrel
