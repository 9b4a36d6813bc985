#include "SingleInstance.h"

#include "queue/PathText.h"

#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

#include <optional>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

namespace {

// Long enough for a busy machine; a running instance that does not answer in this time is hung.
constexpr int handOffTimeoutMs = 10000;
constexpr char acknowledgement = '\1';

// A hand-off is a series of frames, each answered by one acknowledgement: the payload's length (4
// bytes, big-endian), then the paths, each in the file system's encoding and ended by a zero byte.
// A frame holds at most this much, so a peer can make us hold or parse only so much at a time.
constexpr qint64 frameHeaderSize = 4;
constexpr qint64 maximumPayloadSize = 1024 * 1024;
constexpr qsizetype maximumPathsPerFrame = 4096;

bool peerIsOurUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

QByteArray frameOf(const QByteArray& payload)
{
    QByteArray header(frameHeaderSize, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(payload.size()), header.data());
    return header + payload;
}

// No launch with paths is refused for their number: they go in as many frames as they need.
std::vector<QByteArray> framesFor(const QStringList& paths)
{
    std::vector<QByteArray> frames;
    QByteArray payload;
    qsizetype pathsInPayload = 0;
    for (const QString& path : paths) {
        const QByteArray encoded = QByteArray::fromStdString(losslessBytes(path)) + '\0';
        if (encoded.size() > maximumPayloadSize)
            continue; // far beyond any file name the system takes
        if (payload.size() + encoded.size() > maximumPayloadSize || pathsInPayload == maximumPathsPerFrame) {
            frames.push_back(frameOf(payload));
            payload.clear();
            pathsInPayload = 0;
        }
        payload += encoded;
        ++pathsInPayload;
    }
    // A launch without paths still sends its (empty) frame: it brings the window forward.
    if (pathsInPayload > 0 || frames.empty())
        frames.push_back(frameOf(payload));
    return frames;
}

// None for a payload that is not a list of non-empty paths, each ended by a zero byte.
std::optional<QStringList> pathsIn(const QByteArray& payload)
{
    if (payload.isEmpty())
        return QStringList();
    if (!payload.endsWith('\0') || payload.count('\0') > maximumPathsPerFrame)
        return std::nullopt;
    QStringList paths;
    for (const QByteArray& encoded : payload.chopped(1).split('\0')) {
        if (encoded.isEmpty())
            return std::nullopt;
        paths.append(losslessText(encoded.toStdString()));
    }
    return paths;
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
    const std::vector<QByteArray> frames = framesFor(paths);
    for (const QByteArray& frame : frames)
        socket.write(frame);
    // The running instance answers each frame once it has taken its paths.
    const auto answers = static_cast<qint64>(frames.size());
    while (socket.bytesAvailable() < answers) {
        if (!socket.waitForReadyRead(handOffTimeoutMs))
            return HandOff::unanswered;
    }
    return socket.read(answers) == QByteArray(answers, acknowledgement) ? HandOff::done : HandOff::unanswered;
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
        // Holds one frame, and with it no more than a frame's worth of what the peer sends.
        socket->setReadBufferSize(frameHeaderSize + maximumPayloadSize);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { takeWholeFrames(*socket); });
    }
}

void SingleInstance::takeWholeFrames(QLocalSocket& socket)
{
    while (socket.bytesAvailable() >= frameHeaderSize) {
        const qint64 payloadSize = qFromBigEndian<quint32>(socket.peek(frameHeaderSize).constData());
        if (payloadSize > maximumPayloadSize) {
            socket.abort();
            return;
        }
        if (socket.bytesAvailable() < frameHeaderSize + payloadSize)
            return; // the rest comes with a later readyRead
        socket.skip(frameHeaderSize);
        const std::optional<QStringList> paths = pathsIn(socket.read(payloadSize));
        if (!paths) {
            socket.abort();
            return;
        }
        socket.write(QByteArray(1, acknowledgement));
        socket.flush();
        Q_EMIT pathsReceived(*paths);
    }
}

} // namespace ostrel
