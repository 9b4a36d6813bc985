#include "FolderScanner.h"

#include "model/ImageFormat.h"
#include "model/Text.h"

#include <algorithm>
#include <array>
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

// Depth-first, entries in the order the file system yields them. Hidden entries and package contents
// are skipped; symbolic links are neither accepted nor followed, so link cycles cannot trap the walk.
// A folder that cannot be read, or stops being readable, is passed over without ending the walk.
void collectFromFolder(const fs::path& root, std::vector<FoundImage>& accepted, const std::stop_token& stop)
{
    constexpr auto options = fs::directory_options::skip_permission_denied;
    std::error_code error;
    std::vector<fs::directory_iterator> folders;
    folders.emplace_back(root, options, error);
    if (error)
        return;
    while (!folders.empty() && !stop.stop_requested()) {
        fs::directory_iterator& current = folders.back();
        if (current == fs::directory_iterator()) {
            folders.pop_back();
            continue;
        }
        const fs::directory_entry entry = *current;
        if (current.increment(error); error) {
            current = fs::directory_iterator();
            error.clear();
        }
        if (isHidden(entry.path()))
            continue;
        // The entry's own type comes with the listing; asking for it costs no extra system call.
        const bool isLink = entry.is_symlink(error);
        if (isLink || error) {
            error.clear();
        } else if (entry.is_directory(error)) {
            if (isPackage(entry.path()))
                continue;
            fs::directory_iterator contents(entry.path(), options, error);
            if (error)
                error.clear();
            else
                folders.push_back(std::move(contents));
        } else if (!error && entry.is_regular_file(error) && hasSupportedExtension(entry.path())) {
            accepted.push_back({entry.path(), folderBelow(root, entry.path())});
        }
        error.clear();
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
    for (const fs::path& url : urls) {
        if (stop.stop_requested())
            break;
        std::error_code error;
        const fs::file_status status = fs::status(url, error);
        if (error || !fs::exists(status))
            continue;
        if (fs::is_directory(status))
            collectFromFolder(url, accepted, stop);
        else if (hasSupportedExtension(url))
            accepted.push_back({url, {}});
    }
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

} // namespace ostrel
