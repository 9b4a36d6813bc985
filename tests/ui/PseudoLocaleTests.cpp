#include "PseudoTranslator.h"
#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace ostrel::test {
namespace {

// The main window in a language about 40 % longer than English, installed before the window loads.
class PseudoLocaleWindow : public WindowFixture {
protected:
    PseudoLocaleWindow() { QCoreApplication::installTranslator(&pseudo); }
    ~PseudoLocaleWindow() override { QCoreApplication::removeTranslator(&pseudo); }

    PseudoTranslator pseudo;
};

// Symbols are glyphs of the icon font named by ligatures; the gradient heart clips copies of one on purpose.
bool isSymbol(const QQuickItem* text)
{
    return text->property("font").value<QFont>().family().contains(QLatin1String("Material"));
}

bool isInside(const QQuickItem* item, const QString& ancestorName)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->objectName() == ancestorName)
            return true;
    }
    return false;
}

// Why a shown text does not show whole, or nothing when it does: elided, wider than its box
// without eliding or wrapping, a word wider than its wrapping box, or running past the window's edge.
QString clippingOf(const QQuickItem* text, qreal windowWidth)
{
    constexpr qreal slack = 0.5;
    const qreal width = text->width();
    if (text->property("truncated").toBool())
        return QStringLiteral("elided");
    const bool wraps = text->property("wrapMode").toInt() != 0;
    const bool elides = text->property("elide").toInt() != 0;
    if (!wraps && !elides && text->implicitWidth() > width + slack)
        return QStringLiteral("needs %1 px, has %2").arg(text->implicitWidth()).arg(width);
    if (wraps && text->property("contentWidth").toReal() > width + slack)
        return QStringLiteral("a word needs %1 px, has %2").arg(text->property("contentWidth").toReal()).arg(width);
    const QRectF onWindow = text->mapRectToScene(QRectF(0, 0, width, text->height()));
    if (onWindow.left() < -slack || onWindow.right() > windowWidth + slack)
        return QStringLiteral("runs past the window's edge (%1 to %2)").arg(onWindow.left()).arg(onWindow.right());
    // Across, a clipping ancestor or a layout must hold it whole (down, it may scroll).
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
        if (!up->clip() && !up->inherits("QQuickLayout"))
            continue;
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        if (onWindow.left() < box.left() - slack || onWindow.right() > box.right() + slack)
            return QStringLiteral("cut off by %1").arg(up->objectName().isEmpty() ? QString::fromUtf8(up->metaObject()->className()) : up->objectName());
    }
    return {};
}

TEST_F(PseudoLocaleWindow, NothingIsClippedAtTheMinimumSize)
{
    queueImages({"holiday photo.png", "screenshot.jpg", "scan.png"});
    runToEnd();
    windowModel.setShowSidebar(true);
    window->resize(840, 560);
    ASSERT_TRUE(waitUntil([&] { return window->contentItem()->width() == 840 && window->contentItem()->height() == 560; }));
    QCoreApplication::processEvents();

    QStringList clipped;
    forEachItem(window->contentItem(), [&](QQuickItem* item) {
        // File names are elided by design: they are as long as the user made them.
        if (!item->inherits("QQuickText") || !item->isVisible() || isSymbol(item) || isInside(item, QStringLiteral("nameCell")))
            return;
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            return;
        if (const QString why = clippingOf(item, window->width()); !why.isEmpty())
            clipped.append(QStringLiteral("%1 \"%2\": %3").arg(item->parentItem() ? item->parentItem()->objectName() : QString(), text, why));
    });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
    screenshots(QStringLiteral("pseudo-locale-840x560"));
}

} // namespace
} // namespace ostrel::test
