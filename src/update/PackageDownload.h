#pragma once

#include "UpdateConfiguration.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace ostrel {

// Downloads a release package into the temporary folder as "ostrel_update_<UUID>.<extension of the
// link>", readable by this user only. The HTTP status is not judged here: whatever body arrives is the
// package, and the installer refuses what is not one. The link and every redirect must stay on the
// update servers; a package larger than the limit, a transfer that stalls or one that runs past the
// time limit fails and leaves no file.
// Destroying the download cancels it without a word and removes the partial file.
class PackageDownload : public QObject {
    Q_OBJECT

public:
    PackageDownload(QUrl url, const UpdateConfiguration& configuration, QObject* parent = nullptr);
    ~PackageDownload() override;

    void start();

Q_SIGNALS:
    // `expectedBytes` is -1 while the server has not announced the length; `progress` is 0 then.
    void progressed(double progress, qint64 expectedBytes, qint64 receivedBytes);
    // Exactly one of the two is set: the saved package, or the transfer's error text.
    void finished(const QString& packagePath, const QString& errorText);

private:
    void writeAvailable();
    void refuseOversize();
    void refuseOvertime();
    void complete();

    QUrl url_;
    QList<QUrl> servers_;
    qint64 limit_;
    std::chrono::milliseconds stallTimeout_;
    std::chrono::seconds timeLimit_;
    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr;
    QFile file_;
    qint64 received_ = 0;
};

// True for the errors Qt raises for an HTTP status outside 2xx, as opposed to a failed transfer.
bool isHttpStatusError(int networkError);

} // namespace ostrel
