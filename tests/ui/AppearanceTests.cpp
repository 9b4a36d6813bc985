/*
 * Checks how the app decides between light and dark, from the desktop's preference and from the
 * theme kept in QSettings. The preference comes from a fake settings portal on a private bus,
 * which answers on the bus's service thread; its replies and signals reach Appearance through the
 * event loop, so those tests wait. The stored theme is read during construction, so the tests set
 * or remove it before they make an Appearance. Tests of the stored theme alone use a connection
 * that leads nowhere.
 */
#include "PrivateSessionBus.h"
#include "QuickTestSupport.h"

#include "ui/toolkit/AppTheme.h"
#include "ui/toolkit/Appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <semaphore>
#include <tuple>
#include <vector>

namespace ostrel {
namespace {

using test::waitUntil;

const QString themeKey = QStringLiteral("appTheme");
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// No connection was ever opened under this name, so the result is a disconnected one. Calls on it
// fail, and the real desktop's preference cannot influence a test.
QDBusConnection noBus()
{
    return QDBusConnection(QStringLiteral("no bus"));
}

// The settings side of an xdg-desktop-portal: answers Read the way the portal does, with the value
// wrapped in a second variant. With `holdAnswers` it answers only when the test lets it.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Atomic because the test writes it while the service thread may be reading it in Read.
    std::atomic<uint> colorScheme{0};
    std::atomic<bool> holdAnswers{false};
    // Starts at 0, so a held Read blocks until the test releases it; one release lets one answer
    // through.
    std::binary_semaphore answer{0};

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (holdAnswers)
            answer.acquire();
        // Other settings are answered too, but with text in place of a number, wrapped the same
        // way.
        if (group != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme.load())));
    }
};

class PortalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.isRunning()); }

    void startPortal(uint colorScheme)
    {
        // Set before the portal appears on the bus, so that even the first Read sees this value.
        settings.colorScheme = colorScheme;
        ASSERT_TRUE(bus.serve(&settings, portalService, portalPath));
    }

    void announceColorScheme(uint colorScheme)
    {
        // The stored value changes along with the signal, so an Appearance that reads again gets
        // the same answer as one that takes the value from the signal.
        settings.colorScheme = colorScheme;
        QDBusMessage changed =
            QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        // The signal carries its value in a single variant, unlike the answer of Read, which has
        // two. The receiver has to cope with both forms.
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(colorScheme));
        ASSERT_TRUE(bus.sendFromService(changed));
    }

    FakePortalSettings settings; // before the bus: it must outlive the bus's service thread
    test::PrivateSessionBus bus;
};

TEST_F(PortalTest, Appearance_SystemTheme_FollowsThePortalAndItsChanges)
{
    QSettings().remove(themeKey);
    startPortal(1);
    Appearance appearance(bus.appConnection());
    // Here 1 stands for dark. The constructor only sends the question, so the preference turns up
    // later.
    ASSERT_TRUE(waitUntil([&] { return appearance.systemPrefersDark(); }));
    EXPECT_TRUE(appearance.isDark());

    // An explicit choice wins over the desktop's preference.
    appearance.setTheme(AppTheme::light);
    // Needs no waiting: setTheme takes effect within the call.
    EXPECT_FALSE(appearance.isDark());

    // The desktop switches to light ("2") and back to dark while the app runs.
    appearance.setTheme(AppTheme::system);
    announceColorScheme(2);
    ASSERT_TRUE(waitUntil([&] { return !appearance.systemPrefersDark(); }));
    EXPECT_FALSE(appearance.isDark());
    announceColorScheme(1);
    ASSERT_TRUE(waitUntil([&] { return appearance.isDark(); }));
}

TEST_F(PortalTest, Appearance_SlowPortal_ConstructionDoesNotWaitAndTheAnswerStillCounts)
{
    QSettings().remove(themeKey);
    // Set before the portal is served, so that no Read can slip through unheld.
    settings.holdAnswers = true;
    startPortal(1);

    Appearance appearance(bus.appConnection());
    // Reaching this line is half the test. Read is held until the release below, so a constructor
    // that waited for the answer would not get here in time.
    EXPECT_FALSE(appearance.isDark()) << "no answer yet: no preference";

    settings.answer.release();
    EXPECT_TRUE(waitUntil([&] { return appearance.isDark(); }));
}

TEST_F(PortalTest, Appearance_BusWithoutPortal_IsNoPreferenceAndLight)
{
    QSettings().remove(themeKey);
    Appearance appearance(bus.appConnection());
    // Gives a failed reply, if one is queued, the chance to be handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(appearance.systemPrefersDark());
    EXPECT_FALSE(appearance.isDark());

    appearance.setTheme(AppTheme::dark);
    EXPECT_TRUE(appearance.isDark());
}

// The setting holds the id; released versions stored the English label, which still reads.
TEST(AppearanceTest, Construction_StoredText_ChoosesTheTheme)
{
    struct Case {
        std::optional<QString> stored;
        AppTheme expected;
    };
    // The label is matched with its exact case: "Dark" is read as dark, while "DARK" falls back to
    // system just like the unknown "Sepia".
    for (const Case& c :
         {Case{QStringLiteral("dark"), AppTheme::dark}, Case{QStringLiteral("light"), AppTheme::light},
          Case{QStringLiteral("Dark"), AppTheme::dark}, Case{QStringLiteral("Light"), AppTheme::light},
          Case{QStringLiteral("System"), AppTheme::system}, Case{QStringLiteral("DARK"), AppTheme::system},
          Case{QStringLiteral("Sepia"), AppTheme::system}, Case{std::nullopt, AppTheme::system}}) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<missing>")).toStdString());
        // Settings outlast the loop's turn, so the text of the case before has to go first, above
        // all for the case that stores nothing.
        QSettings().remove(themeKey);
        if (c.stored)
            QSettings().setValue(themeKey, *c.stored);

        Appearance appearance(noBus());

        EXPECT_EQ(appearance.theme(), c.expected);
        // Without a bus there is no preference, so system counts as light and only the dark theme
        // gives true.
        EXPECT_EQ(appearance.isDark(), c.expected == AppTheme::dark);
        // Unknown text stays stored until the user picks a theme; nothing is written for it.
        EXPECT_EQ(QSettings().contains(themeKey), c.stored.has_value());
        EXPECT_EQ(QSettings().value(themeKey).toString(), c.stored.value_or(QString()));
    }
}

TEST(AppearanceTest, SetTheme_EveryAssignment_Stored)
{
    // Unknown text makes the theme start as system while the settings still hold something else,
    // so the next assignment shows whether an equal value is written too.
    QSettings().setValue(themeKey, QStringLiteral("Sepia"));
    Appearance appearance(noBus());
    QSignalSpy changed(&appearance, &Appearance::themeChanged);
    QSignalSpy darkChanged(&appearance, &Appearance::darkChanged);

    appearance.setTheme(AppTheme::system); // the value it already has
    EXPECT_EQ(QSettings().value(themeKey).toString(), QStringLiteral("system"));

    appearance.setTheme(AppTheme::dark);
    appearance.setTheme(AppTheme::dark);

    // Three assignments, one change: system to system and dark to dark are stored but not
    // announced. Only the step from system, which is light here, to dark changes both values.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(darkChanged.count(), 1);
    EXPECT_EQ(appearance.themeLabel(), QStringLiteral("Dark"));
    EXPECT_EQ(appearance.themeIconName(), QStringLiteral("moon.fill"));
    EXPECT_EQ(QSettings().value(themeKey).toString(), QStringLiteral("dark"));
    EXPECT_EQ(Appearance(noBus()).theme(), AppTheme::dark) << "the next launch starts dark";
}

TEST(AppearanceTest, Cases_IdsLabelsAndSymbols)
{
    std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
    for (AppTheme theme : AppTheme::allCases()) {
        seen.emplace_back(theme.id(), theme.label(), theme.iconName());
        EXPECT_EQ(AppTheme::fromId(theme.id()), theme);
    }
    // Comparing whole vectors also fixes the number of themes and their order.
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string_view, std::string_view, std::string_view>>{
                        {"system", "System", "circle.lefthalf.filled"},
                        {"light", "Light", "sun.max.fill"},
                        {"dark", "Dark", "moon.fill"}}));
}

} // namespace
} // namespace ostrel

#include "AppearanceTests.moc"
