#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace ostrel::test {

// Points the process's temporary folder (TMPDIR) at a fresh empty folder for as long as it lives, so
// that whatever the updater leaves behind there shows.
class TemporaryFolderOverride {
public:
    TemporaryFolderOverride();
    ~TemporaryFolderOverride();
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;

    QString path() const { return folder_.path(); }
    QStringList contents() const;

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

} // namespace ostrel::test
