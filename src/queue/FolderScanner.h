#pragma once

#include "model/CompressionItem.h"

#include <QtGlobal>

#include <cstddef>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The rows of one intake scan, without duplicates among themselves, each with its standardized
// path at the same position.
struct ScannedRows {
    std::vector<CompressionItem> items;
    std::vector<std::string> paths;
};

// What a scan that found nothing says; translated in the "FolderScanner" context.
inline constexpr const char* noSupportedImagesMessage =
    QT_TRANSLATE_NOOP("FolderScanner", "No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.");

struct FoundImage {
    std::filesystem::path url;
    std::filesystem::path relativeFolder;
};

// The supported image files at and below chosen paths, a batch at a time: one file given by itself, or
// the files lying directly in one folder of a scan. A caller can act on a batch before the walk goes on,
// so a long scan needs no memory beyond the folders still open. Not thread-safe.
class ImageWalk {
public:
    explicit ImageWalk(std::vector<std::filesystem::path> urls);
    ImageWalk(const ImageWalk&) = delete;
    ImageWalk& operator=(const ImageWalk&) = delete;
    ~ImageWalk();

    // Replaces `batch` with the next non-empty batch; false when the walk is over or stopped.
    bool next(std::vector<FoundImage>& batch, const std::stop_token& stop = {});

private:
    bool nextFromFolders(std::vector<FoundImage>& batch, const std::stop_token& stop);

    std::vector<std::filesystem::path> urls_;
    std::size_t nextURL_ = 0;
    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_; // still to list, below root_
};

// Finds the supported image files at and below chosen paths. Plain C++, safe on any thread.
class FolderScanner {
public:
    // The supported image files at and below the given paths in the order of ImageWalk (a folder's files
    // before its subfolders'), duplicates kept.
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
