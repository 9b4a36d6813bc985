#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace ostrel {

// True when `url` is on one of the update servers: the scheme, host and port of a configured base. The
// build lets bases be https, or http on loopback only, so this keeps every transfer on those too.
bool isOnUpdateServers(const QUrl& url, const QList<QUrl>& serverBaseURLs);

// Starts a GET that follows redirects only onto the update servers; a redirect anywhere else ends the
// reply, whose errorText() then says so.
QNetworkReply* getFromUpdateServers(QNetworkAccessManager& network, QNetworkRequest request,
                                    const QList<QUrl>& serverBaseURLs);

// Ends `reply` for `reason`, which errorText() then gives instead of Qt's "Operation canceled".
void abortReply(QNetworkReply* reply, const QString& reason);

// Why the reply failed: the reason it was ended for, or Qt's own description.
QString errorText(const QNetworkReply* reply);
// True when the reply was ended by abortReply().
bool wasAbortedForAReason(const QNetworkReply* reply);

} // namespace ostrel
