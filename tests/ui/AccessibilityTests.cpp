/*
 * Checks what the window tells assistive technology: the roles, names, values, states and children
 * that its items report through Qt's accessibility interfaces. A test finds Quick items by object
 * name or by class, asks QAccessible for their interfaces and compares the answers with the items'
 * own properties, the options or the queue. Rows of the file table are reached in two ways: as
 * delegates by index, and as the children that the table's accessible object lists. The second way
 * shows whether a row that has left the queue is still announced. Views and dialogs change through
 * the event loop, so the tests wait for them before they look.
 */
#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include "queue/CompressionItemListModel.h"
#include "queue/CompressionOptionsModel.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace ostrel {
namespace {

using test::waitUntil;

// Matches by meta-object name and includes subclasses, because inherits() walks up the class
// chain. That finds Quick Controls' private C++ classes, and the QML types built on them, without
// their headers. The result keeps the order of the walk, which the output mode test relies on when
// it pairs a segment's index with a mode.
QList<QQuickItem*> itemsOfClass(QQuickItem* root, const char* className)
{
    QList<QQuickItem*> found;
    test::forEachItem(root, [&](QQuickItem* item) {
        if (item->inherits(className))
            found.append(item);
    });
    return found;
}

// The main window as assistive technology sees it: accessibility is switched on as a screen
// reader switches it on, after the window has been made.
class AccessibilityTest : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        QAccessible::setActive(true);
    }
    // The switch is global to the process, so it is turned off again; otherwise the next window in
    // the same run would be made with accessibility already on.
    void TearDown() override { QAccessible::setActive(false); }

    // A null item is recorded as a failure and gives null, but EXPECT does not end the test. A
    // test that has to go on with the interface asserts it itself, as the slider test does.
    static QAccessibleInterface* accessible(QQuickItem* item)
    {
        EXPECT_NE(item, nullptr);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface* accessible(const char* objectName) const { return accessible(item(QString::fromUtf8(objectName))); }

    QQuickItem* tableList() const { return item(QStringLiteral("fileTableList")); }
    QQuickItem* row(int index) const
    {
        // Stays null when the view has no delegate for the index at the moment, since a view makes
        // delegates only for rows in or near sight. Callers therefore wait until the row is there
        // before they use it.
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(tableList(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, index));
        return delegate;
    }
    // The rows the table's accessible object lists.
    QList<QAccessibleInterface*> listedRowObjects() const
    {
        QList<QAccessibleInterface*> rows;
        QAccessibleInterface* list = accessible(tableList());
        // A table without an accessible object ends the loop at once and gives an empty list.
        // Children that are not list items are passed over, so only rows are counted.
        for (int i = 0; list && i < list->childCount(); ++i) {
            if (QAccessibleInterface* child = list->child(i); child && child->role() == QAccessible::ListItem)
                rows.append(child);
        }
        return rows;
    }
    // Names come in the order of the accessible children, which need not be the order of the
    // queue. Sort before comparing.
    QStringList listedRows() const
    {
        QStringList names;
        for (QAccessibleInterface* row : listedRowObjects())
            names.append(row->text(QAccessible::Name));
        return names;
    }
    int selectedListedRows() const
    {
        const QList<QAccessibleInterface*> rows = listedRowObjects();
        return int(std::count_if(rows.begin(), rows.end(), [](QAccessibleInterface* row) { return row->state().selected; }));
    }
};

TEST_F(AccessibilityTest, Sliders_ReportTheirValueRangeAndStep_AndTakeAValueAsADrag)
{
    for (const char* name : {"qualitySlider", "colorsSlider", "minQualitySlider", "maxQualitySlider"}) {
        SCOPED_TRACE(name);
        QQuickItem* slider = item(QString::fromUtf8(name));
        QAccessibleInterface* interface = accessible(slider);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::Slider);
        QAccessibleValueInterface* value = interface->valueInterface();
        ASSERT_NE(value, nullptr);
        // The bounds are compared with the slider's own properties, so a changed range needs no
        // change here.
        EXPECT_EQ(value->minimumValue().toDouble(), slider->property("from").toDouble());
        EXPECT_EQ(value->maximumValue().toDouble(), slider->property("to").toDouble());
        // Guards the two checks above: if both sides reported 0 for both bounds they would agree,
        // yet the range would be empty.
        EXPECT_LT(value->minimumValue().toDouble(), value->maximumValue().toDouble());
        EXPECT_EQ(value->currentValue().toDouble(), slider->property("value").toDouble());
        EXPECT_EQ(value->minimumStepSize().toDouble(), 1.0);
    }

    // Set from assistive technology, the value reaches the options as a drag's would.
    accessible("minQualitySlider")->valueInterface()->setCurrentValue(42);
    // Read back from the options as well as from the slider: a slider that moved only its handle
    // would pass the second check and fail this one.
    EXPECT_EQ(queue->options()->minQuality(), 42);
    EXPECT_EQ(accessible("minQualitySlider")->valueInterface()->currentValue().toInt(), 42);
}

TEST_F(AccessibilityTest, Roles_MenuTitlesAreMenuItems_SegmentsRadioButtons_AlertButtonsAGroup)
{
    const QList<QQuickItem*> titles = itemsOfClass(item(QStringLiteral("appMenuBar")), "QQuickMenuBarItem");
    // The count is fixed because the loop below would pass without checking anything if no title
    // were found.
    ASSERT_EQ(titles.size(), 4);
    for (QQuickItem* title : titles)
        EXPECT_EQ(accessible(title)->role(), QAccessible::MenuItem) << title->property("text").toString().toStdString();

    // Exactly the chosen output mode is checked, also after the choice changes.
    const QList<QQuickItem*> segments = itemsOfClass(item(QStringLiteral("outputModePicker")), "QQuickAbstractButton");
    ASSERT_EQ(segments.size(), 2);
    using Mode = CompressionOptionsModel::OutputModeChoice;
    for (const Mode mode : {Mode::OverwriteOriginal, Mode::CustomOutput}) {
        queue->options()->setOutputMode(mode);
        // Segments are expected in the order overwrite, custom. For CustomOutput this gives 1, so
        // segment 0 must be unchecked and segment 1 checked.
        const int chosen = mode == Mode::OverwriteOriginal ? 0 : 1;
        for (int i = 0; i < segments.size(); ++i) {
            QAccessibleInterface* segment = accessible(segments[i]);
            EXPECT_EQ(segment->role(), QAccessible::RadioButton) << i;
            EXPECT_EQ(segment->state().checked, i == chosen) << i;
        }
    }

    windowModel.raiseAlert(QStringLiteral("Something to deal with."));
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("noticeDialog"));
    // The button box is looked for only after the dialog has finished opening, when its items are
    // in the window's item tree.
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
    const QList<QQuickItem*> buttonRows = itemsOfClass(window->contentItem(), "QQuickDialogButtonBox");
    // The search covers the whole window, so one match means that the box found is the one of the
    // notice just raised.
    ASSERT_EQ(buttonRows.size(), 1);
    EXPECT_EQ(accessible(buttonRows.first())->role(), QAccessible::Grouping);
}

TEST_F(AccessibilityTest, TextsAreNotFocusable_ComboBoxesHaveNoTextFieldChild)
{
    int texts = 0;
    test::forEachItem(window->contentItem(), [&](QQuickItem* each) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(each);
        if (!interface)
            return;
        const QAccessible::Role role = interface->role();
        if (role == QAccessible::StaticText || role == QAccessible::Heading) {
            // Counted so that a walk which met no text at all cannot pass.
            ++texts;
            EXPECT_FALSE(interface->state().focusable) << interface->text(QAccessible::Name).toStdString();
        }
    });
    EXPECT_GT(texts, 0);

    const QList<QQuickItem*> comboBoxes = itemsOfClass(item(QStringLiteral("settingsSidebar")), "QQuickComboBox");
    ASSERT_FALSE(comboBoxes.isEmpty());
    for (QQuickItem* comboBox : comboBoxes) {
        QAccessibleInterface* interface = accessible(comboBox);
        // The control's inner text item must not appear as a child, or a screen reader would meet
        // a text field inside the combo box.
        EXPECT_EQ(interface->childCount(), 0) << interface->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(interface->text(QAccessible::Name).isEmpty());
        // Named by its label, its choice as the value.
        EXPECT_NE(interface->text(QAccessible::Name), comboBox->property("displayText").toString());
        EXPECT_EQ(interface->text(QAccessible::Value), comboBox->property("displayText").toString());
    }
    EXPECT_EQ(accessible(item(QStringLiteral("presetPickerBox")))->text(QAccessible::Name),
              QStringLiteral("Compression Preset"));
}

TEST_F(AccessibilityTest, RowDescription_CarriesWhyTheFileFailedOrWasSkipped)
{
    queueImages({"broken.jpg", "photo.jpg"});
    // Made but not queued. With overwriting switched off below, this existing file is what keeps
    // photo.jpg from being written, so that row ends as skipped while broken.jpg fails.
    makeImage(QStringLiteral("photo-min.jpg"));
    queue->options()->setOverwriteDestination(false);
    runToEnd();

    CompressionItemListModel* rows = queue->itemModel();
    for (int index = 0; index < 2; ++index) {
        const QString reason = rows->data(rows->index(index), CompressionItemListModel::ErrorMessageRole).toString();
        // Any string contains the empty string, so without this the description check would pass
        // for a row that has no reason.
        ASSERT_FALSE(reason.isEmpty()) << index;
        ASSERT_TRUE(waitUntil([&] { return row(index) != nullptr; }));
        EXPECT_TRUE(accessible(row(index))->text(QAccessible::Description).contains(reason))
            << accessible(row(index))->text(QAccessible::Description).toStdString() << " lacks " << reason.toStdString();
    }
}

TEST_F(AccessibilityTest, RemovedRows_LeaveTheAccessibleList)
{
    // More rows than the table shows at once, so that it puts rows aside for reuse.
    QList<QUrl> urls;
    // Padded to two digits, so 7 gives 07.png and the names sort as text in the order of their
    // numbers.
    for (int i = 0; i < 40; ++i)
        urls.append(QUrl::fromLocalFile(makeImage(QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0')))));
    queue->addURLs(urls);
    ASSERT_TRUE(waitUntil([&] { return queue->itemCount() == 40 && !queue->isScanning() && tableList(); }));
    // The Delete key goes to the item with focus, so the table has to hold it before the key is
    // pressed.
    tableList()->forceActiveFocus();

    // The selected first row alone, then all rows but the last two, which then fit in sight.
    for (const auto& [keep, allInSight] : {std::pair{39, false}, std::pair{2, true}}) {
        QStringList removed;
        for (int i = 0; i < queue->itemCount() - keep; ++i)
            removed.append(idOfRow(i));
        windowModel.setSelectedIds(removed);
        pressKey(Qt::Key_Delete);
        // Checked without waiting: the queue drops the rows during the key press, and only the
        // view may lag behind.
        ASSERT_EQ(queue->itemCount(), keep);

        QStringList remaining;
        for (const std::string& name : fileNames())
            remaining.append(QString::fromStdString(name));
        remaining.sort();
        // The rows in sight and no others; all of them once they fit.
        EXPECT_TRUE(waitUntil([&] {
            QStringList listed = listedRows();
            listed.sort();
            const bool onlyRemaining = std::all_of(listed.begin(), listed.end(),
                                                   [&](const QString& name) { return remaining.contains(name); });
            // The list must not be empty, because all_of is true for an empty list and a table
            // that announced nothing would pass.
            return !listed.isEmpty() && onlyRemaining && (!allInSight || listed == remaining);
        })) << listedRows().join(u',').toStdString();
        // The removed rows were the selected ones, so a listed row that is still selected would be
        // showing the state of a row that is gone.
        EXPECT_EQ(selectedListedRows(), 0);
    }
}

} // namespace
} // namespace ostrel
