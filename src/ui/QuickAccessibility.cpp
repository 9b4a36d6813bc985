#include "QuickAccessibility.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>

namespace ostrel {

namespace {

class QuickItemAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        return state;
    }

    void doAction(const QString& actionName) override
    {
        if (!item()->isEnabled())
            return;
        const bool press = actionName == QAccessibleActionInterface::pressAction()
                           || actionName == QAccessibleActionInterface::toggleAction();
        if (auto* button = qobject_cast<QQuickAbstractButton*>(item()); press && button) {
            click(button);
            return;
        }
        // Other items keep their Accessible attached handlers.
        QAccessibleQuickItem::doAction(actionName);
    }

private:
    // What a mouse click does to buttons, switches and menu entries: a checkable one toggles first,
    // then the click (and a menu entry's triggered) follows.
    static void click(QQuickAbstractButton* button)
    {
        if (button->isCheckable()) {
            button->toggle();
            Q_EMIT button->toggled();
        }
        QQuickAbstractButtonPrivate::get(button)->trigger();
    }
};

// Consulted before Qt Quick's own factory, which answers for the class name "QQuickItem" in the
// same way (and for the window, which is left to it).
QAccessibleInterface* quickItemFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new QuickItemAccessible(item);
}

} // namespace

void installQuickAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(quickItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ostrel
