// The preview sheet offscreen: over a model with stand-ins where a state must be held, and in the
// main window over the real engine.

#include "HeldPreviewTest.h"
#include "preview/PreviewViewModel.h"
#include "support/Images.h"
#include "support/ScratchFolder.h"
#include "model/ParameterRanges.h"
#include "ui/MainWindowLoader.h"
#include "ui/QuickTestSupport.h"
#include "ui/RecordingDesktopServices.h"
#include "ui/RecordingUpdateCommands.h"
#include "ui/WindowModel.h"
#include "ui/toolkit/Appearance.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::clickItem;
using test::findItem;
using test::successOutcome;
using test::waitUntil;

constexpr auto debounce = PreviewViewModel::debounceDelay;

// The folder comes from a macro that must be a string literal, because it is joined to "/" at
// compile time. Pass the name without an extension, since ".png" is added here.
QString screenshotPath(const QString& name)
{
    return QStringLiteral(OSTREL_PREVIEW_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
}

// The sheet in a window of its own, over a model whose engine, jobs and delays the test drives.
class PreviewSheetTest : public test::HeldPreviewTest {
public:
    PreviewSheetTest() : HeldPreviewTest(60, 40) {}

    // The base set-up comes first, then the theme is pinned to light, so a test starts from a
    // known theme and not from whatever Appearance would pick.
    void SetUp() override
    {
        HeldPreviewTest::SetUp();
        appearance.setTheme(AppTheme::light);
    }

    // The window goes before the base clean-up, because its sheet still refers to the queue and
    // the model by plain pointer while it lives.
    void TearDown() override
    {
        window.reset();
        HeldPreviewTest::TearDown();
    }

    // Shows the sheet, which opens the model: job 0 loads the source, the first preview waits.
    void showSheet()
    {
        prepareEngine(engine);
        QQmlComponent host(&engine);
        // The host is compiled from this string and takes its URL from the second argument. Its
        // required properties make creation fail if one is left out of the map further down. The
        // theme's appearance is set before the sheet opens, so the sheet appears with the test's
        // own theme.
        host.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Ostrel.Toolkit
            import Ostrel.Queue
            import Ostrel.Preview
            ApplicationWindow {
                id: window
                required property CompressionQueue queue
                required property string itemId
                required property PreviewViewModel sheetModel
                required property Appearance appearance
                width: 1000
                height: 680
                visible: true
                PreviewSheet {
                    id: sheet
                    queue: window.queue
                    itemId: window.itemId
                    model: window.sheetModel
                }
                Component.onCompleted: {
                    Theme.appearance = appearance
                    sheet.open()
                }
            })",
                     QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/Preview/PreviewSheetHost.qml")));
        // The values are in place before Component.onCompleted runs, which matters because that
        // handler already opens the sheet on them. The keys must match the required properties of
        // the host by name.
        QObject* created = host.createWithInitialProperties(
            {{QStringLiteral("queue"), QVariant::fromValue(&queue)},
             {QStringLiteral("itemId"), itemId},
             {QStringLiteral("sheetModel"), QVariant::fromValue(model.get())},
             {QStringLiteral("appearance"), QVariant::fromValue(&appearance)}});
        ASSERT_NE(created, nullptr) << host.errorString().toStdString();
        // The caller owns what the component creates, and from here that is the unique_ptr.
        // ApplicationWindow is a QQuickWindow, so the cast keeps the pointer as long as the host's
        // root stays a window.
        window.reset(qobject_cast<QQuickWindow*>(created));
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Returning after the first call has come in means that a test can go straight on to
        // deliver job 0.
        ASSERT_TRUE(calls.waitForCalls(1));
    }

    // Helpers that use ASSERT have to return void, because a failed ASSERT is a plain return from
    // the function it stands in.
    void deliverSource() { ASSERT_TRUE(runner.deliver(0)); }

    // Walks the sheet through its opening in the order it needs: window, source, then the outcome
    // of the latest preview. The format goes into that outcome, and it decides which footer
    // controls appear.
    void showComparison(ImageFormat format = ImageFormat::png)
    {
        showSheet();
        deliverSource();
        finishLatestPreview(successOutcome(200000, 50000, format));
    }

    // Looks the item up afresh at each call, since QML creates and drops parts of the sheet as its
    // state changes. The result is null when nothing has that name, which several waits rely on.
    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }
    // False for an item that does not exist as well as for one that is hidden, so a test need not
    // know whether the sheet unloads a part or just hides it. A hidden parent also counts, because
    // isVisible reports the effective state.
    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    // The item must exist, as its pointer is used without a check. Wait for it first where the
    // sheet builds it late.
    QString textOf(const QString& name) const { return item(name)->property("text").toString(); }

    // No connection is registered under this name, so Qt hands back one that is not connected, and
    // the desktop's own settings cannot reach the tests over the bus.
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    QQmlEngine engine;
    // Declared after the engine and the appearance, so that even without TearDown the window would
    // be destroyed before both of them.
    std::unique_ptr<QQuickWindow> window;
};

// One state of the sheet's main area: how to reach it and what must then be on screen. The
// visibleItem has to be one of the names the test lists, or no panel would be expected at all.
struct AreaCase {
    std::string name;
    bool sourceDecodes;
    // Runs on the fixture once the sheet is open. The lambdas are written outside the class, which
    // is why the fixture's helpers are public.
    std::function<void(PreviewSheetTest&)> arrange;
    QString visibleItem;
    bool updatingBadge;
    bool retryButton;
};

class PreviewSheetAreaTest : public PreviewSheetTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(PreviewSheetAreaTest, ShowsExactlyOneState)
{
    // Has to be set before the sheet opens, because opening it already starts loading the source.
    sourceDecodes = GetParam().sourceDecodes;
    showSheet();
    GetParam().arrange(*this);

    // The four names stand for states that exclude one another. For the case Comparison,
    // splitCompressedImage must show and the other three must not, so a panel left over from an
    // earlier state fails the test.
    const QStringList states{QStringLiteral("loadingPanel"), QStringLiteral("errorPanel"),
                             QStringLiteral("unavailableText"), QStringLiteral("splitCompressedImage")};
    for (const QString& state : states)
        EXPECT_EQ(shows(state), state == GetParam().visibleItem) << state.toStdString();
    // The badge is checked apart from the states because it lies on top of one: in the case
    // Recomputing the old comparison stays visible while the badge shows.
    EXPECT_EQ(shows(QStringLiteral("updatingBadge")), GetParam().updatingBadge);
    EXPECT_EQ(shows(QStringLiteral("ignoreQualityLimitButton")), GetParam().retryButton);
}

// FirstPreviewRunning delivers the source and then stops, so the preview stays pending and the
// loading panel holds still. Recomputing changes the colours after a finished preview for the same
// effect with a result on screen. The last argument turns the case name into part of the test
// name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, PreviewSheetAreaTest,
    ::testing::Values(
        AreaCase{"FirstPreviewRunning", true, [](auto& t) { t.deliverSource(); }, QStringLiteral("loadingPanel"), false, false},
        AreaCase{"Comparison", true,
                 [](auto& t) {
                     t.deliverSource();
                     t.finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));
                 },
                 QStringLiteral("splitCompressedImage"), false, false},
        AreaCase{"Recomputing", true,
                 [](auto& t) {
                     t.deliverSource();
                     t.finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));
                     t.model->setPreviewColors(20);
                 },
                 QStringLiteral("splitCompressedImage"), true, false},
        AreaCase{"QualityThreshold", true,
                 [](auto& t) {
                     t.deliverSource();
                     t.finishLatestPreview(PreviewOutcome::qualityThresholdFailed(Reason::verbatim("test", "Unable to satisfy minimum quality")));
                 },
                 QStringLiteral("errorPanel"), false, true},
        AreaCase{"OtherError", true,
                 [](auto& t) {
                     t.deliverSource();
                     t.finishLatestPreview(PreviewOutcome::failure(Reason::verbatim("test", "Could not read image data.")));
                 },
                 QStringLiteral("errorPanel"), false, false},
        AreaCase{"SourceNotShown", false,
                 [](auto& t) {
                     t.deliverSource();
                     t.finishLatestPreview(successOutcome(1000, 500, ImageFormat::png));
                 },
                 QStringLiteral("unavailableText"), false, false}),
    [](const auto& info) { return info.param.name; });

// Only the controls named in one of the two lists are checked, so a new footer control has to be
// added to the cases to be covered.
struct FooterCase {
    std::string name;
    ImageFormat target;
    bool qualityLimit;
    QStringList shown;
    QStringList hidden;
};

class PreviewFooterTest : public PreviewSheetTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PreviewFooterTest, ShowsTheControlsOfTheTargetFormat)
{
    showComparison(GetParam().target);
    // The limit is set whatever the format is. In the PNG cases it decides whether the quality
    // slider shows, while in the JPEG case it is on and the slider must stay hidden all the same.
    model->setPreviewUseQualityLimit(GetParam().qualityLimit);

    for (const QString& name : GetParam().shown)
        EXPECT_TRUE(shows(name)) << name.toStdString();
    for (const QString& name : GetParam().hidden)
        EXPECT_FALSE(shows(name)) << name.toStdString();
}

// Object names of the footer's controls. The sidebar of the main window has a colorsSlider and a
// qualitySlider too, so a search by these names is unambiguous here because the fixture's window
// holds nothing but the sheet.
const QString colors = QStringLiteral("colorsSlider");
const QString limitSwitch = QStringLiteral("qualityLimitSwitch");
const QString quality = QStringLiteral("qualitySlider");
const QString lossy = QStringLiteral("lossyQualitySlider");
const QString lossless = QStringLiteral("losslessText");
const QString apply = QStringLiteral("applyButton");

// The two PNG cases differ just in the limit: turning it off hides the quality slider but keeps
// the switch, which is needed to turn it on again. TIFF shows the lossless text and no Apply
// button.
INSTANTIATE_TEST_SUITE_P(
    Targets, PreviewFooterTest,
    ::testing::Values(FooterCase{"Png", ImageFormat::png, true, {colors, limitSwitch, quality, apply}, {lossy, lossless}},
                      FooterCase{"PngWithoutLimit", ImageFormat::png, false, {colors, limitSwitch, apply},
                                 {quality, lossy, lossless}},
                      FooterCase{"Jpeg", ImageFormat::jpeg, true, {lossy, apply}, {colors, limitSwitch, quality, lossless}},
                      FooterCase{"Avif", ImageFormat::avif, true, {lossy, apply}, {colors, quality, lossless}},
                      FooterCase{"Tiff", ImageFormat::tiff, true, {lossless}, {colors, limitSwitch, quality, lossy, apply}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreviewSheetTest, ApplyButton_WritesTheOptionsShowsAppliedAndIsOffDuringARun)
{
    showComparison(ImageFormat::jpeg);
    // The value goes to the preview's model alone. Finding 41 in the queue's options after the
    // click therefore shows that the button carried it over.
    model->setPreviewLossyQuality(41);

    clickItem(window.get(), item(apply));
    EXPECT_EQ(queue.options()->value().lossyQuality, 41);
    EXPECT_EQ(textOf(apply), QStringLiteral("Applied"));
    // The feedback delay is fired by hand, so the test does not sit through it. The assertion also
    // fails if the click did not schedule a delay of this length.
    ASSERT_TRUE(delays.fire(PreviewViewModel::appliedFeedbackDuration));
    EXPECT_EQ(textOf(apply), QStringLiteral("Apply to Batch Options"));

    // The run stays open until it is cancelled, which gives the test time to read the button's
    // state in the middle of it. The cancel below ends it before the fixture is taken down.
    startRunUntilCancelled();
    EXPECT_FALSE(item(apply)->isEnabled());
    queue.cancelCompression();
}

TEST_F(PreviewSheetTest, ZoomButtons_StopAtFitAndFourTimesAndShowTheScale)
{
    showComparison();
    EXPECT_FALSE(item(QStringLiteral("zoomOutButton"))->isEnabled());
    EXPECT_EQ(textOf(QStringLiteral("zoomToggleButton")), QStringLiteral("Fit"));

    // Six presses are enough to reach the upper stop. A press that comes after it lands on a
    // disabled button and must leave the scale at 400%.
    for (int i = 0; i < 6; ++i)
        clickItem(window.get(), item(QStringLiteral("zoomInButton")));

    EXPECT_FALSE(item(QStringLiteral("zoomInButton"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("zoomOutButton"))->isEnabled());
    EXPECT_EQ(textOf(QStringLiteral("zoomToggleButton")), QStringLiteral("400%"));
    // The same button shows the scale and resets it: pressed while zoomed in, it goes back to Fit.
    clickItem(window.get(), item(QStringLiteral("zoomToggleButton")));
    EXPECT_EQ(textOf(QStringLiteral("zoomToggleButton")), QStringLiteral("Fit"));
}

// One edge to drag the divider to, and the ratio it must stop at.
struct DragCase {
    std::string name;
    // Only the sign counts: a negative value drags to x = 0, and others drag to the last pixel
    // column of the window.
    int toX; // relative to the window
    double ratio;
};

class PreviewSplitDragTest : public PreviewSheetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PreviewSplitDragTest, DividerStopsShortOfTheEdges)
{
    showComparison();
    QQuickItem* handle = item(QStringLiteral("splitHandle"));
    ASSERT_NE(handle, nullptr);
    // The simulated mouse takes window coordinates, so the middle of the handle is mapped out of
    // the handle's own system first.
    const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const QPoint end(GetParam().toX < 0 ? 0 : window->width() - 1, start.y());

    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    // The stop halfway makes the pointer travel while the button is down, as in a real drag,
    // before it reaches the edge.
    QTest::mouseMove(window.get(), (start + end) / 2);
    QTest::mouseMove(window.get(), end);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, end);

    // The pointer ends at the very edge of the window, so a ratio of 0.02 or 0.98 can only come
    // from the divider's own limit and not from where the mouse was released.
    EXPECT_DOUBLE_EQ(model->splitRatio(), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Edges, PreviewSplitDragTest,
                         ::testing::Values(DragCase{"Left", -1, 0.02}, DragCase{"Right", 1, 0.98}),
                         [](const auto& info) { return info.param.name; });

// The sheet as assistive technology sees it once it has connected.
class PreviewSheetAccessibilityTest : public PreviewSheetTest {
protected:
    // The accessibility switch is global to the process. It is turned off while the window still
    // exists, and the tests that follow start without it.
    void TearDown() override
    {
        QAccessible::setActive(false);
        PreviewSheetTest::TearDown();
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A missing item
    // is recorded as a failure and comes back as null.
    QAccessibleInterface* accessible(const QString& name) const
    {
        QQuickItem* found = item(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
    }
};

TEST_F(PreviewSheetAccessibilityTest, SplitValueIsItsPosition_ModesAreRadioButtons)
{
    showComparison();
    // Switched on after the sheet is on screen, so items that already exist must turn out right
    // for a client that connects late.
    QAccessible::setActive(true);

    QQuickItem* handle = item(QStringLiteral("splitHandle"));
    // Key presses go to the item with the active focus, so without this the arrow key would not
    // reach the handle.
    handle->forceActiveFocus();
    for (int step = 0; step < 3; ++step) {
        QAccessibleValueInterface* split = accessible(QStringLiteral("splitHandle"))->valueInterface();
        ASSERT_NE(split, nullptr);
        // The ratio is rounded to a whole percentage before it is compared: 0.5 must be reported
        // as the value 50 and described as "50%".
        const int percent = qRound(model->splitRatio() * 100);
        EXPECT_EQ(split->currentValue().toInt(), percent);
        EXPECT_EQ(split->minimumValue().toInt(), 0);
        EXPECT_EQ(split->maximumValue().toInt(), 100);
        EXPECT_GT(split->minimumStepSize().toInt(), 0);
        EXPECT_EQ(accessible(QStringLiteral("splitHandle"))->text(QAccessible::Description), QString::number(percent) + u'%');
        QTest::keyClick(window.get(), Qt::Key_Right);
    }
    // The loop alone would also pass with a divider that ignores the arrow key, because it would
    // compare the same value three times. This shows that the key moved it to the right.
    EXPECT_GT(model->splitRatio(), 0.5);

    QQuickItem* modes = item(QStringLiteral("modePicker"));
    ASSERT_NE(modes, nullptr);
    int checked = 0;
    for (QQuickItem* child : modes->childItems()) {
        // The picker's children may include items that are not segments. The class is tested by
        // name because QQuickAbstractButton is not part of Qt's public C++ API.
        if (!child->inherits("QQuickAbstractButton"))
            continue;
        QAccessibleInterface* segment = QAccessible::queryAccessibleInterface(child);
        EXPECT_EQ(segment->role(), QAccessible::RadioButton) << segment->text(QAccessible::Name).toStdString();
        checked += segment->state().checked ? 1 : 0;
    }
    // The checked segments are added up over the whole picker, so both no choice and two choices
    // at once fail here.
    EXPECT_EQ(checked, 1);
}

// "Applied" shows as a notification, which assistive technology announces as it appears.
TEST_F(PreviewSheetAccessibilityTest, ApplyButton_ShowsAppliedAsANotification)
{
    showComparison(ImageFormat::jpeg);
    QAccessible::setActive(true);
    // Walks the whole item tree and returns the name of a visible notification, or an empty string
    // if there is none. The invisible state has to be looked at, because an interface can exist
    // for an item that is hidden at the moment. With several on show, the last one found wins.
    const auto shownNotification = [&] {
        QString shown;
        test::forEachItem(window->contentItem(), [&](QQuickItem* each) {
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(each);
            if (interface && interface->role() == QAccessible::Notification && !interface->state().invisible)
                shown = interface->text(QAccessible::Name);
        });
        return shown;
    };
    // Taken before the click as a baseline: a notification that is on show from the start would
    // otherwise pass the next check without having appeared.
    EXPECT_EQ(shownNotification(), QString());

    clickItem(window.get(), item(apply));
    EXPECT_EQ(shownNotification(), QStringLiteral("Applied"));
    ASSERT_TRUE(delays.fire(PreviewViewModel::appliedFeedbackDuration));
    EXPECT_EQ(shownNotification(), QString());
}

TEST_F(PreviewSheetTest, ToggleMode_ClickOnTheImageFlipsTagAndButton)
{
    showComparison();
    model->setViewMode(PreviewViewModel::Layout::Toggle);
    // The tag belongs to the toggle view, so finding it tells that the view for the new mode has
    // been built.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("toggleTag")) != nullptr; }));
    EXPECT_EQ(textOf(QStringLiteral("toggleTag")), QStringLiteral("COMPRESSED"));

    clickItem(window.get(), item(QStringLiteral("toggleImageArea")));

    // The tag and the button are separate items that describe the same choice, so both are read
    // after the one click to catch them drifting apart.
    EXPECT_EQ(textOf(QStringLiteral("toggleTag")), QStringLiteral("ORIGINAL"));
    EXPECT_EQ(textOf(QStringLiteral("toggleButton")), QStringLiteral("Showing: Original (Click or tap image to toggle)"));
}

// Full-width strips and a grid of tiles land exactly where one texture would: the four quadrants of
// the image keep their colours at fit and zoomed in.
TEST_F(PreviewSheetTest, ImageLargerThanATexture_IsDrawnInTilesInThePlaceOfTheWhole)
{
    prepareEngine(engine);
    QQmlComponent host(&engine);
    host.setData(R"(
        import QtQuick
        import Ostrel.Preview
        Window {
            width: 400
            height: 200
            visible: true
            color: "black"
            PreviewImage { objectName: "image"; anchors.fill: parent }
        })",
                 QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/Preview/TileHost.qml")));
    window.reset(qobject_cast<QQuickWindow*>(host.create()));
    ASSERT_TRUE(window) << host.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // 400 × 200: red, green / blue, white quadrants.
    RgbaImage quadrants{400, 200, std::vector<std::uint8_t>(400 * 200 * 4, 255)};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            // Pixels lie row by row with four bytes each, so the pixel at (200, 100) starts at
            // byte (100 * 400 + 200) * 4 = 160800. The fourth byte is left at the 255 it was
            // filled with, which keeps the image opaque.
            std::uint8_t* p = &quadrants.pixels[(static_cast<std::size_t>(y) * 400 + x) * 4];
            const bool right = x >= 200, bottom = y >= 100;
            // At the bottom right the three channels come out as 255, 255, 255, which is white; at
            // the bottom left as 0, 0, 255, which is blue. The top half has no blue: 255, 0, 0 on
            // the left and 0, 255, 0 on the right.
            p[0] = !bottom ? (right ? 0 : 255) : (right ? 255 : 0);
            p[1] = !bottom ? (right ? 255 : 0) : (right ? 255 : 0);
            p[2] = bottom ? 255 : 0;
        }
    QQuickItem* image = item(QStringLiteral("image"));
    image->setProperty("bitmap", QVariant::fromValue(DisplayBitmap::fromStraightAlpha(std::move(quadrants))));

    // A limit of 150 forces the 400 × 200 image into at least 3 by 2 pieces, and 64 into at least
    // 7 by 4. Neither number divides the width or the height evenly, so pieces of unequal size
    // have to line up as well.
    for (int limit : {0, 150, 64}) {
        image->setProperty("maximumTextureSize", limit);
        const QImage shot = window->grabWindow();
        EXPECT_EQ(shot.pixelColor(100, 50), QColor(Qt::red)) << limit;
        EXPECT_EQ(shot.pixelColor(300, 50), QColor(Qt::green)) << limit;
        EXPECT_EQ(shot.pixelColor(100, 150), QColor(Qt::blue)) << limit;
        EXPECT_EQ(shot.pixelColor(300, 150), QColor(Qt::white)) << limit;
        // This pixel and the next one checked touch diagonally where the four quadrants meet, so a
        // shift of a single pixel shows up as a wrong colour. The positions hold for a scale
        // factor of one, where a window unit is one pixel of the shot.
        EXPECT_EQ(shot.pixelColor(199, 99), QColor(Qt::red)) << limit;
        EXPECT_EQ(shot.pixelColor(200, 100), QColor(Qt::white)) << limit;
    }

    // Twice the size, scrolled to the middle: the quadrants meet in the centre of the window.
    image->setSize(QSizeF(800, 400));
    // The centre of the enlarged image is at (400, 200), and moving it by (-200, -100) puts it at
    // (200, 100), the middle of the 400 × 200 window.
    image->setPosition(QPointF(-200, -100));
    const QImage zoomed = window->grabWindow();
    EXPECT_EQ(zoomed.pixelColor(199, 99), QColor(Qt::red));
    EXPECT_EQ(zoomed.pixelColor(201, 99), QColor(Qt::green));
    EXPECT_EQ(zoomed.pixelColor(199, 101), QColor(Qt::blue));
    EXPECT_EQ(zoomed.pixelColor(201, 101), QColor(Qt::white));
}

// The sheet as the app shows it: opened for the queue's preview item over the real engine, in
// each mode, light and dark; Done closes it and clears the preview item.
class PreviewInMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window gets the fixture's own objects, so a test can drive the queue and the
        // appearance from C++ and watch the interface follow. The recorders take the place of the
        // desktop services and update commands.
        loadMainWindow(engine, {queue, windowModel, appearance, desktopServices, updateCommands});
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }

    test::ScratchFolder folder;
    Appearance appearance{QDBusConnection(QStringLiteral("no bus"))};
    test::RecordingDesktopServices desktopServices;
    test::RecordingUpdateCommands updateCommands;
    CompressionQueue queue;
    // Built from the queue, so it must stay declared after it.
    WindowModel windowModel{queue};
    // Declared after the objects the window is given, so the engine and the QML it owns are
    // destroyed while those objects still exist.
    QQmlApplicationEngine engine;
    // Not owned here: the root object belongs to the engine.
    QQuickWindow* window = nullptr;
};

TEST_F(PreviewInMainWindowTest, SheetShowsEachModeAndDoneClosesIt)
{
    const fs::path photo = folder / "garden.png";
    test::save(test::photoLike(480, 320), photo);
    CompressionOptions options;
    options.minQuality = 0; // a photo-like PNG stays far below the default minimum
    // The options go in before the sheet opens, so that its first preview is already made with
    // them.
    queue.options()->setValue(options);
    windowModel.previewItemWithId(test::queueFile(queue, photo));
    ASSERT_TRUE(windowModel.hasPreviewItem());
    // The real engine works in the background, so the comparison takes a while to arrive. The wait
    // ends when its compressed image exists.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("splitCompressedImage")) != nullptr; }))
        << "the sheet appears and shows the comparison";
    EXPECT_EQ(item(QStringLiteral("fileNameText"))->property("text").toString(), QStringLiteral("garden.png"));

    for (AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        appearance.setTheme(theme);
        for (const QString& mode : {QStringLiteral("Split Slider"), QStringLiteral("Side by Side"), QStringLiteral("Toggle A/B")}) {
            // The search for the label is confined to the mode picker, so the same words elsewhere
            // in the window cannot take the click.
            clickItem(window, test::findItemWithText(item(QStringLiteral("modePicker")), mode));
            // The file name takes the first word of the mode in lower case, so "Side by Side"
            // becomes "preview-side-" followed by the theme's id. Two themes and three modes give
            // six pictures with names that do not collide.
            const QString name = QStringLiteral("preview-%1-%2")
                                     .arg(mode.section(QLatin1Char(' '), 0, 0).toLower(),
                                          QString::fromUtf8(theme.id().data()).toLower());
            // Nothing is compared with a stored picture: the check is that the window can be
            // grabbed and the file written.
            EXPECT_TRUE(window->grabWindow().save(screenshotPath(name))) << name.toStdString();
        }
    }

    // A run changes the previewed row; the open sheet stays the same sheet.
    QQuickItem* doneButton = item(QStringLiteral("doneButton"));
    queue.setCompressor([](const fs::path&, const CompressionOptions&, std::stop_token, DestinationClaims&) {
        return CompressionResult::skipped(SkipKind::alreadyOptimal);
    });
    queue.startCompression(false);
    ASSERT_TRUE(waitUntil([&] { return !queue.isProcessing(); }));
    // The pointer was taken before the run. Finding the same button again shows that the sheet was
    // not torn down and rebuilt when its row changed.
    EXPECT_EQ(item(QStringLiteral("doneButton")), doneButton);

    clickItem(window, doneButton);
    EXPECT_TRUE(waitUntil([&] { return !windowModel.hasPreviewItem(); }));
    // The model lets go of the item first and the sheet's items disappear after that, so the two
    // are waited for one after the other.
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("doneButton")) == nullptr; }));
}

// Every slider of the sidebar and of the preview's footer takes its range and step from the one
// table, and every row of quick picks its values.
TEST_F(PreviewInMainWindowTest, EverySlider_TakesItsRangeFromTheParameterTable)
{
    const fs::path photo = folder / "garden.png";
    test::save(test::photoLike(120, 80), photo);
    windowModel.previewItemWithId(test::queueFile(queue, photo));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("appliedAnnouncement")) != nullptr; }));
    QQuickItem* sidebar = item(QStringLiteral("settingsSidebar"));
    // The footer is reached through a child with a known name. That child must stay directly
    // inside the footer, or the searches below would cover the wrong part of the sheet.
    QQuickItem* footer = item(QStringLiteral("appliedAnnouncement"))->parentItem();
    ASSERT_TRUE(sidebar && footer);

    // The scope is part of the key, because names repeat: qualitySlider has the lossyQuality range
    // in the sidebar and the previewPngQuality range in the footer.
    const struct {
        QQuickItem* scope;
        const char* name;
        ParameterRange range;
    } sliders[] = {
        {sidebar, "qualitySlider", parameterRanges::lossyQuality},
        {sidebar, "colorsSlider", parameterRanges::colors},
        {sidebar, "speedSlider", parameterRanges::speed},
        {sidebar, "minQualitySlider", parameterRanges::minQuality},
        {sidebar, "maxQualitySlider", parameterRanges::maxQuality},
        {footer, "colorsSlider", parameterRanges::colors},
        {footer, "qualitySlider", parameterRanges::previewPngQuality},
        {footer, "lossyQualitySlider", parameterRanges::lossyQuality},
    };
    for (const auto& slider : sliders) {
        SCOPED_TRACE(std::string(slider.scope == sidebar ? "sidebar " : "preview ") + slider.name);
        // Existence is enough here, and visibility is not asked for: the footer shows different
        // sliders for different formats, yet the table covers them together.
        QQuickItem* found = findItem(slider.scope, QString::fromLatin1(slider.name));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->property("from").toDouble(), slider.range.minimum);
        EXPECT_EQ(found->property("to").toDouble(), slider.range.maximum);
        EXPECT_EQ(found->property("stepSize").toDouble(), slider.range.step);
    }

    const struct {
        const char* name;
        ParameterRange range;
    } quickPicks[] = {
        {"qualityQuickButtons", parameterRanges::lossyQuality},
        {"colorsQuickButtons", parameterRanges::colors},
    };
    for (const auto& row : quickPicks) {
        SCOPED_TRACE(row.name);
        QQuickItem* found = findItem(sidebar, QString::fromLatin1(row.name));
        ASSERT_TRUE(found);
        const QList<int> expected(row.range.quickPicks.begin(), row.range.quickPicks.end());
        // Without this guard the comparison would also pass if the table had no picks and the row
        // no values, since two empty lists are equal.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(found->property("values").value<QList<int>>(), expected);
    }
}

TEST_F(PreviewInMainWindowTest, MinimumWindow_SizesAndSavingInView_SplitLineWhite)
{
    const fs::path photo = folder / "garden.png";
    test::save(test::photoLike(480, 320), photo);
    CompressionOptions options;
    options.minQuality = 0;
    queue.options()->setValue(options);
    // The window shrinks before the sheet opens, so the sheet is laid out for the small size from
    // the start.
    window->resize(window->minimumSize());
    windowModel.previewItemWithId(test::queueFile(queue, photo));
    QQuickItem* saving = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        saving = item(QStringLiteral("savingsBadge"));
        return saving && saving->isVisible() && item(QStringLiteral("splitHandle")) != nullptr;
    }));
    // Pins the minimum width, so that the checks below cannot pass merely because the window came
    // out larger.
    ASSERT_EQ(window->width(), 840);

    // Every part of the sizes line lies inside the header's visible area, once the header is laid out.
    QQuickItem* details = item(QStringLiteral("previewDetails"));
    ASSERT_NE(details, nullptr);
    // Cuts the header down to the part inside the window, then asks whether the named item lies
    // wholly within it. Rectangles are compared in scene coordinates and worked out anew at each
    // call, because the layout may still be settling while the wait polls.
    const auto inView = [&](const char* name) {
        const QRectF shown = details->mapRectToScene(details->boundingRect()).intersected(window->contentItem()->boundingRect());
        QQuickItem* part = item(QString::fromUtf8(name));
        return shown.contains(part->mapRectToScene(part->boundingRect()));
    };
    EXPECT_TRUE(waitUntil([&] { return inView("compressedSizeText") && inView("savingsBadge"); }));
    for (const char* name : {"doneButton", "modePicker", "backgroundPicker"}) {
        QQuickItem* control = item(QString::fromUtf8(name));
        EXPECT_LE(control->mapRectToScene(control->boundingRect()).right(), window->width()) << name;
    }

    // The split line: white at 0.92 over the picture, away from its knob.
    QQuickItem* line = item(QStringLiteral("splitLine"));
    ASSERT_NE(line, nullptr);
    const QRectF lineInScene = line->mapRectToScene(line->boundingRect());
    const QImage shot = window->grabWindow();
    // A fifth of the way down keeps clear of the knob: a line that starts at 100 and is 500 high
    // is sampled at y = 200.
    const int y = qRound(lineInScene.top() + lineInScene.height() / 5);
    int brightest = 0;
    // The line may sit between pixels, so the columns around it are searched as well. From 419.5
    // to 421.5 that means columns 418 to 422.
    for (int x = qFloor(lineInScene.left()) - 1; x <= qCeil(lineInScene.right()); ++x) {
        const QColor pixel = shot.pixelColor(x, y);
        // The smallest channel measures how white a pixel is: pure red, 255, 0, 0, scores 0
        // although it is bright. The best score across the columns is kept.
        brightest = std::max(brightest, std::min({pixel.red(), pixel.green(), pixel.blue()}));
    }
    // White at 0.92 over black gives about 0.92 * 255 = 235, so 230 is reached even over the
    // darkest picture, with a little room for rounding.
    EXPECT_GE(brightest, 230);
    EXPECT_TRUE(shot.save(screenshotPath(QStringLiteral("preview-minimum-size")))) ;
}

// In the smallest window, zoomed in and scrolled to the left edge, Tab walks the sheet's controls
// and each lies inside the visible area as it takes the focus: the split handle on the canvas
// scrolls into view, and stays in view as the arrow keys move it.
TEST_F(PreviewInMainWindowTest, MinimumWindow_TabThroughTheSheet_EachFocusedControlIsInView)
{
    const fs::path photo = folder / "garden.png";
    test::save(test::photoLike(480, 320), photo);
    window->resize(window->minimumSize());
    // Tab moves the focus in an active window, so the test asks for activation and waits until it
    // has happened.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    windowModel.previewItemWithId(test::queueFile(queue, photo));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("splitHandle")) != nullptr; }));
    for (int step = 0; step < 4; ++step)
        clickItem(window, item(QStringLiteral("zoomInButton")));
    QQuickItem* canvasView = item(QStringLiteral("splitScrollView"));
    // Sent back to the left edge after zooming, which leaves the split handle beyond the right
    // side of the view.
    canvasView->setProperty("contentX", 0);
    QQuickItem* handle = item(QStringLiteral("splitHandle"));
    // An item inside the canvas can be seen through the scroll view alone, so its area is that
    // view cut to the window. The climb through the parents tells the two kinds apart, and for an
    // item outside the canvas the whole window counts.
    const auto visibleArea = [&](const QQuickItem* focused) {
        const QRectF windowArea(QPointF(0, 0), window->size());
        for (const QQuickItem* at = focused; at; at = at->parentItem()) {
            if (at == canvasView)
                return canvasView->mapRectToScene(canvasView->boundingRect()).intersected(windowArea);
        }
        return windowArea;
    };
    const auto expectInView = [&](const QString& name) {
        const QQuickItem* focused = window->activeFocusItem();
        const QRectF at = focused->mapRectToScene(focused->boundingRect());
        // The handle runs the canvas's height; across, it must show.
        const QRectF area = visibleArea(focused);
        // The handle is judged by its left and right edges, while other controls must lie inside
        // the area completely.
        const bool shown = focused == handle ? at.left() >= area.left() && at.right() <= area.right() : area.contains(at);
        EXPECT_TRUE(shown) << name.toStdString() << " at " << at.left() << "," << at.top() << " to " << at.right() << "," << at.bottom();
    };
    // Without this starting position the handle would be in view anyway, and the walk would say
    // nothing about scrolling to it.
    ASSERT_GT(handle->mapToScene(QPointF(0, 0)).x(), window->width()) << "scrolled so that the handle is out of sight";

    // The item the keyboard is on, named by itself or by the nearest named item around it.
    const auto focusName = [&] {
        for (const QQuickItem* at = window->activeFocusItem(); at; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                return at->objectName();
        }
        return QString();
    };
    // The focus is given with the reason Tab, as if the keyboard had brought it here, so the walk
    // starts like the steps that follow it.
    item(QStringLiteral("zoomOutButton"))->forceActiveFocus(Qt::TabFocusReason);
    QList<const QQuickItem*> visited;
    QStringList reached;
    // The walk ends when the focus returns to an item it has already been on, which closes the
    // circle. The bound of 20 keeps it finite if that does not happen.
    for (int stop = 0; stop < 20 && !visited.contains(window->activeFocusItem()); ++stop) {
        visited.append(window->activeFocusItem());
        reached.append(focusName());
        expectInView(reached.last());
        QTest::keyClick(window, Qt::Key_Tab);
    }
    // Guards against a walk that passes the handle by, in which case its place on screen would not
    // have been checked.
    EXPECT_TRUE(reached.contains(QStringLiteral("splitHandle"))) << reached.join(u' ').toStdString();

    handle->forceActiveFocus(Qt::TabFocusReason);
    // The check follows each press, so a handle that slips out of view and comes back later still
    // fails, and the message carries the number of the press.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(window, Qt::Key_Right);
        expectInView(QStringLiteral("splitHandle after Right %1").arg(press + 1));
    }
}

TEST_F(PreviewInMainWindowTest, FramesNote_SaysAnimatedOrPagesOverTheFirstFrame)
{
    // Two pictures of 48 × 32 stacked into one of 48 × 64. The copy gives an image of its own,
    // because libvips may share the result of an operation and metadata should not be set on a
    // shared one.
    vips::VImage frames = test::markedCorner(48, 32).join(test::photoLike(48, 32), VIPS_DIRECTION_VERTICAL).copy();
    // The page height makes the tall picture count as frames: 64 / 32 = 2, the number in both
    // notes. The delays are one entry per frame, in milliseconds.
    frames.set(VIPS_META_PAGE_HEIGHT, 32);
    frames.set("delay", std::vector<int>{100, 100});
    struct Case {
        const char* file;
        QString note; // empty: no note shown
    };
    // The TIFF and the WebP are saved from the same frames, so the different wording comes from
    // the file format and not from the pixels.
    const Case cases[] = {
        {"scan.tif", QStringLiteral("2 pages: the preview shows the first.")},
        {"clip.webp", QStringLiteral("Animated image, 2 frames: the preview shows the first.")},
        {"still.jpg", QString()},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / c.file;
        // The empty note also chooses the source: that case is saved from a single picture without
        // frames.
        test::save(c.note.isEmpty() ? test::markedCorner(48, 32) : frames, file);
        windowModel.previewItemWithId(test::queueFile(queue, file));
        // The still photo's note is checked once its source is on screen.
        QQuickItem* note = nullptr;
        // For the still photo an empty text would match before anything has been loaded, so that
        // case also waits for the original image.
        EXPECT_TRUE(waitUntil([&] {
            note = item(QStringLiteral("framesNote"));
            return note && note->property("text").toString() == c.note
                   && (!c.note.isEmpty() || item(QStringLiteral("splitOriginalImage")) != nullptr);
        })) << c.file << ": " << (note ? note->property("text").toString().toStdString() : "no note");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), !c.note.isEmpty()) << c.file;
        clickItem(window, item(QStringLiteral("doneButton")));
        // The old sheet must be gone before the next file opens, or the next search could find the
        // note of the file before it.
        ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("doneButton")) == nullptr; }));
    }
}

} // namespace
} // namespace ostrel
