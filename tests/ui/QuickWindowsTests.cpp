/*
 * Checks that createQuickWindow returns a window with its initial properties set, and null for a
 * source that gives no window. The QML sources are written to a scratch folder and loaded from
 * there.
 */
#include "support/ScratchFolder.h"
#include "ui/toolkit/QuickWindows.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace ostrel {
namespace {

TEST(QuickWindows, Create_OnlyAWindowThatLoads_GetsItsInitialProperties)
{
    test::ScratchFolder folder;
    const auto qmlFile = [&](const char* name, const char* text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its URL is used.
        std::ofstream(folder / name) << text;
        return QUrl::fromLocalFile(QString::fromStdString((folder / name).string()));
    };
    // The label is required, so the window depends on the initial properties, and its title shows
    // that the value arrived.
    const QUrl window = qmlFile("Titled.qml", "import QtQuick\nWindow { required property string label; title: label }\n");
    // Loads without error and accepts the label, but its root is no window.
    const QUrl item = qmlFile("Plain.qml", "import QtQuick\nItem { property string label }\n");
    const QUrl broken = qmlFile("Broken.qml", "import QtQuick\nWindow { title: }\n");
    const QUrl missing = QUrl::fromLocalFile(QString::fromStdString((folder / "Missing.qml").string()));
    const QVariantMap properties{{QStringLiteral("label"), QStringLiteral("Hello")}};
    QQmlEngine engine;

    // The caller owns the window. Declared after the engine, it is destroyed first.
    const std::unique_ptr<QQuickWindow> created(createQuickWindow(engine, window, properties));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->title(), QStringLiteral("Hello"));
    // Given initial properties, a component that failed to load would crash Qt 6.4.
    for (const QUrl& source : {item, broken, missing})
        EXPECT_EQ(createQuickWindow(engine, source, properties), nullptr) << source.toString().toStdString();
}

} // namespace
} // namespace ostrel
