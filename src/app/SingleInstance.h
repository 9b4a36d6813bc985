#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrel {

// One running application per user: the first launch listens on a local socket in the user's runtime
// folder; a later launch hands its paths to it and ends. Only connections from our own user are heard.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `socketPath` names the socket file; default: socketPathForUser().
    explicit SingleInstance(QString socketPath = socketPathForUser(), QObject* parent = nullptr);

    enum class Role { primary, handedOff, failed };

    // Becomes the first instance (listening), or hands `paths` to the running one. The check and the
    // listen happen under a lock file, so two launches at once cannot both become primary. A running
    // instance that takes the connection but does not answer keeps its socket: this launch fails.
    Role start(const QStringList& paths);

    // In the user's private runtime folder ($XDG_RUNTIME_DIR), which only the user can enter.
    static QString socketPathForUser();

Q_SIGNALS:
    // Paths another launch asked us to open, in the order it was given them.
    void pathsReceived(const QStringList& paths);

private:
    enum class HandOff { done, nobodyListens, unanswered };
    HandOff handOff(const QStringList& paths) const;
    bool listen();
    void acceptConnections();
    // Takes every whole frame received so far; a malformed or oversize one ends the connection.
    void takeWholeFrames(QLocalSocket& socket);

    QString socketPath_;
    QLocalServer server_;
};

} // namespace ostrel
