/*
 * Streams one package from the update servers into a new temporary file and reports the result.
 * start() checks the link, opens the file and sends the request; writeAvailable() moves arriving
 * bytes to disk, and complete() drains the rest, then keeps or deletes the file. Size, time and
 * write failures act by aborting the reply. Two members steer cleanup: a non-null reply_ means
 * complete() has not yet taken over the transfer, and an open file_ means the package is
 * unfinished.
 */
#include "PackageDownload.h"

#include "UpdateTransport.h"
#include "model/CompressionItem.h"
#include "model/Uuid.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace ostrel {

namespace {

// The link's own extension, so that the installer can tell a zip archive from a disk image; nothing
// when the link's name has no plain extension.
QString packageFileName(const QUrl& url)
{
    // Taken from the path, so a query does not count: "App-1.5.0.ZIP?x=1" gives "zip".
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,8}$"));
    const QString name = QStringLiteral("ostrel_update_") + QString::fromStdString(Uuid::random().toString());
    return plain.match(suffix).hasMatch() ? name + u'.' + suffix : name;
}

// Qt ends a transfer that stays idle past its transfer timeout as cancelled.
QString transferErrorText(const QNetworkReply* reply)
{
    // Our own refusals end as cancelled too, so they are ruled out first and keep their own text.
    if (!wasAbortedForAReason(reply) && reply->error() == QNetworkReply::OperationCanceledError)
        return PackageDownload::tr("The download stalled.");
    return errorText(reply);
}

} // namespace

bool isHttpStatusError(int networkError)
{
    // Relies on Qt's grouping of the error values: 4xx statuses fall in the first range, 5xx in
    // the second.
    return (networkError >= QNetworkReply::ContentAccessDenied && networkError <= QNetworkReply::UnknownContentError)
        || (networkError >= QNetworkReply::InternalServerError && networkError <= QNetworkReply::UnknownServerError);
}

// The file name is built from url_, as the parameter is already moved from; url_ must stay
// declared before file_. Nothing is created on disk until start().
PackageDownload::PackageDownload(QUrl url, const UpdateConfiguration& configuration, QObject* parent)
    : QObject(parent)
    , url_(std::move(url))
    , servers_(configuration.serverBaseURLs)
    , limit_(configuration.limits.downloadBytes)
    , stallTimeout_(configuration.downloadStallTimeout)
    , timeLimit_(configuration.limits.downloadTime)
    , network_(new QNetworkAccessManager(this))
    , file_(QDir(QDir::tempPath()).filePath(packageFileName(url_)))
{
}

PackageDownload::~PackageDownload()
{
    if (reply_) {
        // abort() emits finished(), which would run complete() and signal from an object being
        // destroyed, so the connections go first.
        reply_->disconnect(this);
        reply_->abort();
    }
    // complete() closes the file, so a finished package is not removed here.
    if (file_.isOpen()) {
        file_.close();
        file_.remove();
    }
}

void PackageDownload::start()
{
    const auto failLater = [this](const QString& error) {
        QMetaObject::invokeMethod(this, [this, error] { Q_EMIT finished({}, error); }, Qt::QueuedConnection);
    };
    if (!isOnUpdateServers(url_, servers_))
        return failLater(PackageDownload::tr("The download link is not on the update servers."));
    // NewOnly refuses an existing file instead of overwriting it, and the permissions apply from
    // creation. Opening before the request means a failure here costs no transfer.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failLater(file_.errorString());
    QNetworkRequest request(url_);
    request.setTransferTimeout(static_cast<int>(stallTimeout_.count()));
    reply_ = getFromUpdateServers(*network_, request, servers_);
    connect(reply_, &QNetworkReply::readyRead, this, &PackageDownload::writeAvailable);
    connect(reply_, &QNetworkReply::finished, this, &PackageDownload::complete);
    // A server that trickles a byte now and then never stalls; this bounds it all the same.
    QTimer::singleShot(timeLimit_, reply_, [this] { refuseOvertime(); });
}

// Progress is reported for every chunk written (QNetworkReply's own progress signal is throttled and
// would say nothing about a short download).
void PackageDownload::writeAvailable()
{
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    const qint64 expected = announced.isValid() ? announced.toLongLong() : -1;
    // Checked before reading, so the excess is not written: with a limit of 100, 90 received and
    // 11 waiting are refused, 10 are accepted.
    if (expected > limit_ || received_ + reply_->bytesAvailable() > limit_)
        return refuseOversize();
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty())
        return;
    if (file_.write(chunk) != chunk.size()) {
        // Aborting can run complete() before this returns and leave reply_ null, so nothing may
        // use it afterwards.
        reply_->abort();
        return;
    }
    received_ += chunk.size();
    // 300 of 1200 bytes gives 0.25. An announced length of 0 counts as unknown, which also avoids
    // dividing by zero.
    const double progress = expected > 0 ? std::min(1.0, static_cast<double>(received_) / static_cast<double>(expected)) : 0.0;
    Q_EMIT progressed(progress, expected > 0 ? expected : -1, received_);
}

void PackageDownload::refuseOversize()
{
    abortReply(reply_, PackageDownload::tr("The download is larger than %1.").arg(QString::fromStdString(CompressionItem::formatBytes(limit_))));
}

void PackageDownload::refuseOvertime()
{
    // The reply may have finished already, waiting only to be deleted.
    if (reply_)
        abortReply(reply_, PackageDownload::tr("The download did not finish within %1 seconds.").arg(timeLimit_.count()));
}

void PackageDownload::complete()
{
    if (!reply_)
        return;
    // Bytes may still be waiting when the reply finishes. Writing them can fail, so the file's
    // error is read after this.
    writeAvailable();
    // Cleared before finished() is emitted, so neither the destructor nor the time limit acts on a
    // reply that is done.
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->deleteLater();
    const bool writeFailed = file_.error() != QFileDevice::NoError;
    // A 404 page still counts as a delivered body, unless the transfer was aborted by one of our
    // own refusals.
    const bool transferFailed = reply->error() != QNetworkReply::NoError
        && (!isHttpStatusError(reply->error()) || wasAbortedForAReason(reply));
    if (writeFailed || transferFailed) {
        const QString error = writeFailed ? file_.errorString() : transferErrorText(reply);
        file_.close();
        file_.remove();
        Q_EMIT finished({}, error);
        return;
    }
    file_.close();
    Q_EMIT finished(file_.fileName(), {});
}

} // namespace ostrel
