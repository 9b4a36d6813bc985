#include "QuickTestSupport.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace ostrel::test {

namespace {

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

} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return findFirst(root, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* findItemWithText(QQuickItem* root, const QString& text)
{
    return findFirst(root, [&](QQuickItem* item) {
        const QVariant value = item->property("text");
        return value.isValid() && value.toString() == text;
    });
}

void clickItem(QQuickWindow* window, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void forEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    visit(root);
    for (QQuickItem* child : root->childItems())
        forEachItem(child, visit);
}

} // namespace ostrel::test
