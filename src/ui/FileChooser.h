#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <map>

class QDBusPendingCallWatcher;

namespace ostrel {

// The desktop's file chooser: the XDG portal's (org.freedesktop.portal.FileChooser) when one answers
// on the bus, otherwise Qt's own dialog. Both take several files or several folders at once. Nothing
// here waits: the choice arrives as chosen(), and a cancelled chooser sends nothing.
class FileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the desktop services")

public:
    enum class Purpose { AddFiles, AddFolders, OutputFolder };
    Q_ENUM(Purpose)

    // `bus` is where the portal is asked, normally QDBusConnection::sessionBus().
    explicit FileChooser(QDBusConnection bus, QObject* parent = nullptr);
    ~FileChooser() override;

    // Image files, filtered by `nameFilters` (glob patterns separated by spaces, one entry per filter).
    Q_INVOKABLE void chooseFiles(QQuickWindow* window, const QString& title, const QStringList& nameFilters);
    // Folders to scan.
    Q_INVOKABLE void chooseFolders(QQuickWindow* window, const QString& title);
    // One folder, which may be new, opened at `currentFolder` when it exists, else at the home folder.
    Q_INVOKABLE void chooseOutputFolder(QQuickWindow* window, const QString& currentFolder);

Q_SIGNALS:
    void chosen(ostrel::FileChooser::Purpose purpose, const QList<QUrl>& urls);

private Q_SLOTS:
    void onPortalResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    struct Request {
        Purpose purpose;
        QPointer<QQuickWindow> window;
        QString title;
        QStringList nameFilters;
        QString startFolder;
    };

    void start(Request request);
    void askPortal(Request request);
    void onPortalAccepted(QDBusPendingCallWatcher* call, const QString& predictedPath);
    QVariantMap portalOptions(const Request& request, const QString& token) const;
    bool listenForResponse(const QString& requestPath);
    void stopListening(const QString& requestPath);
    void openFallbackDialog(const Request& request);

    QDBusConnection bus_;
    int nextToken_ = 0;
    // Portal requests waiting for their Response, by request object path.
    std::map<QString, Request> pending_;
};

} // namespace ostrel
