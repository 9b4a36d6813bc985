/*
 * Helpers for tests of the Qt Quick interface: process setup, searches through the tree of visual
 * items, a simulated click, and colour arithmetic for contrast checks. The searches share one
 * depth-first walk, and the contrast ratio builds on relative luminance, which expects opaque
 * colours; a translucent one is first blended with its background.
 */
#include "QuickTestSupport.h"

#include "ui/MainWindowLoader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace ostrel::test {

void prepareTestProcess(const QTemporaryDir& settingsFolder)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Applies to QSettings objects created afterwards, so it must run before the first one. Only
    // the path is passed on: the caller has to keep the temporary folder alive.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    prepareInterface();
}

namespace {

// Tests an item before its children and returns the first match, which may be the root itself. A
// null root gives null, so the result of a failed search can be passed on as the next root.
QQuickItem* findFirst(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
{
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findFirst(child, matches))
            return found;
    }
    return nullptr;
}

// WCAG 2 relative luminance of an opaque colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return findFirst(root, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* findItemWithText(QQuickItem* root, const QString& text)
{
    return findFirst(root, [&](QQuickItem* item) {
        const QVariant value = item->property("text");
        // An item without a text property gives an invalid value, which would otherwise read as an
        // empty text and match a search for one.
        return value.isValid() && value.toString() == text;
    });
}

void clickItem(QQuickWindow* window, QQuickItem* item)
{
    // Scene coordinates are the window's own. The click goes to whatever lies at that point, so
    // the item must be visible and uncovered there.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

double contrastRatio(const QColor& first, const QColor& second)
{
    // std::minmax of two temporaries would hand back dangling references: keep the values.
    const double firstLuminance = luminance(first);
    const double secondLuminance = luminance(second);
    const double darker = std::min(firstLuminance, secondLuminance);
    const double lighter = std::max(firstLuminance, secondLuminance);
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21, equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor over(const QColor& top, const QColor& bottom)
{
    const double alpha = top.alphaF();
    const auto mix = [alpha](double above, double below) { return above * alpha + below * (1 - alpha); };
    // The result is opaque, as the contrast calculation needs. Black at alpha 0.5 over white gives
    // 0.5 in each channel.
    return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()), mix(top.blueF(), bottom.blueF()));
}

void forEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    // The visit comes before the children are read, so it must not delete the item. The root must
    // not be null.
    visit(root);
    for (QQuickItem* child : root->childItems())
        forEachItem(child, visit);
}

} // namespace ostrel::test
