#pragma once

#include "UpdateConfiguration.h"
#include "UpdateInfo.h"

#include <QObject>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace ostrel {

struct DiscoveryOutcome {
    std::optional<UpdateInfo> update;
    // Some candidate answered with a readable 2xx document (then its verdict stands, release or not).
    bool anyCandidateAnswered = false;
    // Description of the last transfer that failed; empty when none did.
    QString lastTransportError;
};

// One update discovery: fetches the candidate documents strictly one after another and stops at the
// first that answers acceptably. Its own network session lives and dies with it, so nothing (cookies,
// cache, connections) carries over from one check to the next.
class DiscoveryPass : public QObject {
    Q_OBJECT

public:
    explicit DiscoveryPass(UpdateConfiguration configuration, QObject* parent = nullptr);

    // Emits finished() once, later, from the event loop.
    void start();

    static QByteArray userAgent(const QString& currentVersion);

Q_SIGNALS:
    void finished(const ostrel::DiscoveryOutcome& outcome);

private:
    void fetch(qsizetype index);
    void handleReply(QNetworkReply* reply, qsizetype index, bool timedOut);
    void finish();

    UpdateConfiguration configuration_;
    QList<QUrl> candidates_;
    QNetworkAccessManager* network_;
    DiscoveryOutcome outcome_;
};

} // namespace ostrel
