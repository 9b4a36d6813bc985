/*
 * Swaps a process-wide variable on construction and puts the saved value back on destruction, so
 * two overlapping objects must end in reverse order.
 */
#include "TemporaryFolderOverride.h"

#include <QDir>

namespace ostrel::test {

TemporaryFolderOverride::TemporaryFolderOverride()
    : saved_(qgetenv("TMPDIR"))
{
    if (!folder_.isValid())
        qFatal("no temporary folder for the test");
    qputenv("TMPDIR", folder_.path().toUtf8());
}

TemporaryFolderOverride::~TemporaryFolderOverride()
{
    qputenv("TMPDIR", saved_);
}

QStringList TemporaryFolderOverride::contents() const
{
    // Hidden entries count too.
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace ostrel::test
