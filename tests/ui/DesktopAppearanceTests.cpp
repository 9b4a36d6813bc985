/*
 * Checks how `DesktopAppearance` combines an applied theme with the color scheme read from a
 * desktop portal. The fixture launches a `dbus-daemon` for each test, reads its address, and opens
 * two named connections to it: one serves the fake portal, the other belongs to the appearance.
 * The portal lives on a second thread, so it can answer while the test's thread is blocked in a
 * call. Teardown stops that thread and drops both connections before it ends the daemon. The last
 * test needs no bus and checks the static `AppTheme::apply` hook instead.
 */
#include "QuickTestSupport.h"

#include "queue/AppTheme.h"
#include "ui/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace ostrel {
namespace {

using test::waitUntil;

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings side of an xdg-desktop-portal: answers Read the way the portal does, with the value
// wrapped in a second variant.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Atomic because the test's thread writes it while `Read` loads it on the portal thread.
    std::atomic<uint> colorScheme{0};

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme.load())));
    }
};

// A private session bus for one test, so the desktop's own settings never leak in.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `--nofork` keeps the daemon a direct child, so `terminate` reaches it;
        // `--print-address=1` writes the address to standard output, where the test reads it.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted());
        ASSERT_TRUE(waitUntil([&] { return daemon.canReadLine(); }));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }

    // Also right for a test that never called `startPortal`: quitting and waiting return at once
    // for a thread that was not started. The names must be dropped, since `connectToBus` hands
    // back an existing connection of the same name, and the next test would get one to this test's
    // ended daemon.
    void TearDown() override
    {
        portalThread.quit();
        portalThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        daemon.terminate();
        daemon.waitForFinished();
    }

    // Serves the portal from its own thread: the appearance asks it with a blocking call.
    void startPortal(uint colorScheme)
    {
        settings.colorScheme = colorScheme;
        // Qt runs an exported slot in its object's thread, so this move is what takes `Read` off
        // the test's thread.
        settings.moveToThread(&portalThread);
        portalThread.start();
        QDBusConnection portal = portalConnection();
        ASSERT_TRUE(portal.registerObject(portalPath, &settings, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portal.registerService(portalService));
    }

    void announceColorScheme(uint colorScheme)
    {
        // Set before sending, so a read made on hearing the signal agrees with it.
        settings.colorScheme = colorScheme;
        QDBusMessage changed = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(colorScheme));
        ASSERT_TRUE(portalConnection().send(changed));
    }

    // The first call opens the connection and later ones return the same one by its name. So
    // `announceColorScheme` sends from the connection that owns the portal's service name, and a
    // receiver that filters by that sender hears it.
    QDBusConnection portalConnection() const { return QDBusConnection::connectToBus(address, QStringLiteral("portal")); }
    QDBusConnection appConnection() const { return QDBusConnection::connectToBus(address, QStringLiteral("app")); }

    QProcess daemon;
    QString address;
    FakePortalSettings settings;
    QThread portalThread;
};

TEST_F(PrivateBusTest, DesktopAppearance_SystemTheme_FollowsThePortalAndItsChanges)
{
    startPortal(1);
    DesktopAppearance appearance(appConnection());
    appearance.apply(AppTheme::system);
    // Checked without waiting: the blocking question has been answered by now, which is why the
    // portal had to be started first.
    EXPECT_TRUE(appearance.systemPrefersDark());
    EXPECT_TRUE(appearance.isDark());

    // An explicit choice wins over the desktop's preference.
    appearance.apply(AppTheme::light);
    EXPECT_FALSE(appearance.isDark());

    // The desktop switches to light ("2") and back to dark while the app runs.
    appearance.apply(AppTheme::system);
    announceColorScheme(2);
    // Changes arrive as signals, unlike the first value, so they have to be waited for.
    ASSERT_TRUE(waitUntil([&] { return !appearance.systemPrefersDark(); }));
    EXPECT_FALSE(appearance.isDark());
    announceColorScheme(1);
    ASSERT_TRUE(waitUntil([&] { return appearance.isDark(); }));
}

TEST_F(PrivateBusTest, DesktopAppearance_BusWithoutPortal_IsNoPreferenceAndLight)
{
    DesktopAppearance appearance(appConnection());
    appearance.apply(AppTheme::system);
    EXPECT_FALSE(appearance.systemPrefersDark());
    EXPECT_FALSE(appearance.isDark());

    appearance.apply(AppTheme::dark);
    EXPECT_TRUE(appearance.isDark());
}

TEST(DesktopAppearanceTest, DesktopAppearance_RegisteredAsTheAppThemeHook_WhileItLives)
{
    {
        // An unopened connection gives no desktop preference, so what `isDark` reports comes from
        // the theme applied through the hook.
        DesktopAppearance appearance(QDBusConnection(QStringLiteral("no bus")));
        AppTheme::apply(AppTheme::dark);
        EXPECT_TRUE(appearance.isDark());
        AppTheme::apply(AppTheme::light);
        EXPECT_FALSE(appearance.isDark());
    }
    // Gone: applying a theme must not reach the destroyed object.
    AppTheme::apply(AppTheme::dark);
}

} // namespace
} // namespace ostrel

#include "DesktopAppearanceTests.moc"
