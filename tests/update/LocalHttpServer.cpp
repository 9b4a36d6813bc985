/*
 * Serves configured responses to the updater's tests and keeps what was asked. A new connection's
 * data goes to serve, which collects it until the header is complete, records the request and
 * hands its path to answer; that looks up the route and writes in the chosen delivery. All of it
 * is driven by signals and timers, so a test has to keep the event loop running while it waits.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace ostrel::test {

LocalHttpServer::LocalHttpServer()
{
    // Without a port given, the system picks a free one, which url() reads back.
    if (!server_.listen(QHostAddress::LocalHost))
        qFatal("the test HTTP server could not listen");
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so take them all.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LocalHttpServer::url(const QString& path) const
{
    // The path is filled in last, so a "%1" inside it is not taken for a placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void LocalHttpServer::route(const QByteArray& path, Response response)
{
    // A second call for the same path replaces the earlier response.
    routes_.insert(path, std::move(response));
}

QList<QByteArray> LocalHttpServer::requestedPaths() const
{
    QList<QByteArray> paths;
    for (const Request& request : requests_)
        paths.append(request.path);
    return paths;
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Requests here are GETs without a body: wait for the blank line that ends the header.
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) {
        // Kept on the socket, so that connections arriving together do not mix their data.
        socket->setProperty("pending", pending);
        return;
    }
    socket->setProperty("pending", QByteArray());
    const QList<QByteArray> lines = pending.first(end).split('\n');
    Request request;
    // "GET /a?b HTTP/1.1" gives "/a?b": a query is part of the path that routes are matched by. A
    // malformed line gives an empty path.
    request.path = lines.value(0).split(' ').value(1);
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.first(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Recorded before answering, so requests that never get an answer count too.
    requests_.append(request);
    answer(socket, request.path);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    const Response response = routes_.value(path, Response{404, "Not Found", {}, Response::Delivery::whole});
    if (response.delivery == Response::Delivery::never)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n";
    if (response.delivery == Response::Delivery::whole || response.delivery == Response::Delivery::partial
        || response.delivery == Response::Delivery::trickle)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (response.delivery == Response::Delivery::truncated)
        head += "Content-Length: " + QByteArray::number(2 * response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.delivery == Response::Delivery::partial) {
        // A body of 5 bytes announces 5 and sends 2.
        socket->write(head + "\r\n" + response.body.first(response.body.size() / 2));
        return;
    }
    if (response.delivery == Response::Delivery::trickle) {
        socket->write(head + "\r\n");
        trickle(socket, response.body);
        return;
    }
    socket->write(head + "\r\n" + response.body);
    // Closes only after the written data has been sent.
    socket->disconnectFromHost();
}

void LocalHttpServer::trickle(QTcpSocket* socket, const QByteArray& rest)
{
    if (rest.isEmpty())
        return socket->disconnectFromHost();
    socket->write(rest.first(1));
    // With the socket as context, the timer is dropped if the client disconnects and the socket is
    // deleted.
    QTimer::singleShot(50, socket, [this, socket, rest] { trickle(socket, rest.sliced(1)); });
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The probe stops listening when it goes out of scope, which frees the port just read.
    return probe.serverPort();
}

} // namespace ostrel::test
