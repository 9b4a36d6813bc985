/*
 * Checks how CompressionQueue loads, stores and applies the application theme, and how AppTheme
 * maps to its texts. The stored choice lives in QSettings under one key, and applying a theme
 * calls a hook shared by the whole process. The fixture clears that key and installs a hook that
 * records each applied theme, so a test can compare stored text, current theme and applications.
 * Both outlive a single test, which is why they are reset around each one.
 */
#include "queue/CompressionQueue.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ostrel {
namespace {

// Has to equal the key the queue reads and writes, or the prepared values would never reach it.
const QString key = QStringLiteral("appTheme");

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().remove(key);
        AppTheme::setAppearanceHook([this](AppTheme theme) { applied.push_back(theme); });
    }
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { AppTheme::setAppearanceHook({}); }

    std::vector<AppTheme> applied;
};

TEST_F(ThemeTest, Construction_StoredText_ChoosesThemeAndAppliesIt)
{
    struct Case {
        std::optional<QString> stored;
        AppTheme expected;
    };
    // Matching is exact: lower-case "dark" falls back to system just like an unknown or missing
    // value.
    for (const Case& c : {Case{QStringLiteral("Dark"), AppTheme::dark}, Case{QStringLiteral("Light"), AppTheme::light},
                          Case{QStringLiteral("System"), AppTheme::system}, Case{QStringLiteral("dark"), AppTheme::system},
                          Case{QStringLiteral("Sepia"), AppTheme::system}, Case{std::nullopt, AppTheme::system}}) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<missing>")).toStdString());
        // Without this, the last case would find the "Sepia" of the case before it instead of no
        // value.
        QSettings().remove(key);
        if (c.stored)
            QSettings().setValue(key, *c.stored);
        applied.clear();

        CompressionQueue queue;

        EXPECT_EQ(queue.theme(), c.expected);
        EXPECT_EQ(applied, std::vector<AppTheme>{c.expected});
        // Unknown text stays stored until the user picks a theme; nothing is written for it.
        EXPECT_EQ(QSettings().contains(key), c.stored.has_value());
        EXPECT_EQ(QSettings().value(key).toString(), c.stored.value_or(QString()));
    }
}

TEST_F(ThemeTest, SetTheme_EveryAssignment_StoresAndApplies)
{
    // An unknown text makes the queue start as system while the store holds something else, so the
    // next assignment can be seen to write.
    QSettings().setValue(key, QStringLiteral("Sepia"));
    CompressionQueue queue;
    QSignalSpy changed(&queue, &CompressionQueue::themeChanged);
    // Drops the application made by the constructor.
    applied.clear();

    // Assigning the current theme still stores and applies it, but sends no themeChanged.
    queue.setTheme(AppTheme::system); // the value it already has
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("System"));

    queue.setThemeRawValue(QStringLiteral("Dark"));
    queue.setThemeRawValue(QStringLiteral("Dark"));
    queue.setThemeRawValue(QStringLiteral("Midnight")); // names no theme

    // One application each for system and the two Dark calls; "Midnight" adds none. The theme
    // itself changed only once, from system to dark.
    EXPECT_EQ(applied, (std::vector<AppTheme>{AppTheme::system, AppTheme::dark, AppTheme::dark}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(queue.themeRawValue(), QStringLiteral("Dark"));
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("Dark"));
    EXPECT_EQ(CompressionQueue().theme(), AppTheme::dark) << "the next launch starts dark";
}

TEST(AppThemeTest, Apply_WithoutAppearanceHook_DoesNothing)
{
    AppTheme::setAppearanceHook({});
    AppTheme::apply(AppTheme::dark); // no application to restyle yet

    int calls = 0;
    AppTheme::setAppearanceHook([&](AppTheme) { ++calls; });
    AppTheme::apply(AppTheme::light);
    // The hook refers to the local counter, so it must not outlive this test.
    AppTheme::setAppearanceHook({});
    // A count of 1 also shows that the dark theme applied earlier was not kept and replayed once a
    // hook existed.
    EXPECT_EQ(calls, 1);
}

TEST(AppThemeTest, Cases_RawValuesAndSymbols)
{
    std::vector<std::tuple<std::string_view, std::string_view>> seen;
    for (AppTheme theme : AppTheme::allCases()) {
        seen.emplace_back(theme.displayName(), theme.iconName());
        EXPECT_EQ(AppTheme::fromRawValue(theme.rawValue()), theme);
    }
    // The order of allCases is checked along with the texts.
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string_view, std::string_view>>{
                        {"System", "circle.lefthalf.filled"}, {"Light", "sun.max.fill"}, {"Dark", "moon.fill"}}));
}

} // namespace
} // namespace ostrel
