#pragma once

#include <QString>

#include <optional>

namespace ostrel {

// True when replacing `target` needs administrator rights: this user cannot write the folder it sits
// in, or the bundle itself.
bool replacingNeedsAdministrator(const QString& target);

// Why the file `tool` (a path without links, see QFileInfo::canonicalFilePath) must not be run with
// administrator rights: it is not a plain file, or it or a folder above it belongs to someone other
// than root or can be written by anyone but root. Nothing when only root could have changed it.
std::optional<QString> administratorRefusal(const QString& tool);

} // namespace ostrel
