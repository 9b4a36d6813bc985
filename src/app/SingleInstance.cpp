#include "SingleInstance.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

namespace {

// Long enough for a busy machine; a running instance that does not answer in this time is hung.
constexpr int handOffTimeoutMs = 10000;
constexpr char acknowledgement = '\1';

bool peerIsOurUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

QString SingleInstance::socketPathForUser()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/ostrel-compressor.socket");
}

SingleInstance::Role SingleInstance::start(const QStringList& paths)
{
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    if (!lock.lock())
        return Role::failed;
    switch (handOff(paths)) {
    case HandOff::done:
        return Role::handedOff;
    case HandOff::nobodyListens:
        return listen() ? Role::primary : Role::failed;
    case HandOff::unanswered:
        break;
    }
    return Role::failed;
}

SingleInstance::HandOff SingleInstance::handOff(const QStringList& paths) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(handOffTimeoutMs))
        return HandOff::nobodyListens;
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << paths;
    socket.write(message);
    // The running instance answers once it has taken the paths.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(handOffTimeoutMs))
            return HandOff::unanswered;
    }
    return socket.read(1) == QByteArray(1, acknowledgement) ? HandOff::done : HandOff::unanswered;
}

bool SingleInstance::listen()
{
    // Under the lock nobody answered, so a socket file left there belongs to an instance that died.
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsOurUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream stream(socket);
            stream.startTransaction();
            QStringList paths;
            stream >> paths;
            if (!stream.commitTransaction())
                return;
            socket->write(QByteArray(1, acknowledgement));
            socket->flush();
            Q_EMIT pathsReceived(paths);
        });
    }
}

} // namespace ostrel
