/*
 * Carries out desktop requests: showing files, opening URLs, copying text and playing the
 * completion sound. Showing files has fallbacks: first an asynchronous ShowItems call, then, on an
 * error or without a bus, opening the containing folders, and finally problemRaised() for folders
 * that did not open. revealInFileManager() returns before the reply to its call is known.
 */
#include "SystemDesktopServices.h"

#include "queue/PathText.h"

#include <QClipboard>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ostrel {

namespace {

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

// A free function has no tr() of its own; the class's keeps the text in that translation context.
QString noFileManagerMessage(const QStringList& folders)
{
    return SystemDesktopServices::tr("No file manager answered, so the files could not be shown. They are in:\n%1")
        .arg(folders.join(QLatin1Char('\n')));
}

} // namespace

// fileChooser_ is built from bus_ because the parameter has been moved from by then. This relies
// on bus_ being declared before fileChooser_.
SystemDesktopServices::SystemDesktopServices(QDBusConnection bus, QObject* parent)
    : DesktopServices(parent),
      bus_(std::move(bus)),
      fileChooser_(bus_)
{
}

void SystemDesktopServices::revealInFileManager(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (!bus_.isConnected()) {
        openContainingFolders(paths);
        return;
    }
    QStringList uris;
    for (const QString& path : paths)
        uris.append(fileUrl(pathFromText(path)).toString(QUrl::FullyEncoded));
    // The service and its interface share one name, hence the same constant twice.
    auto request = QDBusMessage::createMethodCall(fileManagerService, fileManagerPath, fileManagerService,
                                                  QStringLiteral("ShowItems"));
    request << uris << QString(); // no startup notification id
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    // paths is captured by value, as the caller's list may be gone when the reply comes. The
    // watcher is deleted later because it is still emitting its signal here.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, paths] {
        call->deleteLater();
        if (call->isError())
            openContainingFolders(paths);
    });
}

void SystemDesktopServices::openContainingFolders(const QStringList& paths)
{
    std::vector<std::filesystem::path> folders;
    for (const QString& path : paths) {
        const std::filesystem::path folder = pathFromText(path).parent_path();
        // Each folder is opened once, in order of first appearance: /a/1.jpg, /b/2.jpg and
        // /a/3.jpg open /a and /b.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // Failures are collected first, so that one message names them all.
    QStringList unopened;
    for (const std::filesystem::path& folder : folders)
        if (!QDesktopServices::openUrl(fileUrl(folder)))
            unopened.append(pathText(folder));
    if (!unopened.isEmpty())
        Q_EMIT problemRaised(noFileManagerMessage(unopened));
}

void SystemDesktopServices::openUrl(const QUrl& url)
{
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void SystemDesktopServices::copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void SystemDesktopServices::playCompletionSound()
{
    sound_.play();
}

} // namespace ostrel
