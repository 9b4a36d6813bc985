// How the window's controls look and answer the keyboard: segments, switches, focus rings, Tab order,
// and the keys of sliders and of the file table.

#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include "queue/CompressionOptionsModel.h"
#include "ui/FileTableColumns.h"

#include <QAccessible>
#include <QImage>
#include <QtMath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextLayout>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrel {
namespace {

using test::clickItem;
using test::contrastRatio;
using test::findItem;
using test::findItemWithText;
using test::over;
using test::waitUntil;

// Non-text parts a person must tell apart (WCAG 2 non-text contrast).
constexpr double distinguishable = 3.0;

class WindowControlsTest : public test::SidebarWindowFixture {
protected:
    QQuickItem* segment(const char* label) const { return findItemWithText(control("outputModePicker"), QString::fromUtf8(label)); }

    // A property that does not exist, or holds no colour, gives an invalid QColor instead of an
    // error.
    static QColor colourOf(const QObject* object, const char* property = "color")
    {
        return object->property(property).value<QColor>();
    }
    // The face is the colour of the control's `background` item, not of the control itself.
    static QColor faceOf(const QQuickItem* button) { return colourOf(button->property("background").value<QObject*>()); }
    QColor windowColour() const { return window->color(); }

    // Below the control's face, on screen: the ring stands apart from the pixel just off the face's
    // edge, so that a gap of the surface parts it from a filled control (the Compress button, a switch
    // that is on), as from the surface.
    void expectRingStandsClear(const QQuickItem& ring) const
    {
        const QRectF face = ring.parentItem()->mapRectToScene(ring.parentItem()->boundingRect());
        const QRectF around = ring.mapRectToScene(ring.boundingRect());
        const QImage shot = window->grabWindow();
        const int x = qRound(face.center().x());
        const QColor gap = shot.pixelColor(x, qCeil(face.bottom()));
        const QColor stroke = shot.pixelColor(x, qFloor(around.bottom()) - 1);
        EXPECT_GE(contrastRatio(stroke, gap), distinguishable) << "ring " << stroke.name().toStdString()
                                                              << " against " << gap.name().toStdString();
    }

    // The item the keyboard is on, named by itself or by the nearest named item around it.
    QString focusName() const
    {
        // Climbs from the focused item towards the window's root until it meets an objectName. An
        // unnamed button inside the qualityQuickButtons row therefore reports the row's name; the
        // result is empty when nothing has the focus or no named item is around it.
        for (const QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                return at->objectName();
        }
        return {};
    }
};

TEST_F(WindowControlsTest, Segments_ChosenOneFilledAndContrasting_FollowTheModelBothWays)
{
    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        SCOPED_TRACE(theme.id());
        appearance.setTheme(theme);
        options().setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);

        clickItem(window, segment("Custom Output"));
        EXPECT_EQ(options().outputMode(), CompressionOptionsModel::OutputModeChoice::CustomOutput);
        options().setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
        QQuickItem* chosen = segment("Overwrite Original");
        QQuickItem* other = segment("Custom Output");
        ASSERT_TRUE(chosen && other);
        EXPECT_TRUE(chosen->property("checked").toBool());
        EXPECT_FALSE(other->property("checked").toBool());

        const QColor chosenFace = faceOf(chosen);
        const QColor otherFace = over(faceOf(other), windowColour());
        EXPECT_GE(contrastRatio(chosenFace, otherFace), distinguishable);
        const QColor chosenText = colourOf(chosen->property("contentItem").value<QObject*>());
        EXPECT_GE(contrastRatio(over(chosenText, chosenFace), chosenFace), 4.5);
    }
    screenshots(QStringLiteral("segments-overwrite-chosen"));
}

TEST_F(WindowControlsTest, Switch_KnobMovesAndTheTrackTellsOnFromOff)
{
    QQuickItem* toggle = control("progressiveSwitch");
    QQuickItem* knob = findItem(toggle, QStringLiteral("switchKnob"));
    QQuickItem* track = findItem(toggle, QStringLiteral("switchTrack"));
    ASSERT_TRUE(knob && track);
    EXPECT_DOUBLE_EQ(knob->property("radius").toDouble(), knob->width() / 2);
    EXPECT_GT(track->property("radius").toDouble(), 0);

    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        SCOPED_TRACE(theme.id());
        appearance.setTheme(theme);
        options().setProgressiveJPEG(false);
        const qreal offX = knob->x();
        const QColor offTrack = over(colourOf(track), colourOf(control("settingsSidebar")));
        clickItem(window, toggle);
        ASSERT_TRUE(options().progressiveJPEG());
        EXPECT_GT(knob->x(), offX + knob->width() / 2);
        EXPECT_GE(contrastRatio(colourOf(track), offTrack), distinguishable);
    }
}

TEST_F(WindowControlsTest, FocusRing_ShownOnKeyboardFocusOnly)
{
    queueImages({"one.png"});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("primaryButton")) != nullptr; }));
    QQuickItem* quickButton = findItemWithText(control("qualityQuickButtons"), QStringLiteral("70%"));
    const std::vector<std::pair<const char*, QQuickItem*>> controls{
        {"primary button", control("primaryButton")},
        {"quick button", quickButton},
        {"segment", segment("Custom Output")},
        {"switch", control("progressiveSwitch")},
    };
    for (const auto& [what, focusable] : controls) {
        SCOPED_TRACE(what);
        ASSERT_NE(focusable, nullptr);
        QQuickItem* ring = findItem(focusable, QStringLiteral("focusRing"));
        ASSERT_NE(ring, nullptr);
        focusable->forceActiveFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(ring->isVisible());
        // Away and back with the keyboard.
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Backtab);
        ASSERT_TRUE(focusable->hasActiveFocus());
        EXPECT_TRUE(ring->isVisible());
        EXPECT_GE(contrastRatio(colourOf(ring->property("border").value<QObject*>()), windowColour()), distinguishable);
        expectRingStandsClear(*ring);
    }
    screenshots(QStringLiteral("focus-ring-switch"));
}

TEST_F(WindowControlsTest, Sliders_HomeEndAndPageKeys_WriteTheModel)
{
    struct Step {
        Qt::Key key;
        int quality;
    };
    // From 100 down by a page, back up, then to the ends (the quality runs from 10 to 100).
    const Step steps[] = {{Qt::Key_End, 100}, {Qt::Key_PageDown, 90}, {Qt::Key_PageDown, 80},
                          {Qt::Key_PageUp, 90}, {Qt::Key_Home, 10}, {Qt::Key_PageDown, 10}};
    // Keys go to the item with the active focus, so the slider needs it before the first step.
    control("qualitySlider")->forceActiveFocus(Qt::TabFocusReason);
    // The steps form a chain, each starting from the value the last one left: 100, 90, 80, back to
    // 90, then 10. The final PageDown would give 0 but is held at the lower end of 10.
    for (const Step& step : steps) {
        pressKey(step.key);
        EXPECT_EQ(options().lossyQuality(), step.quality) << step.key;
        // The slider's own value is checked beside the model's, so the two cannot drift apart.
        EXPECT_EQ(control("qualitySlider")->property("value").toInt(), step.quality) << step.key;
    }
    // The quality range keeps its minimum at or below its maximum, also for End.
    control("minQualitySlider")->forceActiveFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_End);
    // End stops at the current maximum instead of the end of the scale: with a maximum of 80 the
    // minimum would become 80.
    EXPECT_EQ(options().minQuality(), options().maxQuality());
    pressKey(Qt::Key_Home);
    // This slider goes down to 0, unlike the quality slider, which ends at 10.
    EXPECT_EQ(options().minQuality(), 0);
}

// Tab from the window's first focus all the way round: the work's commands, the table and its bottom
// bar, the sidebar top to bottom, and Donate last (a row of quick buttons is one stop here).
TEST_F(WindowControlsTest, TabOrder_FromTheFirstFocus_FollowsReadingOrderWithDonateLast)
{
    queueImages({"one.png"});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("primaryButton")) != nullptr; }));
    const QString first = focusName();
    QStringList stops{first};
    for (int press = 0; press < 80; ++press) {
        pressKey(Qt::Key_Tab);
        if (focusName() == first)
            break;
        if (stops.constLast() != focusName())
            stops.append(focusName());
    }
    const QStringList expected{
        QStringLiteral("addFilesButton"), QStringLiteral("addFolderButton"), QStringLiteral("clearAllButton"),
        QStringLiteral("settingsButton"), QStringLiteral("fileTableList"), QStringLiteral("primaryButton"),
        QStringLiteral("presetPickerBox"), QStringLiteral("qualitySlider"), QStringLiteral("qualityQuickButtons"),
        QStringLiteral("progressiveSwitch"), QStringLiteral("sharingColorSwitch"), QStringLiteral("colorsSlider"),
        QStringLiteral("colorsQuickButtons"), QStringLiteral("speedSlider"), QStringLiteral("qualityRangeSwitch"),
        QStringLiteral("minQualitySlider"), QStringLiteral("maxQualitySlider"), QStringLiteral("ditheringSwitch"),
        QStringLiteral("stripMetadataSwitch"), QStringLiteral("keepColorProfileSwitch"), QStringLiteral("losslessSwitch"),
        QStringLiteral("keepGainMapSwitch"), QStringLiteral("skipIfLargerSwitch"), QStringLiteral("resizePickerBox"), QStringLiteral("formatPickerBox"),
        QStringLiteral("encoderSpeedPickerBox"), QStringLiteral("outputModePicker"), QStringLiteral("folderPickerBox"),
        QStringLiteral("namingPickerBox"), QStringLiteral("suffixField"), QStringLiteral("overwriteDestinationSwitch"),
        QStringLiteral("keepDatesSwitch"), QStringLiteral("donateButton"), QStringLiteral("appearanceButton"),
    };
    EXPECT_EQ(stops, expected);
}

// At 1440 x 900 the sidebar is taller than its pane: every control Tab reaches in it scrolls into view
// before Space or an arrow can change it.
TEST_F(WindowControlsTest, TabThroughTheSidebar_At1440x900_EachFocusedControlIsInView)
{
    window->resize(1440, 900);
    ASSERT_TRUE(waitUntil([&] { return window->width() == 1440 && window->height() == 900; }));
    options().setUseQualityRange(true);
    QQuickItem* scroll = control("settingsScroll");
    ASSERT_TRUE(waitUntil([&] { return scroll->property("contentHeight").toDouble() > scroll->height(); }));
    const QRectF pane = scroll->mapRectToScene(scroll->boundingRect());
    const auto inSidebar = [&](const QQuickItem* focused) {
        for (const QQuickItem* at = focused; at; at = at->parentItem()) {
            if (at == scroll)
                return true;
        }
        return false;
    };

    control("presetPickerBox")->forceActiveFocus(Qt::TabFocusReason);
    int reached = 0;
    for (; reached < 60 && inSidebar(window->activeFocusItem()); ++reached) {
        const QQuickItem* focused = window->activeFocusItem();
        const QRectF at = focused->mapRectToScene(focused->boundingRect());
        EXPECT_TRUE(pane.contains(at)) << focusName().toStdString() << " at y " << at.top() << " to " << at.bottom();
        pressKey(Qt::Key_Tab);
    }
    EXPECT_GE(reached, 25) << "Tab left the sidebar early, at " << focusName().toStdString();
    EXPECT_GT(scroll->property("contentY").toDouble(), 0);

    // And back up with Shift+Tab to the top.
    control("keepDatesSwitch")->forceActiveFocus(Qt::TabFocusReason);
    while (inSidebar(window->activeFocusItem()) && focusName() != QStringLiteral("presetPickerBox")) {
        const QQuickItem* focused = window->activeFocusItem();
        EXPECT_TRUE(pane.contains(focused->mapRectToScene(focused->boundingRect()))) << focusName().toStdString();
        pressKey(Qt::Key_Backtab);
    }
    EXPECT_EQ(focusName(), QStringLiteral("presetPickerBox"));
    screenshots(QStringLiteral("sidebar-keyboard-1440x900"));
}

TEST_F(WindowControlsTest, MinimumSize_TheTablesActionsAndTheNamingExampleAreInTheWindow)
{
    queueImages({"a-rather-long-file-name-for-the-table.png"});
    window->resize(window->minimumSize());
    ASSERT_TRUE(waitUntil([&] { return window->width() == 840 && item(QStringLiteral("removeRowButton")) != nullptr; }));
    QQuickItem* list = control("fileTableList");
    const QRectF listInScene = list->mapRectToScene(list->boundingRect());
    for (const char* name : {"removeRowButton", "revealRowButton", "previewRowButton"}) {
        QQuickItem* button = control(name);
        const QRectF inScene = button->mapRectToScene(button->boundingRect());
        EXPECT_LE(inScene.right(), listInScene.right()) << name;
        EXPECT_GE(inScene.left(), listInScene.left()) << name;
    }
    // With the sidebar shown, the names keep their column's minimum width.
    ASSERT_TRUE(control("settingsSidebar")->isVisible());
    EXPECT_GE(control("nameCell")->width(), FileTableColumns::minimumWidths[0]);

    // The naming example shows the whole name, the part just typed included.
    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    options().setFileSuffix(QStringLiteral("-compressed-for-the-website-upload"));
    QQuickItem* example = control("namingExample");
    ASSERT_TRUE(example->isVisible());
    EXPECT_TRUE(example->property("text").toString().contains(QStringLiteral("-compressed-for-the-website-upload")));
    EXPECT_FALSE(example->property("truncated").toBool());
    screenshots(QStringLiteral("minimum-size"));
}

// Long names at the sidebar's narrowest: the example breaks after the arrow, and a name too long for
// a line breaks inside itself, never inside its extension. The lines are laid out as the text item
// lays them out: its text, font, width and wrap mode through Qt's own text layout.
TEST_F(WindowControlsTest, MinimumSize_NamingExampleBreaksAtTheArrowNeverInsideAnExtension)
{
    queueImages({"IMG_20240612_harbour_at_dusk_panorama.png"});
    window->resize(window->minimumSize());
    ASSERT_TRUE(waitUntil([&] { return window->width() == 840; }));
    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    QQuickItem* example = control("namingExample");
    const auto linesOf = [&] {
        QTextLayout layout(example->property("text").toString(), example->property("font").value<QFont>());
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrapping);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(example->width());
            lines.append(layout.text().mid(line.textStart(), line.textLength()).remove(QChar(0x200B)).trimmed());
        }
        layout.endLayout();
        return lines;
    };

    // Suffixes of every length up to more than a line, so that some line ends wherever a name may.
    for (int length = 1; length <= 40; ++length) {
        const QString suffix = QStringLiteral("_") + QString(length - 1, u'x');
        options().setFileSuffix(suffix);
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window));
        const QString output = QStringLiteral("IMG_20240612_harbour_at_dusk_panorama") + suffix + QStringLiteral(".png");
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(example);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("IMG_20240612_harbour_at_dusk_panorama.png → ") + output);
        const QStringList lines = linesOf();
        ASSERT_GE(lines.size(), 2) << "wider than the sidebar, so more than one line";
        EXPECT_EQ(lines.join(QString()), QStringLiteral("IMG_20240612_harbour_at_dusk_panorama.png →") + output);
        const auto arrowLine = std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains(u'→'); });
        ASSERT_NE(arrowLine, lines.end());
        EXPECT_TRUE(arrowLine->endsWith(u'→')) << arrowLine->toStdString();
        const QString broken = lines.join(u'|');
        for (const char* insideTheExtension : {".|png", ".p|ng", ".pn|g"})
            EXPECT_FALSE(broken.contains(QString::fromUtf8(insideTheExtension))) << broken.toStdString();
    }
    // The end of the sidebar, with the example, in sight for the screenshots.
    QQuickItem* scroll = control("settingsScroll");
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    screenshots(QStringLiteral("naming-example-long-names"));
}

} // namespace
} // namespace ostrel
