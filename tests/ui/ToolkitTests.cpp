/*
 * Checks the parts of the QML toolkit that the views build on: the symbol names and their icon
 * font, the theme's colours, and its type scale. The toolkit's singletons live inside a QML
 * engine, so each test creates a small probe object from QML source and reads the singletons
 * through its properties and functions. The colour tests switch the appearance and measure the
 * contrast of the names that the theme itself lists. The font tests change the application's font
 * and read the resulting sizes.
 */
#include "QuickTestSupport.h"

#include "model/ImageFormat.h"
#include "queue/QtText.h"
#include "ui/MainWindowLoader.h"
#include "ui/toolkit/AppTheme.h"
#include "ui/toolkit/Appearance.h"

#include <QColor>
#include <QDBusConnection>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace ostrel {
namespace {

using test::contrastRatio;
using test::over;

// A QML object made from source inside the application's import space.
std::unique_ptr<QObject> createQml(QQmlEngine& engine, const QByteArray& source, const QVariantMap& properties = {})
{
    // Has to come before the component is given its source, because the source's imports are
    // resolved with what the engine has been set up with.
    prepareEngine(engine);
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/toolkit-test.qml")));
    // The properties are set during creation, before the object completes. A `required` property
    // has to be filled that way, and Component.onCompleted can already use it.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    // Reports the QML error text but still returns the null pointer, as a fatal assertion cannot
    // be used in a function that returns a value. Callers therefore assert on the result
    // themselves.
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

// Every symbol name the views name literally (`symbol: "…"`), and those the model hands them.
std::set<QString> symbolNamesUsedByViews()
{
    std::set<QString> names;
    // Matches a quoted name directly after the colon: `symbol: "photo.stack"` yields photo.stack.
    // A name picked by an expression does not match.
    const QRegularExpression literalSymbol(QStringLiteral(R"re(\bsymbol:\s*"([^"]+)")re"));
    // Reads the views from the resources built into the program, so the test sees the QML that is
    // really shipped and needs no path to the source tree.
    QDirIterator qmlFiles(QStringLiteral(":/qt/qml/Ostrel"), {QStringLiteral("*.qml")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (qmlFiles.hasNext()) {
        QFile file(qmlFiles.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : literalSymbol.globalMatch(source))
            names.insert(match.captured(1));
    }
    // The icons of the appearance choices are named in C++ and would not turn up in any QML
    // source, so they are added here.
    for (AppTheme theme : AppTheme::allCases())
        names.insert(toQString(theme.iconName()));
    return names;
}

// Glyphs the icon font shapes for a text; a ligature it knows comes out as one real glyph.
QList<quint32> shapedGlyphs(const QString& family, const QString& text)
{
    QFont font(family);
    font.setPixelSize(24);
    // Glyph runs exist only for laid-out lines, so the text has to go through beginLayout,
    // createLine and endLayout, in this order, before they are asked for.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    // Runs are joined because a text may be split into several. A ligature the font knows yields
    // one index in total, while an unknown name falls apart into one glyph per letter.
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

TEST(SymbolMapTest, SymbolMap_EveryNameTheViewsUse_DrawsOneGlyphOfTheBundledFont)
{
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Ostrel/Toolkit/fonts/MaterialIcons-Regular.ttf"));
    // Qt answers -1 when a font cannot be loaded. Carrying on would shape the names in some
    // substitute font and report every symbol as broken.
    ASSERT_NE(fontId, -1) << "icon font missing from the resources";
    const QString family = QFontDatabase::applicationFontFamilies(fontId).value(0);

    QQmlEngine engine;
    // Exposes the singleton's map as a plain property, since C++ can read a property of the probe
    // but has no direct handle on the singleton.
    auto probe = createQml(engine, "import QtQml\nimport Ostrel.Toolkit\nQtObject { property var glyphs: SymbolMap.glyphs }");
    ASSERT_NE(probe, nullptr);
    const QVariantMap glyphs = probe->property("glyphs").toMap();

    const std::set<QString> used = symbolNamesUsedByViews();
    // With an empty set the loop below would pass without checking anything. A name known to be in
    // use shows that the sources were found and the pattern matched.
    EXPECT_TRUE(used.contains(QStringLiteral("photo.stack"))) << "the views' sources were not read";
    for (const QString& name : used)
        EXPECT_TRUE(glyphs.contains(name)) << "no glyph for symbol " << name.toStdString();

    // Goes through the whole map, not just the names in use, so an entry that no view shows yet is
    // checked as well.
    for (auto entry = glyphs.cbegin(); entry != glyphs.cend(); ++entry) {
        const QList<quint32> shaped = shapedGlyphs(family, entry.value().toString());
        // Index 0 is a font's glyph for missing characters, so a single glyph alone is not enough:
        // it also has to be a real one.
        EXPECT_TRUE(shaped.size() == 1 && shaped.constFirst() != 0)
            << entry.key().toStdString() << " -> " << entry.value().toString().toStdString();
    }
}

// Gives the tests a theme whose appearance they control. The probe's colour properties are
// bindings to the singleton, so reading them after setTheme() shows whether a change got through,
// with no new probe needed.
class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The probe hands the appearance to the singleton as it completes. Its functions take
        // names as arguments because the tests learn most token names only at run time, from the
        // theme's own lists.
        probe = createQml(engine,
                          "import QtQuick\nimport Ostrel.Toolkit\nQtObject {\n"
                          "  required property Appearance appearance\n"
                          "  Component.onCompleted: Theme.appearance = appearance\n"
                          "  property bool dark: Theme.dark\n"
                          "  property color window: Theme.windowBackground\n"
                          "  property color text: Theme.primary\n"
                          "  property color accent: Theme.accent\n"
                          "  function named(name) { return Theme.named(name) }\n"
                          "  function namedText(name) { return Theme.namedText(name) }\n"
                          "  function withAlpha(colour, alpha) { return Theme.withAlpha(colour, alpha) }\n"
                          "  function token(name) { return Theme[name] }\n"
                          "}",
                          {{QStringLiteral("appearance"), QVariant::fromValue(&appearance)}});
        // A fatal failure during set-up keeps GoogleTest from running the test body, so the
        // helpers below can use the probe without checking it.
        ASSERT_NE(probe, nullptr);
    }

    QColor colour(const char* name) const { return probe->property(name).value<QColor>(); }

    QColor named(std::string_view name) const
    {
        QVariant result;
        // Functions written in QML take and return QVariant, so both the argument and the result
        // have to be declared as that type for the call to be matched.
        QMetaObject::invokeMethod(probe.get(), "named", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, toQString(name)));
        return result.value<QColor>();
    }

    // Calls a colour function of the probe with one or two arguments. An invalid `second` means it
    // was not given: namedText takes the name alone, while withAlpha takes a colour and an
    // opacity.
    QColor call(const char* function, const QVariant& first, const QVariant& second = {}) const
    {
        QVariant result;
        if (second.isValid())
            QMetaObject::invokeMethod(probe.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, first), Q_ARG(QVariant, second));
        else
            QMetaObject::invokeMethod(probe.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, first));
        return result.value<QColor>();
    }

    // A token of the theme singleton, read in QML where the singleton lives.
    QVariant tokenValue(const QString& name) const
    {
        QVariant result;
        QMetaObject::invokeMethod(probe.get(), "token", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, name));
        return result;
    }
    QColor token(const QString& name) const { return tokenValue(name).value<QColor>(); }
    // A name with no such token would give an empty list, which is why the tests check the sizes
    // before looping over one.
    QStringList tokenList(const char* name) const { return tokenValue(QString::fromLatin1(name)).toStringList(); }

    void expectEveryBadgeColourResolves() const
    {
        for (ImageFormat format : ImageFormat::allCases()) {
            // An unknown name could come back as an invalid or a fully transparent colour, and
            // either would leave the badge unseen, so both are ruled out.
            const QColor resolved = named(format.badgeColor());
            EXPECT_TRUE(resolved.isValid() && resolved.alpha() > 0)
                << format.id() << " badge colour " << format.badgeColor();
        }
    }

    // The order of these three members matters. They are destroyed from the bottom up, so the
    // probe goes before its engine, and the appearance that the singleton refers to outlives both.
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    QQmlEngine engine;
    std::unique_ptr<QObject> probe;
};

TEST_F(ThemeTest, Theme_AppearanceSwitchedAtRunTime_ColoursFollowBothWays)
{
    appearance.setTheme(AppTheme::light);
    ASSERT_FALSE(probe->property("dark").toBool());
    // These copies are the baseline: the dark values are compared with them, and the last step
    // must return to the very same colours.
    const QColor lightWindow = colour("window");
    const QColor lightText = colour("text");
    const QColor lightAccent = colour("accent");
    expectEveryBadgeColourResolves();

    appearance.setTheme(AppTheme::dark);
    EXPECT_TRUE(probe->property("dark").toBool());
    // Compares lightness instead of fixed colours, so the palette can be adjusted freely as long
    // as dark has a darker window and lighter text than light.
    EXPECT_LT(colour("window").lightness(), lightWindow.lightness());
    EXPECT_GT(colour("text").lightness(), lightText.lightness());
    EXPECT_NE(colour("accent"), lightAccent);
    expectEveryBadgeColourResolves();

    // Without a desktop preference "System" is light.
    appearance.setTheme(AppTheme::system);
    EXPECT_FALSE(probe->property("dark").toBool());
    EXPECT_EQ(colour("window"), lightWindow);
    EXPECT_EQ(colour("text"), lightText);
}

// Every text colour of the theme on every surface, and every coloured text on its own tint (badges,
// pills) over every surface, in both appearances.
TEST_F(ThemeTest, Theme_TextColoursOnSurfacesAndTints_ReachWcagContrast)
{
    // The WCAG level AA minimum for text of normal size.
    constexpr double minimum = 4.5;
    for (const AppTheme choice : {AppTheme::light, AppTheme::dark}) {
        appearance.setTheme(choice);
        const QStringList texts = tokenList("readableTextNames");
        const QStringList surfaces = tokenList("surfaceNames");
        // Guards against a loop over nothing: a renamed or emptied list in the theme would
        // otherwise let the test pass without measuring a single pair.
        ASSERT_GE(texts.size(), 2);
        ASSERT_EQ(surfaces.size(), 3);
        const double tintOpacities[] = {tokenValue(QStringLiteral("badgeTintOpacity")).toDouble(),
                                        tokenValue(QStringLiteral("pillTintOpacity")).toDouble()};
        const auto expectReadable = [&](const QColor& text, const QColor& background, const QString& what) {
            // A text colour may be translucent, so it is first blended onto its background. The
            // ratio then describes the colour that ends up on the screen.
            const double ratio = contrastRatio(over(text, background), background);
            EXPECT_GE(ratio, minimum) << choice.id() << ": " << what.toStdString() << " " << ratio << ":1";
        };
        for (const QString& surfaceName : surfaces) {
            const QColor surface = token(surfaceName);
            // The surface is the bottom layer of every blend, so it has to be opaque. Otherwise
            // the result would depend on something underneath it that is not known here.
            ASSERT_EQ(surface.alpha(), 255) << surfaceName.toStdString();
            for (const QString& text : texts)
                expectReadable(token(text), surface, text + " on " + surfaceName);
            // The badge colours of the formats and the colours of the statuses, as text on their tints.
            QStringList tinted{QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("orange"), QStringLiteral("red")};
            // A format may use a colour that is already in the list. It is then simply measured
            // twice, which changes nothing in the outcome.
            for (ImageFormat format : ImageFormat::allCases())
                tinted.append(toQString(format.badgeColor()));
            for (const QString& name : tinted) {
                for (const double opacity : tintOpacities) {
                    // The tint is the named colour at low opacity laid over the surface, and that
                    // blend is the real background. The text on it comes from namedText, which may
                    // give a different shade than the tint's own colour.
                    const QColor tint = over(call("withAlpha", QVariant::fromValue(named(name.toStdString())), opacity), surface);
                    expectReadable(call("namedText", name), tint,
                                   name + " text on its " + QString::number(opacity) + " tint over " + surfaceName);
                }
            }
        }
    }
}

// Control edges and states and the focus ring stand out from every surface at 3:1; text on a filled
// control (the accent buttons, a chosen segment, a field, the update card's buttons) reads at 4.5:1;
// both appearances.
TEST_F(ThemeTest, Theme_ControlEdgesAndFilledControlTexts_ReachWcagContrast)
{
    for (const AppTheme choice : {AppTheme::light, AppTheme::dark}) {
        appearance.setTheme(choice);
        const QStringList boundaries = tokenList("boundaryNames");
        const QVariantList filledTexts = tokenValue(QStringLiteral("filledTextPairs")).toList();
        // As with the texts, a minimum size keeps an empty list from passing unnoticed.
        ASSERT_GE(boundaries.size(), 4);
        ASSERT_GE(filledTexts.size(), 3);
        for (const QString& surfaceName : tokenList("surfaceNames")) {
            const QColor surface = token(surfaceName);
            for (const QString& boundary : boundaries) {
                // Edges are measured against the surface around them, blended first in case the
                // token is translucent.
                const double ratio = contrastRatio(over(token(boundary), surface), surface);
                EXPECT_GE(ratio, 3.0) << choice.id() << ": " << boundary.toStdString() << " on "
                                      << surfaceName.toStdString() << " " << ratio << ":1";
            }
            for (const QVariant& pair : filledTexts) {
                const QStringList names = pair.toStringList();
                ASSERT_EQ(names.size(), 2);
                // Each pair names the text first and its fill second. The layers are blended from
                // the bottom up, the fill over the surface and then the text over that result, so
                // a translucent fill can pass on one surface and miss on another.
                const QColor fill = over(token(names[1]), surface);
                const double ratio = contrastRatio(over(token(names[0]), fill), fill);
                EXPECT_GE(ratio, 4.5) << choice.id() << ": " << names.join(QStringLiteral(" on ")).toStdString()
                                      << " over " << surfaceName.toStdString() << " " << ratio << ":1";
            }
        }
        // Outside the surface loop because the gradient's colours are used as they are, with no
        // surface blended in. Measuring them once per appearance is enough.
        const QVariantList gradientTexts = tokenValue(QStringLiteral("gradientTextPairs")).toList();
        ASSERT_GE(gradientTexts.size(), 1);
        for (const QVariant& pair : gradientTexts) {
            const QStringList names = pair.toStringList();
            ASSERT_EQ(names.size(), 2);
            // The second name stands for a list of two colours here, not for a single one. The
            // text has to be readable at both ends of the gradient.
            const QVariantList stops = tokenValue(names[1]).toList();
            ASSERT_EQ(stops.size(), 2) << names[1].toStdString();
            for (const QVariant& stop : stops) {
                const double ratio = contrastRatio(token(names[0]), stop.value<QColor>());
                EXPECT_GE(ratio, 4.5) << choice.id() << ": " << names.join(QStringLiteral(" on ")).toStdString()
                                      << " at " << stop.value<QColor>().name().toStdString() << " " << ratio << ":1";
            }
        }
    }
}


// The theme's type scale under application fonts of several sizes; the font the test found is put back.
class ThemeFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = createQml(engine, "import QtQml\nimport Ostrel.Toolkit\nQtObject { property QtObject fonts: Theme.fonts }");
        ASSERT_NE(probe, nullptr);
        // Borrowed from the QML side and not owned by the test, so it may be used only while the
        // engine and the probe are alive.
        fonts = probe->property("fonts").value<QObject*>();
        ASSERT_NE(fonts, nullptr);
    }

    // The application font is shared by the whole process. Putting it back here works even after a
    // failed expectation, so later tests do not inherit a changed size.
    void TearDown() override { QGuiApplication::setFont(originalFont); }

    void setApplicationFontPoints(qreal points)
    {
        // Starts from the original font each time, so only the size differs and the sizes set by
        // earlier calls do not add up.
        QFont font = originalFont;
        font.setPointSizeF(points);
        QGuiApplication::setFont(font);
    }

    // Taken when the fixture object is constructed, before SetUp and before any test changes the
    // font.
    const QFont originalFont = QGuiApplication::font();
    QQmlEngine engine;
    std::unique_ptr<QObject> probe;
    QObject* fonts = nullptr;
};

// The design's sizes are for a 12 px body: Qt's default font, 9 pt at the offscreen screen's 96 dpi,
// keeps them; a larger or smaller desktop font scales every style in proportion, also once the theme is
// in use.
TEST_F(ThemeFontsTest, TypeScale_FollowsTheApplicationFontSize_InProportion)
{
    // Whole pixel sizes at scale 1, that is with a 12 px body. Every style is listed with its
    // design size, and the expected values below are derived from these.
    const std::array<std::pair<const char*, int>, 10> designSizes{{{"mini", 9}, {"footnote", 10}, {"caption", 11},
        {"body", 12}, {"largeBody", 13}, {"headline", 14}, {"subtitle", 17}, {"title", 18}, {"largeTitle", 20},
        {"displayTitle", 21}}};
    const std::array<std::pair<const char*, double>, 2> pointSizes{{{"cardBodyPoints", 12.5},
        {"cardFootnotePoints", 11.5}}};
    // The pixel figures follow from 96 dpi, where a point is 96/72 of a pixel: 9 pt gives 12 px,
    // 13.5 pt gives 18 px and 7.5 pt gives 10 px.
    const std::array<std::pair<qreal, int>, 3> pointsAndBodyPixels{{{9, 12}, {13.5, 18}, {7.5, 10}}};
    for (const auto& [points, bodyPixels] : pointsAndBodyPixels) {
        // The same `fonts` object is read after every change, so the sizes have to be recomputed
        // while the theme is in use and not just once at the start.
        setApplicationFontPoints(points);
        // Dividing by 12.0 keeps the fraction: a body of 18 px gives 1.5 and one of 10 px gives
        // about 0.83, where whole-number division would give 1 and 0.
        const double scale = bodyPixels / 12.0;
        // Pixel styles are rounded to the nearest whole pixel, halves upwards: "mini" at scale 1.5
        // is 13.5 and becomes 14, and "caption" at a 10 px body is about 9.17 and becomes 9.
        for (const auto& [style, designSize] : designSizes)
            EXPECT_EQ(fonts->property(style).toInt(), std::lround(designSize * scale))
                << style << " with a " << points << " pt application font";
        // Sizes between two whole pixels are given in points: 0.75 pt to the pixel at 96 dpi.
        for (const auto& [style, designSize] : pointSizes)
            EXPECT_DOUBLE_EQ(fonts->property(style).toDouble(), designSize * scale * 0.75)
                << style << " with a " << points << " pt application font";
    }
}

} // namespace
} // namespace ostrel
