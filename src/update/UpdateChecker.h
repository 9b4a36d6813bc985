#pragma once

#include "UpdateInfo.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace ostrel {

// Reads release names, versions and links out of the publisher's documents. Pure: no network, no
// files, no shared state.
namespace UpdateChecker {

// The newest release in `text` newer than `currentVersion`; relative links resolve against `baseURL`.
// A link that does not lead to one of the update servers is not taken: the file name built from the
// version stands in, and `fallbackURL` when not even that can be resolved.
std::optional<UpdateInfo> extractNewerVersion(const QString& text, const QString& currentVersion,
                                              const QUrl& baseURL, const QUrl& fallbackURL,
                                              const QList<QUrl>& serverBaseURLs);

// True only when `version` is strictly newer; "1.10" > "1.9", "1.3.0" == "1.3", "2.0b1" reads as 2.0.
bool isVersionNewer(const QString& version, const QString& than);

} // namespace UpdateChecker

} // namespace ostrel
