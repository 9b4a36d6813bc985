/*
 * Works a QFileDialog through its own widgets: finds it among the visible top-level widgets,
 * clicks entries in its file view and presses its Open button. A caller waits for the dialog
 * first, then selects, then accepts. Both the dialog and its directory listing turn up while
 * events run, so each lookup that may come too early is polled with waitUntil.
 */
#include "FileDialogDriver.h"

#include "support/EventLoop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace ostrel::test {

namespace {

// The list or the detail view, whichever the dialog shows.
QAbstractItemView* fileView(QFileDialog& dialog)
{
    for (auto* view : dialog.findChildren<QAbstractItemView*>())
        if ((view->objectName() == QStringLiteral("listView") || view->objectName() == QStringLiteral("treeView"))
            && view->isVisible())
            return view;
    return nullptr;
}

// Searches only the direct children of the view's root, in column 0; an invalid index means the
// name is not listed yet.
QModelIndex entry(QAbstractItemView& view, const QString& name)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view.rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

QFileDialog* waitForFileDialog(const QString& objectName)
{
    QFileDialog* shown = nullptr;
    waitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog && dialog->isVisible() && dialog->objectName() == objectName)
                shown = dialog;
        }
        return shown != nullptr;
    });
    return shown;
}

bool selectEntries(QFileDialog& dialog, const QStringList& names)
{
    QAbstractItemView* view = fileView(dialog);
    if (!view)
        return false;
    for (const QString& name : names) {
        QModelIndex index;
        // Looked up afresh on each poll and used at once, as a plain QModelIndex may go stale when
        // the model changes.
        if (!waitUntil([&] { return (index = entry(*view, name)).isValid(); }))
            return false;
        // Compared by value, so names must not repeat the first one: a second plain click would
        // drop the entries selected in between.
        const Qt::KeyboardModifiers modifiers = name == names.constFirst() ? Qt::NoModifier : Qt::ControlModifier;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
    }
    return true;
}

void clickAcceptButton(QFileDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (accept)
        QTest::mouseClick(accept, Qt::LeftButton);
}

} // namespace ostrel::test
