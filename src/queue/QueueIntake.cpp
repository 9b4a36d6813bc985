#include "CompressionQueue.h"
#include "PathText.h"

#include "model/ImageFormat.h"
#include "model/Text.h"

#include <QMetaObject>
#include <QMimeDatabase>
#include <QPointer>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

const QString noSupportedFilesMessage =
    QStringLiteral("No supported image files (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP, BMP) were found.");
const QString selectImagesMessage =
    QStringLiteral("Select images (PNG, JPG, JPEG, HEIC, AVIF, TIFF, WebP) to add to the queue");
const QString selectFoldersMessage = QStringLiteral("Select folders to scan recursively for supported image files");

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

// Depth-first, entries in the order the file system yields them. Hidden entries and package contents
// are skipped; symbolic links are neither accepted nor followed, so link cycles cannot trap the walk.
// A folder that cannot be read, or stops being readable, is passed over without ending the walk.
void collectFromFolder(const fs::path& root, std::vector<fs::path>& accepted, const std::stop_token& stop)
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
            accepted.push_back(entry.path());
        }
        error.clear();
    }
}

std::vector<fs::path> localFiles(const QList<QUrl>& urls)
{
    std::vector<fs::path> paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.push_back(localPath(url));
    }
    return paths;
}

} // namespace

std::vector<fs::path> CompressionQueue::collectSupportedImageURLs(const std::vector<fs::path>& urls,
                                                                  std::stop_token stop)
{
    std::vector<fs::path> accepted;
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
            accepted.push_back(url);
    }
    return accepted;
}

CompressionQueue::ScannedRows CompressionQueue::scanForRows(const std::vector<fs::path>& urls, std::stop_token stop)
{
    // Rows are built here, file sizes included, so that the GUI thread only has to merge them.
    ScannedRows rows;
    std::unordered_set<std::string> seen;
    for (fs::path& url : collectSupportedImageURLs(urls, stop)) {
        std::string path = standardizedPath(url).string();
        if (!seen.insert(path).second)
            continue;
        rows.items.emplace_back(std::move(url));
        rows.paths.push_back(std::move(path));
    }
    return rows;
}

void CompressionQueue::addURLs(const std::vector<fs::path>& urls)
{
    if (urls.empty())
        return;
    ++activeScanCount_;
    setIsScanning(true);
    QPointer<CompressionQueue> queue(this);
    workers_.start([queue, urls](std::stop_token stop) {
        ScannedRows scanned = scanForRows(urls, stop);
        if (stop.stop_requested())
            return;
        if (CompressionQueue* receiver = queue.data()) {
            QMetaObject::invokeMethod(
                receiver,
                [queue, scanned = std::move(scanned)]() mutable {
                    if (queue)
                        queue->mergeScannedRows(std::move(scanned));
                },
                Qt::QueuedConnection);
        }
    });
}

void CompressionQueue::addURLs(const QList<QUrl>& urls)
{
    addURLs(localFiles(urls));
}

bool CompressionQueue::handleDrop(const QList<QUrl>& urls)
{
    std::vector<fs::path> files = localFiles(urls);
    if (files.empty())
        return false;
    addURLs(files);
    return true;
}

void CompressionQueue::mergeScannedRows(ScannedRows scanned)
{
    appendNewRows(std::move(scanned));
    // Only now, so whoever waits for the scan's end finds its rows (or its alert) already there.
    activeScanCount_ = std::max(activeScanCount_ - 1, 0);
    setIsScanning(activeScanCount_ > 0);
}

void CompressionQueue::appendNewRows(ScannedRows scanned)
{
    if (scanned.items.empty()) {
        Q_EMIT alertRaised(noSupportedFilesMessage);
        return;
    }
    // Against the rows present now, so overlapping intakes of the same files still add each once.
    std::unordered_set<std::string> queuedPaths;
    queuedPaths.reserve(items().size());
    for (const CompressionItem& item : items())
        queuedPaths.insert(standardizedPath(item.url).string());
    std::vector<CompressionItem>& newItems = scanned.items;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < newItems.size(); ++i) {
        if (queuedPaths.contains(scanned.paths[i]))
            continue;
        if (kept != i)
            newItems[kept] = std::move(newItems[i]);
        ++kept;
    }
    newItems.erase(newItems.begin() + static_cast<std::ptrdiff_t>(kept), newItems.end());
    model_.append(std::move(newItems));
}

void CompressionQueue::presentOpenPanel(bool selectFolders)
{
    if (selectFolders)
        Q_EMIT openPanelRequested(true, selectFoldersMessage, {});
    else
        Q_EMIT openPanelRequested(false, selectImagesMessage, openPanelNameFilters());
}

QStringList CompressionQueue::openPanelNameFilters()
{
    // One filter holding every pattern, limited to extensions the intake accepts (the system's
    // types also list *.jpe or *.dib, which the scan would drop again).
    QMimeDatabase database;
    QStringList patterns;
    for (const std::string& name : ImageFormat::openPanelContentTypes()) {
        const QMimeType type = database.mimeTypeForName(QString::fromStdString(name));
        if (!type.isValid())
            continue;
        for (const QString& pattern : type.globPatterns()) {
            const bool accepted = pattern.startsWith(QStringLiteral("*.")) &&
                                  ImageFormat::supportedInputExtensions().contains(pattern.mid(2).toLower().toStdString());
            if (accepted && !patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    return {patterns.join(QLatin1Char(' '))};
}

} // namespace ostrel
