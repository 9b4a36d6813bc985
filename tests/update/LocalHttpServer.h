#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace ostrel::test {

// A small HTTP/1.1 server on 127.0.0.1 for the updater's tests, running in the test's own event loop.
// Each path answers with a configured response; anything else gets 404. Every request is recorded.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Response {
        enum class Delivery {
            whole,          // with Content-Length
            withoutLength,  // no length announced; the end of the connection ends the body
            truncated,      // announces twice the body's length, then closes the connection
            never,          // reads the request and never answers
            partial,        // announces the length, sends the first half, keeps the connection open
            trickle,        // announces the length, then sends one byte of the body every 50 ms
        };

        int status = 200;
        QByteArray body = {};
        QList<QPair<QByteArray, QByteArray>> headers = {};
        Delivery delivery = Delivery::whole;
    };

    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;  // names lower-cased
    };

    LocalHttpServer();

    // http://127.0.0.1:<port> followed by `path`.
    QUrl url(const QString& path = {}) const;
    void route(const QByteArray& path, Response response);
    const QList<Request>& requests() const { return requests_; }
    QList<QByteArray> requestedPaths() const;

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path);
    void trickle(QTcpSocket* socket, const QByteArray& rest);

    QTcpServer server_;
    QHash<QByteArray, Response> routes_;
    QList<Request> requests_;
};

// A port on 127.0.0.1 that nothing listens on: connecting to it is refused.
quint16 closedPort();

} // namespace ostrel::test
