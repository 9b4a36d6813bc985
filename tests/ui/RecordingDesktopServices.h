#pragma once

#include "ui/DesktopServices.h"
#include "ui/FileChooser.h"

#include <QDBusConnection>

#include <QStringList>
#include <QUrl>

#include <vector>

namespace ostrel::test {

// Stands in for the desktop in view tests: remembers every request instead of acting on it. Its file
// chooser has no bus, so it shows Qt's dialog.
class RecordingDesktopServices : public DesktopServices {
    Q_OBJECT

public:
    using DesktopServices::DesktopServices;

    FileChooser* fileChooser() override { return &chooser; }
    void revealInFileManager(const QStringList& paths) override { revealed.push_back(paths); }
    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
    void copyToClipboard(const QString& text) override { copiedTexts.push_back(text); }
    void playCompletionSound() override { ++soundsPlayed; }

    std::vector<QStringList> revealed;
    std::vector<QUrl> openedUrls;
    std::vector<QString> copiedTexts;
    int soundsPlayed = 0;
    FileChooser chooser{QDBusConnection(QStringLiteral("no bus"))};
};

} // namespace ostrel::test
