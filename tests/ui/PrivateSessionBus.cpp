/*
 * Runs a dbus-daemon for one test and opens two named connections to it, one for the service side
 * and one for the application. The address printed by the daemon is the key to both, so nothing
 * can connect until the constructor has read it.
 */
#include "PrivateSessionBus.h"

#include "QuickTestSupport.h"

namespace ostrel::test {

namespace {
const QString serviceConnectionName = QStringLiteral("test service");
const QString appConnectionName = QStringLiteral("test app");
} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // If the daemon doesn't start or prints no line, the address stays empty and isRunning()
    // reports false.
    if (daemon_.waitForStarted() && waitUntil([&] { return daemon_.canReadLine(); }))
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    serviceThread_.start();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // The service thread ends first, so no exported slot is still running when the connections and
    // the daemon go.
    serviceThread_.quit();
    serviceThread_.wait();
    QDBusConnection::disconnectFromBus(serviceConnectionName);
    QDBusConnection::disconnectFromBus(appConnectionName);
    daemon_.terminate();
    daemon_.waitForFinished();
}

bool PrivateSessionBus::serve(QObject* object, const QString& service, const QString& path)
{
    // The object moves before it is registered, so that its first call already runs in the service
    // thread.
    object->moveToThread(&serviceThread_);
    QDBusConnection connection = serviceConnection();
    return connection.registerObject(path, object, QDBusConnection::ExportAllSlots)
        && connection.registerService(service);
}

bool PrivateSessionBus::sendFromService(const QDBusMessage& message) const
{
    return serviceConnection().send(message);
}

QDBusConnection PrivateSessionBus::serviceConnection() const
{
    // The first call opens the connection; later calls with the same name get that one back.
    return QDBusConnection::connectToBus(address_, serviceConnectionName);
}

QDBusConnection PrivateSessionBus::appConnection() const
{
    return QDBusConnection::connectToBus(address_, appConnectionName);
}

} // namespace ostrel::test
