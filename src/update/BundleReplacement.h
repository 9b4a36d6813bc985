#pragma once

#include "BundleSignature.h"
#include "UpdateConfiguration.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

// What a replacement accepts: bundles signed with `publicKey` that meet `expected`, no larger than
// the unpacking limits.
struct ReplacementRules {
    QByteArray publicKey;
    BundleSignature::ReleaseExpectation expected;
    UpdateLimits limits;
};

// Replaces the installed bundle `target` with `newBundle`. The new bundle is first copied into a fresh
// folder beside the target that only the caller can enter (links copied as links, modes normalised),
// and it is that copy which is checked against the rules and then swapped in by renaming: once checked,
// nobody else can change what gets installed, even when `newBundle` lies in a folder they can write.
// On any failure the target is left as it was and the copy removed. Returns why it failed.
std::optional<QString> replaceBundle(const QString& newBundle, const QString& target, const ReplacementRules& rules);

// The command ostrel-install-update NEW_BUNDLE VERSION: replaceBundle() of `configuration`'s install
// target (the bundle the command itself lies in, never one named by its caller) with its key, running
// version and limits, expecting VERSION. Returns the exit status.
int runInstallTool(const QStringList& arguments, const UpdateConfiguration& configuration);

} // namespace ostrel
