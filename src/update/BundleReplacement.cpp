/*
 * Installs a bundle over an existing one in three steps: copy it into a fresh staging folder, have
 * that copy verified, then rename it into place. The copying functions work from open folder
 * descriptors and single names rather than full paths, and draw on one shared budget of bytes and
 * entries. Staging lies beside the target because rename() cannot move a folder to another file
 * system. Failures travel up as a text, with nothing meaning success.
 */
#include "BundleReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace ostrel {

namespace {

namespace fs = std::filesystem;

// Both names live in the staging folder at the same time during the swap, so they must differ.
constexpr auto stagedName = "bundle";
constexpr auto replacedName = "replaced";

// After a successful swap the staging folder holds the old bundle, so this is also what deletes
// it. Errors are dropped because a destructor has nobody to report them to.
struct RemovedAtScopeEnd {
    fs::path folder;
    ~RemovedAtScopeEnd()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Not copyable, since two owners would close the same number twice, and by then it could
    // belong to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

// Reads errno, so it has to be called before any other call that may change it.
QString systemError(const QString& what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

// Passed by reference through the whole recursion, so the limits hold for the bundle as a sum and
// not for each file or folder.
struct CopyBudget {
    qint64 bytesLeft;
    qint64 entriesLeft;
};

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        // write() may take fewer bytes than it was given, so the loop goes on from where it
        // stopped; a call interrupted before writing anything is repeated.
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Only what was opened as a plain file is copied: a name swapped for a link or a pipe meanwhile fails
// here instead of being followed.
std::optional<QString> copyFileAt(int fromFolder, int toFolder, const char* name, CopyBudget& budget)
{
    const QString what = QString::fromUtf8(name);
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe. The type is
    // then read from the descriptor, so it describes the very file whose bytes are copied.
    const FileDescriptor in(::openat(fromFolder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!in.isOpen() || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return QStringLiteral("\"%1\" is not a plain file.").arg(what);
    // Any execute bit counts, the same rule by which the manifest tells "x" from "f", so the copy
    // is listed with the same kind as its source. A file of mode 0700 becomes 0755 and one of 0600
    // becomes 0644.
    const mode_t mode = (status.st_mode & 0111) != 0 ? 0755 : 0644;
    const FileDescriptor out(::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!out.isOpen())
        return systemError(what);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(in.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemError(what);
        if (count == 0)
            break;
        // Charges the bytes really read rather than the size the file reports, so one that grows
        // during the copy is still held to the limit. With 10 bytes left, a read of 11 brings the
        // budget to -1 and none of it is written.
        budget.bytesLeft -= count;
        if (budget.bytesLeft < 0)
            return QStringLiteral("The new version is larger than the update limit.");
        if (!writeAll(out.get(), buffer, count))
            return systemError(what);
    }
    // The mode given to openat() passed through the umask.
    if (::fchmod(out.get(), mode) != 0)
        return systemError(what);
    return std::nullopt;
}

// Declared ahead because copyEntryAt() and copyFolderAt() call each other, once per level of
// folders.
std::optional<QString> copyFolderAt(int fromFolder, int toFolder, CopyBudget& budget);

std::optional<QString> copyEntryAt(int fromFolder, int toFolder, const char* name, CopyBudget& budget)
{
    // Files, links and folders count alike. A limit of 2 lets two entries through and stops at the
    // third.
    if (--budget.entriesLeft < 0)
        return QStringLiteral("The new version holds more entries than the update limit.");
    const QString what = QString::fromUtf8(name);
    struct stat status {};
    if (::fstatat(fromFolder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return systemError(what);
    if (S_ISREG(status.st_mode))
        return copyFileAt(fromFolder, toFolder, name, budget);
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        // readlinkat() adds no terminating zero, so one byte of the buffer is kept back for it.
        const ssize_t length = ::readlinkat(fromFolder, name, target, sizeof target - 1);
        if (length < 0)
            return systemError(what);
        target[length] = '\0';
        return ::symlinkat(target, toFolder, name) == 0 ? std::nullopt : std::optional(systemError(what));
    }
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("\"%1\" is a special file.").arg(what);
    // Closed to others while it is being filled; the final mode is set on the descriptor once the
    // contents are in.
    if (::mkdirat(toFolder, name, 0700) != 0)
        return systemError(what);
    // The name was a folder when fstatat() looked; O_NOFOLLOW makes the open fail if it has become
    // a link since.
    const FileDescriptor from(::openat(fromFolder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const FileDescriptor to(::openat(toFolder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!from.isOpen() || !to.isOpen())
        return systemError(what);
    if (std::optional<QString> failure = copyFolderAt(from.get(), to.get(), budget))
        return failure;
    return ::fchmod(to.get(), 0755) == 0 ? std::nullopt : std::optional(systemError(what));
}

std::optional<QString> copyFolderAt(int fromFolder, int toFolder, CopyBudget& budget)
{
    // fdopendir() takes the descriptor over and closedir() closes it. The listing therefore gets a
    // duplicate, and the caller's descriptor stays open for the openat() calls made during the
    // loop.
    const int listing = ::dup(fromFolder);
    DIR* folder = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!folder) {
        if (listing >= 0)
            ::close(listing);
        return systemError(QStringLiteral("The new version cannot be read"));
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(folder, ::closedir);
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (std::optional<QString> failure = copyEntryAt(fromFolder, toFolder, entry->d_name, budget))
            return failure;
    }
    return std::nullopt;
}

// A folder beside the target, new and private to the caller (mkdtemp: 0700, never an existing name).
std::optional<fs::path> makeStagingFolder(const fs::path& target, QString* error)
{
    std::error_code status;
    fs::create_directories(target.parent_path(), status);
    // mkdtemp() replaces the six X in this string, which afterwards holds the name of the created
    // folder.
    std::string pattern = (target.parent_path() / ".ostrel-staging-XXXXXX").string();
    if (status || !::mkdtemp(pattern.data())) {
        *error = systemError(
            QStringLiteral("No folder for the new version beside \"%1\"").arg(QString::fromStdString(target.string())));
        return std::nullopt;
    }
    return fs::path(pattern);
}

std::optional<QString> stageCopy(const QString& newBundle, const fs::path& staging, const UpdateLimits& limits)
{
    const FileDescriptor from(
        ::open(newBundle.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const FileDescriptor to(::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!from.isOpen() || !to.isOpen())
        return systemError(QStringLiteral("\"%1\" cannot be opened").arg(newBundle));
    CopyBudget budget{limits.unpackedBytes, limits.unpackedEntries};
    if (::mkdirat(to.get(), stagedName, 0700) != 0)
        return systemError(QStringLiteral("The new version cannot be copied"));
    const FileDescriptor bundle(::openat(to.get(), stagedName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!bundle.isOpen())
        return systemError(QStringLiteral("The new version cannot be copied"));
    if (std::optional<QString> failure = copyFolderAt(from.get(), bundle.get(), budget))
        return failure;
    // Only the bundle is opened to others; the staging folder around it keeps the mode mkdtemp()
    // gave it.
    return ::fchmod(bundle.get(), 0755) == 0 ? std::nullopt
                                             : std::optional(systemError(QStringLiteral("The new version")));
}

// The old bundle goes aside into the staging folder first, so that it can come back if the new one
// cannot be moved in.
std::optional<QString> swapIn(const fs::path& staged, const fs::path& target, const fs::path& staging)
{
    std::error_code status;
    // symlink_status() also sees a link whose target is gone; such a link is moved aside like a
    // bundle. With no target at all, as on a first install, there is nothing to set aside.
    const bool hadTarget = fs::symlink_status(target, status).type() != fs::file_type::not_found;
    const fs::path replaced = staging / replacedName;
    if (hadTarget && ::rename(target.c_str(), replaced.c_str()) != 0)
        return systemError(QStringLiteral("\"%1\" cannot be replaced").arg(QString::fromStdString(target.string())));
    // rename() does not replace a folder that has contents, which is the other reason the old
    // bundle had to leave first.
    if (::rename(staged.c_str(), target.c_str()) != 0) {
        // The text is made before the rename back, which could overwrite errno.
        const QString failure =
            systemError(QStringLiteral("\"%1\" cannot be replaced").arg(QString::fromStdString(target.string())));
        if (hadTarget)
            ::rename(replaced.c_str(), target.c_str());
        return failure;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> replaceBundle(const QString& newBundle, const QString& target, const ReplacementRules& rules)
{
    const fs::path targetPath = fs::path(target.toStdString()).lexically_normal();
    QString error;
    const std::optional<fs::path> staging = makeStagingFolder(targetPath, &error);
    if (!staging)
        return error;
    // Declared as soon as the folder exists, so each return below removes it.
    const RemovedAtScopeEnd cleanup{*staging};

    if (std::optional<QString> failure = stageCopy(newBundle, *staging, rules.limits))
        return failure;
    const fs::path staged = *staging / stagedName;
    // swapIn() is reached only when this returns nothing, so a refused copy never touches the
    // target.
    if (std::optional<QString> refusal =
            BundleSignature::verifyRelease(QString::fromStdString(staged.string()), rules.publicKey, rules.expected))
        return refusal;
    return swapIn(staged, targetPath, *staging);
}

// The status is 2 for a wrong call or a missing install target, 1 when the replacement fails and 0
// when it is done.
int runInstallTool(const QStringList& arguments, const UpdateConfiguration& configuration)
{
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: ostrel-install-update NEW_BUNDLE VERSION\n");
        return 2;
    }
    if (configuration.installTarget.isEmpty()) {
        std::fprintf(stderr, "ostrel-install-update: it replaces only the bundle it lies in (….app/Contents/bin/)\n");
        return 2;
    }
    // The caller supplies only the advertised version; the key, product, running version and
    // limits come from the program itself.
    const ReplacementRules rules{configuration.publicKey,
                                 {BundleManifest::productId, configuration.currentVersion, arguments[1]},
                                 configuration.limits};
    if (const std::optional<QString> failure = replaceBundle(arguments[0], configuration.installTarget, rules)) {
        std::fprintf(stderr, "ostrel-install-update: %s\n", qPrintable(*failure));
        return 1;
    }
    return 0;
}

} // namespace ostrel
