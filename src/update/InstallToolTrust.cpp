#include "InstallToolTrust.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Why `path` could have been changed by someone other than root.
std::optional<QString> notRootsOnly(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QCoreApplication::translate("UpdateFailure", "\"%1\" cannot be examined").arg(path);
    if (status.st_uid != 0)
        return QCoreApplication::translate("UpdateFailure", "\"%1\" belongs to user %2, not root").arg(path).arg(status.st_uid);
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QCoreApplication::translate("UpdateFailure", "\"%1\" can be written by users other than root").arg(path);
    return std::nullopt;
}

} // namespace

bool replacingNeedsAdministrator(const QString& target)
{
    const QFileInfo bundle(target);
    return !writable(bundle.absolutePath()) || (bundle.exists() && !writable(bundle.absoluteFilePath()));
}

std::optional<QString> administratorRefusal(const QString& tool)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(tool).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QCoreApplication::translate("UpdateFailure", "\"%1\" is not a plain file").arg(tool);
    // The file, then each folder up to the root: any of them held by a user could swap what runs.
    for (QString path = QDir::cleanPath(tool);; path = QFileInfo(path).absolutePath()) {
        if (std::optional<QString> reason = notRootsOnly(path))
            return reason;
        if (path == QLatin1String("/"))
            return std::nullopt;
    }
}

} // namespace ostrel
