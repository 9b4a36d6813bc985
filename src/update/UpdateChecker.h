#pragma once

#include "UpdateInfo.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace ostrel {

// Reads release names, versions and links out of the publisher's documents. Pure: no network, no
// files, no shared state.
namespace UpdateChecker {

// The newest release in `text` newer than `currentVersion`; relative links resolve against `baseURL`.
// `fallbackURL` stands in when not even a built file name can be resolved.
std::optional<UpdateInfo> extractNewerVersion(const QString& text, const QString& currentVersion,
                                              const QUrl& baseURL, const QUrl& fallbackURL);

// True only when `version` is strictly newer; "1.10" > "1.9", "1.3.0" == "1.3", "2.0b1" reads as 2.0.
bool isVersionNewer(const QString& version, const QString& than);

} // namespace UpdateChecker

} // namespace ostrel
