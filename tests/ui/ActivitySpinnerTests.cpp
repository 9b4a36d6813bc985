/*
 * Checks that spinners share one clock, which ticks only while at least one of them is both
 * visible and running. The fixture builds a small QML scene without a window, and the tests flip
 * properties of its root and read the clock. Bindings update within the property write, so the
 * clock is read at once, without waiting.
 */
#include "ui/MainWindowLoader.h"
#include "ui/toolkit/SpinnerClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <memory>

namespace ostrel {
namespace {

// Two spinners, each switched by the root's properties, one of them inside a holder that can hide it.
const QByteArray twoSpinners = R"(
import QtQuick
import Ostrel.Toolkit
Item {
    property bool holderShown: true
    property bool firstShown: false
    property bool secondShown: false
    property bool secondRunning: true
    ActivitySpinner { visible: parent.firstShown }
    Item {
        visible: parent.holderShown
        ActivitySpinner { visible: parent.parent.secondShown; running: parent.parent.secondRunning }
    }
}
)";

class ActivitySpinnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the component, whose import of the toolkit is resolved through this engine.
        prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(twoSpinners, QUrl(QStringLiteral("qrc:/spinner-test.qml")));
        spinners.reset(component.create());
        ASSERT_NE(spinners, nullptr) << component.errorString().toStdString();
        // The engine owns the singleton and hands out the same instance that the scene's spinners
        // use.
        clock = engine.singletonInstance<SpinnerClock*>(qmlTypeId("Ostrel.Toolkit", 1, 0, "SpinnerClock"));
        ASSERT_NE(clock, nullptr);
    }

    // The name must match a property of the scene: setProperty would add a dynamic property for an
    // unknown name, and no binding would follow it.
    void set(const char* property, bool value) { spinners->setProperty(property, value); }

    QQmlEngine engine;
    // Declared after the engine, so that the scene is destroyed first.
    std::unique_ptr<QObject> spinners;
    SpinnerClock* clock = nullptr;
};

TEST_F(ActivitySpinnerTest, SharedClock_RunsExactlyWhileASpinnerIsShownAndRunning)
{
    struct Case {
        const char* what;
        bool holderShown, firstShown, secondShown, secondRunning;
        bool ticking;
    };
    const Case cases[] = {
        {"both hidden", true, false, false, true, false},
        {"one shown", true, true, false, true, true},
        {"the other shown", true, false, true, true, true},
        {"shown but stopped", true, false, true, false, false},
        {"shown inside a hidden holder", false, false, true, true, false},
        {"one hidden, one shown", false, true, true, true, true},
    };
    // The scene is kept between cases, so each case sets all four properties and owes nothing to
    // the one before.
    for (const Case& expected : cases) {
        set("holderShown", expected.holderShown);
        set("firstShown", expected.firstShown);
        set("secondShown", expected.secondShown);
        set("secondRunning", expected.secondRunning);
        EXPECT_EQ(clock->isTicking(), expected.ticking) << expected.what;
    }
}

TEST_F(ActivitySpinnerTest, SharedClock_StopsWhenTheLastShownSpinnerIsDestroyed)
{
    set("firstShown", true);
    set("secondShown", true);
    ASSERT_TRUE(clock->isTicking());
    // Neither spinner is hidden first, so the clock has to learn of their end from the destruction
    // itself. The engine lives on, which keeps the clock pointer valid.
    spinners.reset();
    EXPECT_FALSE(clock->isTicking());
}

} // namespace
} // namespace ostrel
