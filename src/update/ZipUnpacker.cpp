/*
 * Streams the archive through libarchive from a reader to a disk writer, one entry at a time.
 * unpackZip opens both ends and makes the folder canonical; unpackEntries then judges each entry
 * by its header, rewrites its path and mode, and copies the data of regular files. One Budget runs
 * through the whole archive and stops it when a limit is passed. Links are judged twice: an
 * absolute target is refused at its header, and once the writer is closed linkLeavingFolder
 * resolves what lies on disk. On failure, entries already written stay in the folder.
 */
#include "ZipUnpacker.h"

#include "model/CompressionItem.h"

#include <QCoreApplication>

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
    return text ? QString::fromUtf8(text) : QCoreApplication::translate("UpdateFailure", "The archive could not be read.");
}

// Tells whether a name, joined to the folder, stays below it. An entry without a pathname arrives
// here as an empty path and is refused.
bool isConfinedRelativePath(const fs::path& path)
{
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    // Whole components are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside.
    for (const fs::path& component : path) {
        if (component == "..")
            return false;
    }
    return true;
}

std::optional<QString> refusalOf(archive_entry* entry, const fs::path& name)
{
    if (!isConfinedRelativePath(name))
        return QCoreApplication::translate("UpdateFailure", "The archive holds an entry outside its folder: %1").arg(QString::fromStdString(name.string()));
    if (archive_entry_hardlink(entry))
        return QCoreApplication::translate("UpdateFailure", "The archive holds a hard link: %1").arg(QString::fromStdString(name.string()));
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
        return QCoreApplication::translate("UpdateFailure", "The archive holds a special file: %1").arg(QString::fromStdString(name.string()));
    // A relative target such as "../x" passes here, since where it leads depends on the link's
    // place; linkLeavingFolder settles that on disk.
    if (type == AE_IFLNK && fs::path(archive_entry_symlink(entry) ? archive_entry_symlink(entry) : "").is_absolute())
        return QCoreApplication::translate("UpdateFailure", "The archive holds a link outside its folder: %1").arg(QString::fromStdString(name.string()));
    return std::nullopt;
}

void normaliseMode(archive_entry* entry)
{
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK)
        return;
    // Folders need the execute bit to be entered. For a file one execute bit of any class is
    // enough: 0700 & 0111 is 0100, which gives 0755, while 0640 gives 0644.
    const bool executable = type == AE_IFDIR || (archive_entry_perm(entry) & 0111) != 0;
    archive_entry_set_perm(entry, executable ? 0755 : 0644);
}

// What may still be unpacked, shared by the entries of one archive, so many small files reach the
// limit just as one large file does.
struct Budget {
    qint64 bytesLeft;
    qint64 entriesLeft;
};

UnpackFailure overLimit(const QString& limit)
{
    return {QCoreApplication::translate("UpdateFailure", "The archive unpacks to more than %1.").arg(limit), true};
}

// Counted as the data arrives, not from the sizes the archive announces.
std::optional<UnpackFailure> copyData(archive* in, archive* out, qint64 maximumBytes, Budget& budget)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(in, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        // ARCHIVE_WARN is not ARCHIVE_OK either, so a mere warning ends the unpacking too.
        if (status != ARCHIVE_OK)
            return UnpackFailure{archiveError(in)};
        // Charged before the write, so the block that passes the limit does not reach the disk.
        // With 100 bytes allowed, blocks of 60 and 40 leave 0 and pass; 60 and 50 leave -10.
        budget.bytesLeft -= static_cast<qint64>(size);
        if (budget.bytesLeft < 0)
            return overLimit(QString::fromStdString(CompressionItem::formatBytes(maximumBytes)));
        if (archive_write_data_block(out, block, size, offset) != ARCHIVE_OK)
            return UnpackFailure{archiveError(out)};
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
        // Seen from a folder /u/f, a target /u/x becomes ../x and is refused; a link to the folder
        // itself becomes "." and passes.
        const fs::path relative = target.lexically_relative(folder);
        if (resolveError || relative.empty() || *relative.begin() == "..")
            return QCoreApplication::translate("UpdateFailure", "The archive holds a link outside its folder: %1")
                .arg(QString::fromStdString(it->path().lexically_relative(folder).string()));
    }
    // A walk that broke off has not seen every link, so its error counts as a refusal.
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
}

std::optional<UnpackFailure> unpackEntries(archive* in, archive* out, const fs::path& folder, qint64 maximumBytes,
                                           qint64 maximumEntries)
{
    Budget budget{maximumBytes, maximumEntries};
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(in, &entry);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        if (status != ARCHIVE_OK)
            return UnpackFailure{archiveError(in)};
        // With 2 entries allowed the counter goes 1, 0, -1, so the third is refused. Folders and
        // links count as well.
        if (--budget.entriesLeft < 0)
            return overLimit(QStringLiteral("%1 entries").arg(maximumEntries));
        const char* pathname = archive_entry_pathname(entry);
        const fs::path name(pathname ? pathname : "");
        if (std::optional<QString> refusal = refusalOf(entry, name))
            return UnpackFailure{*refusal};
        archive_entry_set_pathname(entry, (folder / name.lexically_normal()).c_str());
        normaliseMode(entry);
        if (archive_write_header(out, entry) != ARCHIVE_OK)
            return UnpackFailure{archiveError(out)};
        // Data is read whatever size the entry announces: a zip may announce none and hold plenty.
        if (archive_entry_filetype(entry) == AE_IFREG) {
            if (std::optional<UnpackFailure> failure = copyData(in, out, maximumBytes, budget))
                return failure;
        }
        if (archive_write_finish_entry(out) != ARCHIVE_OK)
            return UnpackFailure{archiveError(out)};
    }
}

} // namespace

std::optional<UnpackFailure> unpackZip(const QString& archivePath, const QString& folder, qint64 maximumBytes,
                                       qint64 maximumEntries)
{
    ArchivePointer in(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(in.get());
    if (archive_read_open_filename(in.get(), archivePath.toLocal8Bit().constData(), 64 * 1024) != ARCHIVE_OK)
        return UnpackFailure{archiveError(in.get())};

    ArchivePointer out(archive_write_disk_new(), archive_write_free);
    // The secure flags are a second line behind the checks above: never write through a link, never
    // an entry's path ".." (entries are written under the folder's absolute path).
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                  | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    // No link in the folder's own path, so that the link check sees only the archive's links.
    std::error_code error;
    const fs::path root = fs::canonical(fs::path(folder.toStdString()), error);
    if (error)
        return UnpackFailure{QString::fromStdString(error.message())};
    if (std::optional<UnpackFailure> failure = unpackEntries(in.get(), out.get(), root, maximumBytes, maximumEntries))
        return failure;
    // libarchive leaves the final permissions of folders to the close, so its result matters as
    // much as a write's.
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return UnpackFailure{archiveError(out.get())};
    // Waits for the last entry, as a link may lead through links that come later in the archive.
    if (std::optional<QString> refusal = linkLeavingFolder(root))
        return UnpackFailure{*refusal};
    return std::nullopt;
}

} // namespace ostrel
