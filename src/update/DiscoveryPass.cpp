/*
 * Looks for a newer release by requesting the candidate documents in order, starting the next
 * request once the previous reply has been judged. start() queues the first fetch(), and the reply
 * goes to handleReply(), which either calls fetch() with the next index or records the result and
 * calls finish(). Running out of candidates also ends in finish(). What is learned on the way
 * collects in outcome_, which is not reset between runs, so one pass serves one start().
 */
#include "DiscoveryPass.h"

#include "UpdateChecker.h"
#include "UpdateTransport.h"
#include "model/CompressionItem.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

namespace ostrel {

namespace {

QNetworkRequest documentRequest(const QUrl& url, const UpdateConfiguration& configuration)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", DiscoveryPass::userAgent(configuration.currentVersion));
    // The cache is neither read nor written, so a stale copy cannot hide a new release. Manual
    // keeps stored cookies from being sent and new ones from being saved.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // This limit is on idle time and restarts whenever bytes move, so a slow but steady server can
    // outlast it; the total timer in fetch() covers that case.
    request.setTransferTimeout(static_cast<int>(configuration.requestIdleTimeout.count()));
    return request;
}

std::optional<QString> decodedText(const QByteArray& body)
{
    // ASCII is a subset of UTF-8: a body that is not UTF-8 is not ASCII either.
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder(body);
    // hasError() is meaningful once the conversion above has run, so the text must be produced
    // first.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString transportErrorText(const QNetworkReply* reply, bool timedOut)
{
    // Both time-outs end as a cancelled transfer; say what really happened.
    if (timedOut || reply->error() == QNetworkReply::OperationCanceledError
        || reply->error() == QNetworkReply::TimeoutError)
        return DiscoveryPass::tr("The request timed out.");
    return reply->errorString();
}

// A release document is a page of text; a server sending far more is not to be read to the end.
void capDocument(QNetworkReply* reply, qint64 limit)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        // total is -1 while the length is unknown and then cannot exceed the limit, leaving
        // received to decide. A document of exactly limit bytes passes.
        if (received > limit || total > limit)
            abortReply(reply, DiscoveryPass::tr("The update document is larger than %1.")
                                  .arg(QString::fromStdString(CompressionItem::formatBytes(limit))));
    });
}

} // namespace

// The candidates come from configuration_ because the parameter has been moved from by then; this
// relies on configuration_ being declared before candidates_.
DiscoveryPass::DiscoveryPass(UpdateConfiguration configuration, QObject* parent)
    : QObject(parent)
    , configuration_(std::move(configuration))
    , candidates_(configuration_.candidateURLs())
    , network_(new QNetworkAccessManager(this))
{
}

QByteArray DiscoveryPass::userAgent(const QString& currentVersion)
{
    // Servers may rely on this exact text.
    return "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) OstrelCompressor/"
        + currentVersion.toUtf8();
}

void DiscoveryPass::start()
{
    // With an empty candidate list fetch(0) goes straight to finish(), so a direct call would emit
    // finished() before start() returned.
    QTimer::singleShot(0, this, [this] { fetch(0); });
}

void DiscoveryPass::fetch(qsizetype index)
{
    if (index >= candidates_.size()) {
        finish();
        return;
    }
    QNetworkReply* reply = getFromUpdateServers(*network_, documentRequest(candidates_.at(index), configuration_),
                                                configuration_.serverBaseURLs);
    capDocument(reply, configuration_.limits.documentBytes);
    // Owned by the reply and deleted with it, so the timer cannot fire for a reply that is gone.
    auto* totalTimer = new QTimer(reply);
    totalTimer->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    connect(totalTimer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        // abort() emits finished() before it returns, so the flag has to be set first for
        // handleReply() to receive it.
        reply->abort();
    });
    totalTimer->start(configuration_.requestTotalTimeout);
    connect(reply, &QNetworkReply::finished, this, [this, reply, index, timedOut] {
        reply->deleteLater();
        handleReply(reply, index, *timedOut);
    });
}

void DiscoveryPass::handleReply(QNetworkReply* reply, qsizetype index, bool timedOut)
{
    // Refused by us (too large, or redirected away): whatever status it came with, it is no answer.
    if (wasAbortedForAReason(reply)) {
        outcome_.lastTransportError = errorText(reply);
        fetch(index + 1);
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool httpAnswered = status.isValid();
    const bool statusAccepted = httpAnswered && status.toInt() >= 200 && status.toInt() <= 299;
    // Judged before error(), because Qt reports 4xx and 5xx statuses as errors too. A 404 thus
    // moves on without touching lastTransportError, while a time-out after a 200 header falls
    // through to the next check and is recorded.
    if (httpAnswered && !statusAccepted) {
        fetch(index + 1);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        outcome_.lastTransportError = transportErrorText(reply, timedOut);
        fetch(index + 1);
        return;
    }
    const std::optional<QString> text = httpAnswered ? decodedText(reply->readAll()) : std::nullopt;
    if (!text) {
        fetch(index + 1);
        return;
    }
    // Relative links resolve against the folder that holds the document: the read-me's folder, or
    // the listing's own folder.
    const QUrl base = candidates_.at(index).adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // From here the search ends even if extractNewerVersion() finds nothing. An error kept from an
    // earlier candidate stays in outcome_ beside the answer.
    outcome_.anyCandidateAnswered = true;
    outcome_.update = UpdateChecker::extractNewerVersion(*text, configuration_.currentVersion, base,
                                                         configuration_.baseDownloadFolderURL(),
                                                         configuration_.serverBaseURLs);
    finish();
}

void DiscoveryPass::finish()
{
    Q_EMIT finished(outcome_);
}

} // namespace ostrel
