/*
 * Asks the user for files or folders through the desktop portal's dialog over D-Bus and turns to
 * Qt's own dialog when the portal cannot do it. A choice is packed into a Request that start()
 * sends either way. A portal request waits in pending_ under the path of its request object, and
 * that path is also where its Response signal is listened for. The reply to the call and the
 * Response arrive separately and in either order, so both handlers look the entry up first and
 * stop when it is gone. Both routes end in chosen(); cancelling emits nothing.
 */
#include "FileChooser.h"

#include "queue/PathText.h"
#include "ui/toolkit/DesktopPortal.h"

#include <QAbstractItemView>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QWindow>
#include <QtQuick/private/qquickpalette_p.h>

namespace ostrel {

namespace {

const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal's answers in a Response signal (lupdate misreads an enumeration with an underlying type as a
// class, so these are plain constants).
constexpr uint portalChosen = 0;
constexpr uint portalCancelled = 1;

// How long the portal may take to accept a request (it may have to be started first) before Qt's
// dialog is shown instead.
constexpr int portalReplyTimeoutMs = 10000;


// A portal filter: a label and its glob patterns (kind 0), sent as a(sa(us)).
struct PortalFilterPattern {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString label;
    QList<PortalFilterPattern> patterns;
};

// The order of the fields and the structure brackets make up the wire type: an unsigned number,
// then a string, gives (us). The reading operator below has to mirror it, and registering the type
// with QtDBus needs both.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterPattern& pattern)
{
    argument.beginStructure();
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterPattern& pattern)
{
    argument.beginStructure();
    argument >> pattern.kind >> pattern.pattern;
    argument.endStructure();
    return argument;
}

// Streaming the pattern list relies on the operators for PortalFilterPattern above; together they
// give (sa(us)) for one filter.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter)
{
    argument.beginStructure();
    argument << filter.label << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter)
{
    argument.beginStructure();
    argument >> filter.label >> filter.patterns;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace ostrel

// The macro specialises a template of the global namespace, so it has to stand outside ostrel; the
// namespace is closed for it and opened again below.
Q_DECLARE_METATYPE(ostrel::PortalFilterPattern)
Q_DECLARE_METATYPE(ostrel::PortalFilter)

namespace ostrel {

namespace {

// "Label (*.a *.b)" or bare "*.a *.b", which gets the label "Images".
PortalFilter portalFilter(const QString& nameFilter)
{
    // The first group is greedy, so the last opening parenthesis starts the globs: "Photos (raw)
    // (*.a *.b)" gives the label "Photos (raw)" and the globs "*.a *.b".
    static const QRegularExpression labelled(QStringLiteral("^(.*)\\((.*)\\)\\s*$"));
    const QRegularExpressionMatch match = labelled.match(nameFilter);
    PortalFilter filter{match.hasMatch() ? match.captured(1).trimmed() : FileChooser::tr("Images"), {}};
    const QString globs = match.hasMatch() ? match.captured(2) : nameFilter;
    // Skipping empty parts keeps doubled spaces from adding an empty pattern.
    for (const QString& glob : globs.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        filter.patterns.append({0, glob});
    return filter;
}

// Brings both spellings into the labelled form that Qt's dialog takes: "*.a *.b" becomes "Images
// (*.a *.b)". Going through portalFilter() gives the two dialogs the same labels.
QString labelledNameFilter(const QString& nameFilter)
{
    const PortalFilter filter = portalFilter(nameFilter);
    QStringList globs;
    for (const PortalFilterPattern& pattern : filter.patterns)
        globs.append(pattern.pattern);
    return filter.label + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The window the portal's dialog belongs to, in the portal's notation; empty where none can be named.
QString portalParentWindow(QQuickWindow* window)
{
    if (!window || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return {};
    // The window number is written in hexadecimal without a prefix: 31 becomes "x11:1f".
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

// The path the portal gives the request object for `token`, known before the call so that no answer
// can arrive before we listen for it.
QString predictedRequestPath(const QDBusConnection& bus, const QString& token)
{
    // The bus name loses its colon, and its dots become underscores because an object path allows
    // no dots. With the name ":1.42" and the token "ostrel3" the path ends in
    // "/request/1_42/ostrel3".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portal::path + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QByteArray nulTerminated(const QString& path)
{
    // The terminator is added as a single char; as a string literal it would count as empty and
    // add nothing.
    return QByteArray::fromStdString(losslessBytes(path)) + '\0';
}

// Qt's dialog draws with widgets, which do not follow the Quick window's palette on their own.
QPalette paletteOf(QQuickWindow* window)
{
    // The palette is looked up by property name and then cast, so a missing window, or a property
    // of another type, ends in the application's palette.
    auto* palette = window ? qobject_cast<QQuickPalette*>(window->property("palette").value<QObject*>()) : nullptr;
    return palette ? palette->toQPalette() : QGuiApplication::palette();
}

// Qt's dialog selects one folder at a time unless its views allow more.
void allowSeveralFolders(QFileDialog& dialog)
{
    // The views are found by the object names Qt gives them, so other views in the dialog keep
    // their selection mode. They exist only in Qt's widget dialog, which is why
    // openFallbackDialog() rules out the native one before it configures the dialog.
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->objectName() == QStringLiteral("listView") || view->objectName() == QStringLiteral("treeView"))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void configureForPurpose(QFileDialog& dialog, FileChooser::Purpose purpose, const QStringList& nameFilters)
{
    switch (purpose) {
    case FileChooser::Purpose::AddFiles: {
        dialog.setObjectName(QStringLiteral("openFilesDialog"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        QStringList filters;
        for (const QString& filter : nameFilters)
            filters.append(labelledNameFilter(filter));
        dialog.setNameFilters(filters);
        break;
    }
    case FileChooser::Purpose::AddFolders:
        dialog.setObjectName(QStringLiteral("openFolderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        allowSeveralFolders(dialog);
        break;
    case FileChooser::Purpose::OutputFolder:
        dialog.setObjectName(QStringLiteral("outputFolderDialog"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, FileChooser::tr("Select Folder"));
        break;
    }
}

} // namespace

FileChooser::FileChooser(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus))
{
    // QtDBus can marshal the filters inside the options map only once their types are registered,
    // the lists as well as the structures. Doing it here puts it ahead of every request.
    qDBusRegisterMetaType<PortalFilterPattern>();
    qDBusRegisterMetaType<QList<PortalFilterPattern>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
}

FileChooser::~FileChooser()
{
    // Each pending entry has a live signal connection for its path, so walking the entries ends
    // them all.
    for (const auto& [path, request] : pending_)
        stopListening(path);
}

void FileChooser::chooseFiles(QQuickWindow* window, const QString& title, const QStringList& nameFilters)
{
    // The home folder given here is used by Qt's dialog alone; portalOptions() passes a start
    // folder only for the output folder.
    start({Purpose::AddFiles, window, title, nameFilters, QDir::homePath()});
}

void FileChooser::chooseFolders(QQuickWindow* window, const QString& title)
{
    start({Purpose::AddFolders, window, title, {}, QDir::homePath()});
}

void FileChooser::chooseOutputFolder(QQuickWindow* window, const QString& currentFolder)
{
    // The test for an empty path is needed because QDir takes it as the working directory, which
    // would count as existing.
    const bool exists = !currentFolder.isEmpty() && QDir(currentFolder).exists();
    start({Purpose::OutputFolder, window, QString(), {}, exists ? currentFolder : QDir::homePath()});
}

void FileChooser::start(Request request)
{
    if (bus_.isConnected())
        askPortal(std::move(request));
    else
        openFallbackDialog(request);
}

void FileChooser::askPortal(Request request)
{
    // A fresh number for each request gives it a path of its own, so several requests can be
    // pending side by side.
    const QString token = QStringLiteral("ostrel%1").arg(++nextToken_);
    const QString path = predictedRequestPath(bus_, token);
    // Without the signal the user's choice could never be received, so Qt's dialog is used before
    // anything is sent.
    if (!listenForResponse(path)) {
        openFallbackDialog(request);
        return;
    }
    auto message =
        QDBusMessage::createMethodCall(portal::service, portal::path, chooserInterface, QStringLiteral("OpenFile"));
    // The message must be filled before the request is moved into pending_ on the next line. The
    // entry in turn is stored before the call goes out, so that both handlers can find it.
    message << portalParentWindow(request.window) << request.title << portalOptions(request, token);
    pending_.emplace(path, std::move(request));
    // The timeout covers only the portal's reply that it took the request; the user may take as
    // long as they like to choose, since that answer comes as a signal.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(message, portalReplyTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, path] { onPortalAccepted(call, path); });
}

QVariantMap FileChooser::portalOptions(const Request& request, const QString& token) const
{
    // The token must be the one predictedRequestPath() was given, or the answer would come from a
    // path nobody listens to.
    QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("modal"), true}};
    switch (request.purpose) {
    case Purpose::AddFiles: {
        QList<PortalFilter> filters;
        for (const QString& filter : request.nameFilters)
            filters.append(portalFilter(filter));
        options.insert(QStringLiteral("multiple"), true);
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        break;
    }
    case Purpose::AddFolders:
        options.insert(QStringLiteral("multiple"), true);
        options.insert(QStringLiteral("directory"), true);
        break;
    case Purpose::OutputFolder:
        options.insert(QStringLiteral("multiple"), false);
        options.insert(QStringLiteral("directory"), true);
        options.insert(QStringLiteral("accept_label"), tr("Select Folder"));
        options.insert(QStringLiteral("current_folder"), nulTerminated(request.startFolder));
        break;
    }
    return options;
}

void FileChooser::onPortalAccepted(QDBusPendingCallWatcher* call, const QString& predictedPath)
{
    // The watcher is still emitting its signal here, so it is deleted later, not at once.
    call->deleteLater();
    const auto found = pending_.find(predictedPath);
    if (found == pending_.end())
        return; // answered already
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        // A portal that is too slow may still show its dialog later: withdraw the request.
        const QDBusError::ErrorType error = reply.error().type();
        // Other errors mean that the call was refused, which leaves no dialog to withdraw. The
        // Close call does not wait for an answer, so it cannot hold up the GUI thread.
        if (error == QDBusError::NoReply || error == QDBusError::Timeout)
            bus_.call(
                QDBusMessage::createMethodCall(portal::service, predictedPath, requestInterface, QStringLiteral("Close")),
                QDBus::NoBlock);
        // Copied because erasing the entry destroys the original, which the dialog below still
        // needs.
        const Request request = found->second;
        stopListening(predictedPath);
        pending_.erase(found);
        openFallbackDialog(request);
        return;
    }
    // Portals older than the handle_token rule choose a path of their own.
    const QString path = reply.value().path();
    if (path == predictedPath || !listenForResponse(path))
        return;
    // The request moves to the path the portal really uses. The new path is already being listened
    // to by now, and only then is the predicted one given up.
    pending_.emplace(path, std::move(found->second));
    pending_.erase(found);
    stopListening(predictedPath);
}

void FileChooser::onPortalResponse(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    // One slot serves all requests; the path the signal came from tells which one was answered.
    const auto found = pending_.find(message.path());
    if (found == pending_.end())
        return;
    const Request request = std::move(found->second);
    // The entry goes before anything is emitted or opened, so a reply to the call that arrives
    // later finds nothing and does not open a second dialog.
    pending_.erase(found);
    stopListening(message.path());
    if (response == portalCancelled)
        return;
    // Any other failure of the portal's dialog still leaves the user a way to choose.
    if (response != portalChosen) {
        openFallbackDialog(request);
        return;
    }
    QList<QUrl> urls;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList())
        urls.append(QUrl(uri));
    if (!urls.isEmpty())
        Q_EMIT chosen(request.purpose, urls);
}

bool FileChooser::listenForResponse(const QString& requestPath)
{
    // The slot is found by its signature as text, so these types must stay in step with the
    // declaration of onPortalResponse(). QtDBus fills the trailing QDBusMessage with the signal's
    // own message.
    return bus_.connect(portal::service, requestPath, requestInterface, QStringLiteral("Response"), this,
                        SLOT(onPortalResponse(uint, QVariantMap, QDBusMessage)));
}

void FileChooser::stopListening(const QString& requestPath)
{
    // The arguments must equal those in listenForResponse(), since together they identify the
    // connection to remove.
    bus_.disconnect(portal::service, requestPath, requestInterface, QStringLiteral("Response"), this,
                    SLOT(onPortalResponse(uint, QVariantMap, QDBusMessage)));
}

void FileChooser::openFallbackDialog(const Request& request)
{
    // It has no parent because a Quick window is not a widget; closing the dialog deletes it
    // instead.
    auto* dialog = new QFileDialog(nullptr, request.title, request.startFolder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    configureForPurpose(*dialog, request.purpose, request.nameFilters);
    if (request.window) {
        dialog->setPalette(paletteOf(request.window));
        dialog->winId(); // makes the window handle that carries the transient parent
        dialog->windowHandle()->setTransientParent(request.window);
        // Back to the window, so that its keys work at once also where no window manager does this.
        connect(dialog, &QDialog::finished, request.window, [window = request.window] { window->requestActivate(); });
    }
    // Copied because the request is only a reference here, while the dialog is accepted long after
    // this method has returned.
    const Purpose purpose = request.purpose;
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, purpose] { Q_EMIT chosen(purpose, dialog->selectedUrls()); });
    // Returns at once without a nested event loop; the choice arrives through the accepted signal.
    dialog->open();
}

} // namespace ostrel
