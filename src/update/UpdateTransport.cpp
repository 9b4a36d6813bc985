/*
 * Sends GET requests whose redirects may lead only to the configured update servers, and remembers
 * why a request was aborted. The reason travels on the reply itself, so whoever handles its end
 * can read it through errorText().
 */
#include "UpdateTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace ostrel {

namespace {

constexpr auto reasonProperty = "ostrelAbortReason";

int defaultPort(const QUrl& url)
{
    // Makes an https address with explicit port 443 equal to one without a port.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool isOnUpdateServers(const QUrl& url, const QList<QUrl>& serverBaseURLs)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return std::any_of(serverBaseURLs.begin(), serverBaseURLs.end(), [&](const QUrl& base) {
        return url.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0
            && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && defaultPort(url) == defaultPort(base);
    });
}

QNetworkReply* getFromUpdateServers(QNetworkAccessManager& network, QNetworkRequest request,
                                    const QList<QUrl>& serverBaseURLs)
{
    // With this policy Qt holds each redirect until redirectAllowed() is emitted, so every hop
    // passes the check below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, serverBaseURLs](const QUrl& target) {
        if (isOnUpdateServers(target, serverBaseURLs))
            Q_EMIT reply->redirectAllowed();
        else
            abortReply(reply, QCoreApplication::translate("UpdateFailure", "The server redirected the request away from the update servers."));
    });
    return reply;
}

void abortReply(QNetworkReply* reply, const QString& reason)
{
    // Set before abort(), which emits finished() at once; handlers already ask for the reason
    // then.
    reply->setProperty(reasonProperty, reason);
    reply->abort();
}

QString errorText(const QNetworkReply* reply)
{
    const QString reason = reply->property(reasonProperty).toString();
    return reason.isEmpty() ? reply->errorString() : reason;
}

bool wasAbortedForAReason(const QNetworkReply* reply)
{
    // An ordinary network error leaves the property unset.
    return reply->property(reasonProperty).isValid();
}

} // namespace ostrel
