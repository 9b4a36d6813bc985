#include "ZipUnpacker.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <memory>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

using ArchivePointer = std::unique_ptr<archive, int (*)(archive*)>;

QString archiveError(archive* handle)
{
    const char* text = archive_error_string(handle);
    return text ? QString::fromUtf8(text) : QStringLiteral("The archive could not be read.");
}

bool isConfinedRelativePath(const fs::path& path)
{
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    for (const fs::path& component : path) {
        if (component == "..")
            return false;
    }
    return true;
}

std::optional<QString> refusalOf(archive_entry* entry, const fs::path& name)
{
    if (!isConfinedRelativePath(name))
        return QStringLiteral("The archive holds an entry outside its folder: %1").arg(QString::fromStdString(name.string()));
    if (archive_entry_hardlink(entry))
        return QStringLiteral("The archive holds a hard link: %1").arg(QString::fromStdString(name.string()));
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
        return QStringLiteral("The archive holds a special file: %1").arg(QString::fromStdString(name.string()));
    if (type == AE_IFLNK && fs::path(archive_entry_symlink(entry) ? archive_entry_symlink(entry) : "").is_absolute())
        return QStringLiteral("The archive holds a link outside its folder: %1").arg(QString::fromStdString(name.string()));
    return std::nullopt;
}

void normaliseMode(archive_entry* entry)
{
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK)
        return;
    const bool executable = type == AE_IFDIR || (archive_entry_perm(entry) & 0111) != 0;
    archive_entry_set_perm(entry, executable ? 0755 : 0644);
}

std::optional<QString> copyData(archive* in, archive* out)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(in, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        if (status != ARCHIVE_OK)
            return archiveError(in);
        if (archive_write_data_block(out, block, size, offset) != ARCHIVE_OK)
            return archiveError(out);
    }
}

// Resolving links on disk catches what a look at one link's text cannot: a chain of links that
// together lead out of the folder. `folder` is canonical.
std::optional<QString> linkLeavingFolder(const fs::path& folder)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_symlink())
            continue;
        std::error_code resolveError;
        const fs::path target = fs::weakly_canonical(it->path(), resolveError);
        const fs::path relative = target.lexically_relative(folder);
        if (resolveError || relative.empty() || *relative.begin() == "..")
            return QStringLiteral("The archive holds a link outside its folder: %1")
                .arg(QString::fromStdString(it->path().lexically_relative(folder).string()));
    }
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
}

std::optional<QString> unpackEntries(archive* in, archive* out, const fs::path& folder)
{
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(in, &entry);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        if (status != ARCHIVE_OK)
            return archiveError(in);
        const char* pathname = archive_entry_pathname(entry);
        const fs::path name(pathname ? pathname : "");
        if (std::optional<QString> refusal = refusalOf(entry, name))
            return refusal;
        archive_entry_set_pathname(entry, (folder / name.lexically_normal()).c_str());
        normaliseMode(entry);
        if (archive_write_header(out, entry) != ARCHIVE_OK)
            return archiveError(out);
        if (archive_entry_size(entry) > 0) {
            if (std::optional<QString> failure = copyData(in, out))
                return failure;
        }
        if (archive_write_finish_entry(out) != ARCHIVE_OK)
            return archiveError(out);
    }
}

} // namespace

std::optional<QString> unpackZip(const QString& archivePath, const QString& folder)
{
    ArchivePointer in(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(in.get());
    if (archive_read_open_filename(in.get(), archivePath.toLocal8Bit().constData(), 64 * 1024) != ARCHIVE_OK)
        return archiveError(in.get());

    ArchivePointer out(archive_write_disk_new(), archive_write_free);
    // The secure flags are a second line behind the checks above: never write through a link, never
    // an entry's path ".." (entries are written under the folder's absolute path).
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                  | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    // No link in the folder's own path, so that the link check sees only the archive's links.
    std::error_code error;
    const fs::path root = fs::canonical(fs::path(folder.toStdString()), error);
    if (error)
        return QString::fromStdString(error.message());
    if (std::optional<QString> failure = unpackEntries(in.get(), out.get(), root))
        return failure;
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return archiveError(out.get());
    return linkLeavingFolder(root);
}

} // namespace ostrel
