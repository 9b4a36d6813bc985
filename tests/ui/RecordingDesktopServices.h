#pragma once

#include "ui/DesktopServices.h"

#include <QStringList>
#include <QUrl>

#include <vector>

namespace ostrel::test {

// Stands in for the desktop in view tests: remembers every request instead of acting on it.
class RecordingDesktopServices : public DesktopServices {
    Q_OBJECT

public:
    using DesktopServices::DesktopServices;

    void revealInFileManager(const QStringList& paths) override { revealed.push_back(paths); }
    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
    void copyToClipboard(const QString& text) override { copiedTexts.push_back(text); }
    void playCompletionSound() override { ++soundsPlayed; }

    std::vector<QStringList> revealed;
    std::vector<QUrl> openedUrls;
    std::vector<QString> copiedTexts;
    int soundsPlayed = 0;
};

} // namespace ostrel::test
