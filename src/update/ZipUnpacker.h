#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ostrel {

// Unpacks a zip archive into `folder` (which must exist) with libarchive, in-process. Accepts only
// files, folders and symbolic links; refuses an absolute path, a ".." component, a hard link, and a
// symbolic link that leads outside the folder. Modes are normalised (folders and executables 0755,
// other files 0644), so what lands on disk does not depend on the archive's or the user's masks.
// An archive that unpacks past `maximumBytes` of file content or `maximumEntries` entries is refused as
// soon as it does, with `overLimit` set. Returns why it refused or failed; nothing when everything was
// unpacked.
struct UnpackFailure {
    QString message;
    bool overLimit = false;
};

std::optional<UnpackFailure> unpackZip(const QString& archivePath, const QString& folder, qint64 maximumBytes,
                                       qint64 maximumEntries);

} // namespace ostrel
