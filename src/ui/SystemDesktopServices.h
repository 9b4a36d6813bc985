#pragma once

#include "CompletionSound.h"
#include "DesktopServices.h"
#include "FileChooser.h"

#include <QDBusConnection>

namespace ostrel {

// The desktop's own services: the file manager over D-Bus (org.freedesktop.FileManager1), the file
// chooser, the default handlers for URLs, the clipboard and the theme sound. Nothing here waits on
// D-Bus.
class SystemDesktopServices : public DesktopServices {
    Q_OBJECT

public:
    // `bus` is where the file manager and the file chooser are asked, normally QDBusConnection::sessionBus().
    explicit SystemDesktopServices(QDBusConnection bus, QObject* parent = nullptr);

    // `paths` as the list model gives them (pathText), so names that are not UTF-8 survive. Without a
    // file manager that answers, the folders holding the files are opened instead; when nothing opens
    // them either, problemRaised() names the folders.
    FileChooser* fileChooser() override { return &fileChooser_; }
    void revealInFileManager(const QStringList& paths) override;
    void openUrl(const QUrl& url) override;
    void copyToClipboard(const QString& text) override;
    void playCompletionSound() override;

private:
    void openContainingFolders(const QStringList& paths);

    QDBusConnection bus_;
    CompletionSound sound_;
    FileChooser fileChooser_;
};

} // namespace ostrel
