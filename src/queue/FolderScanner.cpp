#include "FolderScanner.h"

#include "model/ImageFormat.h"
#include "model/Text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

std::string lowerCasedExtension(const fs::path& path)
{
    return lowerCased(pathExtension(path));
}

bool hasSupportedExtension(const fs::path& path)
{
    return ImageFormat::supportedInputExtensions().contains(lowerCasedExtension(path));
}

bool isHidden(const fs::path& path)
{
    return path.filename().string().starts_with('.');
}

// Folders that the desktop shows as one document; their contents are not the user's images.
bool isPackage(const fs::path& folder)
{
    static constexpr std::array<std::string_view, 9> packageExtensions{
        "app", "bundle", "framework", "plugin", "kext", "xpc", "appex", "rtfd", "photoslibrary"};
    const std::string extension = lowerCasedExtension(folder);
    return std::find(packageExtensions.begin(), packageExtensions.end(), extension) != packageExtensions.end();
}

// The folder of a file found below root, relative to root ("" directly inside it).
fs::path folderBelow(const fs::path& root, const fs::path& file)
{
    fs::path normalRoot = root.lexically_normal();
    if (!normalRoot.has_filename())
        normalRoot = normalRoot.parent_path();
    fs::path relative = file.parent_path().lexically_normal().lexically_relative(normalRoot);
    return relative == "." ? fs::path() : relative;
}

// The image files lying directly in `folder` go to `images`, its subfolders to `subfolders`, each in the
// order the file system yields them. Hidden entries and packages are skipped; symbolic links are neither
// accepted nor followed, so link cycles cannot trap a walk. A folder that cannot be read, or stops
// being readable, yields what was read of it.
void listFolder(const fs::path& root, const fs::path& folder, std::vector<FoundImage>& images,
                std::vector<fs::path>& subfolders)
{
    constexpr auto options = fs::directory_options::skip_permission_denied;
    std::error_code error;
    for (fs::directory_iterator entries(folder, options, error); !error && entries != fs::directory_iterator();
         entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        if (isHidden(entry.path()))
            continue;
        // The entry's own type comes with the listing; asking for it costs no extra system call.
        std::error_code typeError;
        if (entry.is_symlink(typeError) || typeError)
            continue;
        if (entry.is_directory(typeError)) {
            if (!isPackage(entry.path()))
                subfolders.push_back(entry.path());
        } else if (!typeError && entry.is_regular_file(typeError) && hasSupportedExtension(entry.path())) {
            images.push_back({entry.path(), folderBelow(root, entry.path())});
        }
    }
}

} // namespace

std::vector<fs::path> FolderScanner::collectSupportedImageURLs(const std::vector<fs::path>& urls, std::stop_token stop)
{
    std::vector<fs::path> paths;
    for (FoundImage& image : collectSupportedImages(urls, stop))
        paths.push_back(std::move(image.url));
    return paths;
}

std::vector<FoundImage> FolderScanner::collectSupportedImages(const std::vector<fs::path>& urls, std::stop_token stop)
{
    std::vector<FoundImage> accepted;
    ImageWalk walk(urls);
    for (std::vector<FoundImage> batch; walk.next(batch, stop);)
        std::move(batch.begin(), batch.end(), std::back_inserter(accepted));
    return accepted;
}

ScannedRows FolderScanner::scanForRows(const std::vector<fs::path>& urls, std::stop_token stop)
{
    // Rows are built here, file sizes included, so that the GUI thread only has to merge them.
    ScannedRows rows;
    std::unordered_set<std::string> seen;
    for (FoundImage& image : collectSupportedImages(urls, stop)) {
        std::string path = standardizedPath(image.url).string();
        if (!seen.insert(path).second)
            continue;
        rows.items.emplace_back(std::move(image.url)).relativeFolder = std::move(image.relativeFolder);
        rows.paths.push_back(std::move(path));
    }
    return rows;
}

ImageWalk::ImageWalk(std::vector<fs::path> urls) : urls_(std::move(urls)) {}

ImageWalk::~ImageWalk() = default;

bool ImageWalk::next(std::vector<FoundImage>& batch, const std::stop_token& stop)
{
    batch.clear();
    while (!stop.stop_requested()) {
        if (nextFromFolders(batch, stop))
            return true;
        if (nextURL_ >= urls_.size())
            return false;
        const fs::path& url = urls_[nextURL_++];
        std::error_code error;
        const fs::file_status status = fs::status(url, error);
        if (error || !fs::exists(status))
            continue;
        if (fs::is_directory(status)) {
            root_ = url;
            folders_.push_back(url);
        } else if (hasSupportedExtension(url)) {
            batch.push_back({url, {}});
            return true;
        }
    }
    return false;
}

bool ImageWalk::nextFromFolders(std::vector<FoundImage>& batch, const std::stop_token& stop)
{
    std::vector<fs::path> subfolders;
    while (!folders_.empty() && !stop.stop_requested()) {
        const fs::path folder = std::move(folders_.back());
        folders_.pop_back();
        subfolders.clear();
        listFolder(root_, folder, batch, subfolders);
        // Depth-first, subfolders in the order they were listed.
        std::move(subfolders.rbegin(), subfolders.rend(), std::back_inserter(folders_));
        if (!batch.empty())
            return true;
    }
    return false;
}

} // namespace ostrel
