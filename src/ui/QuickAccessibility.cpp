#include "QuickAccessibility.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>
#include <QtQuickTemplates2/private/qquickbuttongroup_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickdialogbuttonbox_p.h>
#include <QtQuickTemplates2/private/qquickmenubaritem_p.h>
#include <QtQuickTemplates2/private/qquickscrollbar_p.h>
#include <QtQuickTemplates2/private/qquickslider_p.h>

namespace ostrel {

namespace {

bool isExclusive(QQuickAbstractButton& button)
{
    const QQuickButtonGroup* group = QQuickAbstractButtonPrivate::get(&button)->group;
    return button.autoExclusive() || (group && group->isExclusive());
}

// Qt 6.4's controls overwrite a role given in QML with their own as soon as assistive technology
// connects, and some of their own are wrong. The role each should have, judged by what it is.
QAccessible::Role controlRole(QQuickItem& item, QAccessible::Role role)
{
    if (qobject_cast<QQuickMenuBarItem*>(&item))
        return QAccessible::MenuItem;
    if (qobject_cast<QQuickDialogButtonBox*>(&item))
        return QAccessible::Grouping;
    auto* button = qobject_cast<QQuickAbstractButton*>(&item);
    if (button && (role == QAccessible::Button || role == QAccessible::CheckBox) && isExclusive(*button))
        return QAccessible::RadioButton;
    return role;
}

bool isReadOnlyText(QAccessible::Role role)
{
    return role == QAccessible::StaticText || role == QAccessible::Heading;
}

class QuickItemAccessible : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override { return controlRole(*item(), QAccessibleQuickItem::role()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        if (isReadOnlyText(role()) && !item()->activeFocusOnTab())
            state.focusable = false;
        return state;
    }

    // A combo box names its choice as its value, so that a screen reader says both its label (the
    // name) and what is chosen.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            if (const auto* comboBox = qobject_cast<QQuickComboBox*>(item()))
                return comboBox->displayText();
        }
        return QAccessibleQuickItem::text(kind);
    }

    int childCount() const override { return shownChildren().size(); }
    QAccessibleInterface* child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return shownChildren().indexOf(const_cast<QAccessibleInterface*>(child));
    }

    // Qt 6.4 gives a progress bar no value interface; a screen reader then cannot say how far a run is.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleQuickItem::interface_cast(type);
    }

    // Sliders and items that act as one publish "value", "from", "to" and "stepSize"; a scroll bar
    // its position within the range its size leaves.
    QVariant currentValue() const override
    {
        if (const auto* scrollBar = qobject_cast<QQuickScrollBar*>(item()))
            return scrollBar->position();
        return item()->property("value");
    }
    QVariant minimumValue() const override
    {
        if (qobject_cast<QQuickScrollBar*>(item()))
            return 0.0;
        return item()->property("from");
    }
    QVariant maximumValue() const override
    {
        if (const auto* scrollBar = qobject_cast<QQuickScrollBar*>(item()))
            return 1.0 - scrollBar->size();
        return item()->property("to");
    }
    // Set as a drag would set it, so that whatever listens to the slider's moves hears of it.
    void setCurrentValue(const QVariant& value) override
    {
        auto* slider = qobject_cast<QQuickSlider*>(item());
        if (!slider || !slider->isEnabled())
            return;
        slider->setValue(value.toReal());
        Q_EMIT slider->moved();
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
    // A combo box that cannot be typed in shows its text as its name; its text field is no part of
    // what a person can use. A list view keeps the rows of removed entries for a while, culled: they
    // are no part of the list.
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        const auto* comboBox = qobject_cast<QQuickComboBox*>(item());
        if (comboBox && !comboBox->isEditable())
            return children;
        for (int i = 0, count = QAccessibleQuickItem::childCount(); i < count; ++i) {
            QAccessibleInterface* child = QAccessibleQuickItem::child(i);
            if (child && !QQuickItemPrivate::get(static_cast<QQuickItem*>(child->object()))->culled)
                children.append(child);
        }
        return children;
    }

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
