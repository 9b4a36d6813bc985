#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QThread>

namespace ostrel::test {

// A private session bus (a dbus-daemon of its own) for one test, so the desktop's own services never
// leak in. Services are answered from their own thread, as a separate process would answer them.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return !address_.isEmpty(); }

    // Exports the slots of `object` at `path` under the name `service`. The object moves to the service
    // thread; it must outlive the bus.
    bool serve(QObject* object, const QString& service, const QString& path);
    bool sendFromService(const QDBusMessage& message) const;

    // The application's side of the bus.
    QDBusConnection appConnection() const;

private:
    QDBusConnection serviceConnection() const;

    QProcess daemon_;
    QString address_;
    QThread serviceThread_;
};

} // namespace ostrel::test
