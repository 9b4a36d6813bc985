/*
 * Checks the settings sidebar at two levels that share one state, the queue's compression options.
 * The view-model tests write an option and read back the texts and flags the sidebar derives from
 * it, with no window involved. The window tests go the other way: keys and clicks reach the real
 * controls, then the test reads the options, the visible rows and the messages. Within a test the
 * steps build on each other, so an option set early still shapes the texts expected further down.
 * Where a test loops over a table of cases, each case also starts from what the one before it left
 * behind.
 */
#include "FileDialogDriver.h"
#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include "queue/CompressionOptionsModel.h"
#include "ui/SettingsSidebarViewModel.h"

#include <QDir>
#include <QFileDialog>
#include <QQuickItem>
#include <QToolButton>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ostrel {
namespace {

using test::clickItem;
using test::findItemWithText;
using test::waitUntil;

// Works without a window. The sidebar under test and the test itself hold the same options object,
// so a setter called here is all it takes to change what the sidebar reports.
class SettingsSidebarViewModelTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // and before the queue is used in the next statement.
        QueueFixture::SetUp();
        // The view model is constructed without options and reports on a queue only after this
        // call, so no test body may run before it.
        sidebar.setOptions(queue->options());
    }
    CompressionOptionsModel& options() { return *queue->options(); }

    SettingsSidebarViewModel sidebar;
};

TEST_F(SettingsSidebarViewModelTest, SpeedText_WordsOnlyAtTheEnds)
{
    // Both ends carry a word and their direct neighbours, 2 and 9, do not. A label that spread one
    // step too far, or a swapped Best and Fastest, would show up here.
    const std::vector<std::pair<int, const char*>> cases{{1, "1 (Best)"}, {2, "2"}, {4, "4"}, {9, "9"}, {10, "10 (Fastest)"}};
    for (const auto& [speed, text] : cases) {
        options().setSpeed(speed);
        EXPECT_EQ(sidebar.speedText(), QString::fromUtf8(text)) << speed;
    }
}

TEST_F(SettingsSidebarViewModelTest, OutputRows_FollowModeFormatFolderAndNaming)
{
    // The first block pins the defaults that the rest of the test starts from: custom output, same
    // folder, suffix naming. None of the setters below resets the others, so their order matters.
    EXPECT_FALSE(sidebar.isOverwriteMode());
    EXPECT_FALSE(sidebar.isCustomFolder());
    EXPECT_TRUE(sidebar.isSuffixNaming());
    // With no image queued the example falls back to the name photo.jpg; the stored suffix "-min"
    // goes between the base name and the extension.
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → photo-min.jpg"));
    EXPECT_EQ(sidebar.suffixExtensionText(), QStringLiteral(".jpg"));

    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
    EXPECT_TRUE(sidebar.isOverwriteMode());
    EXPECT_EQ(sidebar.overwriteNotice(),
              QStringLiteral("Original image files will be directly replaced. Make sure you have backups if needed."));
    // The notice depends on the format as well as on the mode. With a fixed format such as PNG, a
    // photo.jpg would be saved under a new extension and not replaced, so the wording changes.
    options().setOutputFormat(CompressionOptionsModel::FormatChoice::Png);
    EXPECT_EQ(sidebar.overwriteNotice(),
              QStringLiteral("Files keeping the same extension will be replaced; converted formats save with the new extension."));
    // PNG is still the chosen format from the step before, which is why the example now ends in
    // .png although only the mode changed.
    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → photo-min.png"));

    // Asking for a specific folder and having one are separate states: the mode is on at once,
    // while the path stays empty until a folder is chosen. In between, the options carry a
    // validation error.
    options().setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    EXPECT_TRUE(sidebar.isCustomFolder());
    EXPECT_FALSE(sidebar.isFolderChosen());
    EXPECT_EQ(sidebar.folderName(), QStringLiteral("No folder chosen"));
    EXPECT_EQ(sidebar.folderHelpText(), QStringLiteral("Choose a destination folder"));
    EXPECT_EQ(options().validationError(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));

    // Takes the folder as a URL, the form a file chooser hands over. The row then shows the last
    // path component as the name and the full path as the help text, and the validation error
    // clears.
    sidebar.chooseOutputFolder(QUrl::fromLocalFile(files.path()));
    EXPECT_EQ(sidebar.folderName(), QFileInfo(files.path()).fileName());
    EXPECT_EQ(sidebar.folderHelpText(), files.path());
    EXPECT_TRUE(options().validationError().isEmpty());
    // A cancelled chooser answers nothing; a non-file URL changes nothing either.
    sidebar.chooseOutputFolder(QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(sidebar.folderHelpText(), files.path());

    // Prefix and suffix naming exclude each other. With the prefix "opt_" and PNG still set,
    // photo.jpg becomes opt_photo.png, without the "-min".
    options().setFilenameMode(CompressionOptionsModel::NamingChoice::AddPrefix);
    EXPECT_TRUE(sidebar.isPrefixNaming());
    EXPECT_FALSE(sidebar.isSuffixNaming());
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → opt_photo.png"));

    queueImages({"Holiday.JPG"});
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("Holiday.JPG → opt_Holiday.png"));
}

// The speed choice moves the bytes only where an encoder has an effort to spend: AVIF, WebP and
// JPEG XL, PNG's lossless pass, and keep-original, which re-encodes those sources in their own format.
// HEIC's encoder has none to set, so the picker would change nothing there.
TEST_F(SettingsSidebarViewModelTest, EncoderSpeed_ShownExactlyForFormatsWithAnEffort)
{
    using Format = CompressionOptionsModel::FormatChoice;
    const std::vector<std::pair<Format, bool>> cases{
        {Format::KeepOriginal, true}, {Format::Jpeg, false}, {Format::Png, true}, {Format::Heic, false},
        {Format::Avif, true},         {Format::Webp, true},  {Format::Jxl, true},
    };
    for (const auto& [format, shown] : cases) {
        options().setOutputFormat(format);
        // The format is read back because the model may decline one. The previous format would
        // then still be set, and the expectation below would judge the wrong row of the table.
        if (options().outputFormat() != format)
            continue; // not writable on this machine, so not in the picker either
        EXPECT_EQ(sidebar.showsEncoderSpeed(), shown) << int(format);
    }
}

// The sidebar in the window: the controls write the queue's options with the editing rules.
class SettingsSidebarTest : public test::SidebarWindowFixture {
protected:
    // Focuses the control directly instead of clicking it, since a click on a slider or a switch
    // would already change its value. The name must belong to an existing item, as the pointer is
    // used at once.
    void focusAndPress(const char* objectName, Qt::Key key, int times = 1)
    {
        control(objectName)->forceActiveFocus();
        for (int press = 0; press < times; ++press)
            pressKey(key);
    }
    // Replaces the text of a field from the keyboard.
    void retype(const char* objectName, const QString& text)
    {
        control(objectName)->forceActiveFocus();
        // Selecting everything first lets a single Backspace empty the field, whatever it held. An
        // empty `text` therefore leaves the field cleared, which the resize cases use on purpose.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
        // Sends one key click per character, so the field sees each intermediate text as it would
        // from a user. The conversion limits `text` to Latin-1 characters, enough for digits and a
        // minus sign.
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }
    // Picks the resize choice `steps` below "Off" with the arrow keys on the closed picker (Up stops
    // at the first choice).
    void pickResize(int steps)
    {
        // The last choice lies three steps below "Off", so three presses get back to "Off" from
        // anywhere. For example, pickResize(2) after Percent goes up to "Off" and then down past
        // the long edge to FitInside.
        focusAndPress("resizePickerBox", Qt::Key_Up, 3);
        for (int step = 0; step < steps; ++step)
            pressKey(Qt::Key_Down);
    }
};

TEST_F(SettingsSidebarTest, EngineControls_SwitchThePresetToCustomAndKeepTheValue)
{
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Balanced);
    // A single arrow press is enough to leave the preset. The edited value, 79, has to survive the
    // switch to Custom instead of being overwritten by a preset's own.
    focusAndPress("qualitySlider", Qt::Key_Right);
    EXPECT_EQ(options().lossyQuality(), 79);
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Custom);
    EXPECT_EQ(textOf(QStringLiteral("presetChipName")), QStringLiteral("Custom Settings"));

    QQuickItem* quick = control("qualityQuickButtons");
    // The quick buttons write the same option as the slider. Exactly the button matching the
    // stored value may be marked current, so the test looks at a second one, 78%, as well.
    clickItem(window, findItemWithText(quick, QStringLiteral("92%")));
    EXPECT_EQ(options().lossyQuality(), 92);
    EXPECT_TRUE(findItemWithText(quick, QStringLiteral("92%"))->property("isCurrent").toBool());
    EXPECT_FALSE(findItemWithText(quick, QStringLiteral("78%"))->property("isCurrent").toBool());

    clickItem(window, findItemWithText(control("colorsQuickButtons"), QStringLiteral("64")));
    EXPECT_EQ(options().colors(), 64);
    focusAndPress("speedSlider", Qt::Key_Left, 5);
    EXPECT_EQ(options().speed(), 1);

    // Choosing a named preset writes its values at once.
    QQuickItem* presetCombo = control("presetPickerBox");
    // The picker is used by pointer below, so a missing one ends the test here instead of crashing
    // it.
    ASSERT_NE(presetCombo, nullptr);
    // Emits the picker's signal directly, as if its third entry (index 2) had been chosen, without
    // opening the popup. The expectations that follow show whether the signal was acted on.
    QMetaObject::invokeMethod(presetCombo, "activated", Q_ARG(int, 2));
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::MaxCompression);
    EXPECT_EQ(options().lossyQuality(), 58);
    EXPECT_EQ(options().colors(), 128);
    // This preset also switches the quality range off, so the two range sliders have to disappear
    // along with it.
    EXPECT_FALSE(options().useQualityRange());
    EXPECT_FALSE(isShown(QStringLiteral("qualityRangeSliders")));
    screenshots(QStringLiteral("sidebar-max-compression"));
}

TEST_F(SettingsSidebarTest, QualityRange_SlidersCannotCrossAndShowWhatWasStored)
{
    // The keys below go to the two range sliders, so the test is pointless unless the starting
    // preset shows them.
    ASSERT_TRUE(isShown(QStringLiteral("qualityRangeSliders")));
    // From 65–80: the minimum pushed up to 90 stays at 80, and shows 80.
    focusAndPress("minQualitySlider", Qt::Key_Right, 25);
    EXPECT_EQ(options().minQuality(), 80);
    // The slider has a value of its own, which the keys move. Checking it next to the option
    // catches a handle left at 90 while 80 is what was stored.
    EXPECT_EQ(control("minQualitySlider")->property("value").toInt(), 80);
    // Going back 15 steps from 80 gives 65. Had the slider secretly kept 90, the same presses
    // would end at 75.
    focusAndPress("minQualitySlider", Qt::Key_Left, 15);
    EXPECT_EQ(options().minQuality(), 65);
    // The maximum pulled down to 50 stays at 65.
    focusAndPress("maxQualitySlider", Qt::Key_Left, 30);
    EXPECT_EQ(options().maxQuality(), 65);
    EXPECT_EQ(control("maxQualitySlider")->property("value").toInt(), 65);
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Custom);

    clickItem(window, control("qualityRangeSwitch"));
    EXPECT_FALSE(options().useQualityRange());
    EXPECT_FALSE(isShown(QStringLiteral("qualityRangeSliders")));
    // Switching the range off only hides it: the stored minimum stays, ready for when the range is
    // switched on again.
    EXPECT_EQ(options().minQuality(), 65);
}

TEST_F(SettingsSidebarTest, OutputSection_ConditionalRowsAndValidation)
{
    // The starting state of the conditional rows. Each one checked here as hidden or shown is what
    // the later steps are measured against.
    EXPECT_FALSE(isShown(QStringLiteral("overwriteNotice")));
    EXPECT_TRUE(isShown(QStringLiteral("suffixField")));
    EXPECT_FALSE(isShown(QStringLiteral("prefixField")));
    EXPECT_FALSE(isShown(QStringLiteral("folderRow")));
    EXPECT_FALSE(isShown(QStringLiteral("validationBox")));
    EXPECT_EQ(textOf(QStringLiteral("suffixExtension")), QStringLiteral(".jpg"));

    clickItem(window, findItemWithText(control("outputModePicker"), QStringLiteral("Overwrite Original")));
    EXPECT_EQ(options().outputMode(), CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Balanced) << "output choices keep the preset";
    EXPECT_TRUE(isShown(QStringLiteral("overwriteNotice")));
    // Overwriting keeps the original's name, so the naming field has no use in this mode and goes
    // away.
    EXPECT_FALSE(isShown(QStringLiteral("suffixField")));
    EXPECT_TRUE(control("overwriteNotice")->property("text").toString().startsWith(QStringLiteral("Original image files")));
    screenshots(QStringLiteral("sidebar-overwrite"));

    clickItem(window, findItemWithText(control("outputModePicker"), QStringLiteral("Custom Output")));
    // Set through the model and not by a click, so the row has to follow a change that the sidebar
    // did not make itself.
    options().setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    EXPECT_TRUE(isShown(QStringLiteral("folderRow")));
    EXPECT_EQ(textOf(QStringLiteral("folderName")), QStringLiteral("No folder chosen"));
    ASSERT_TRUE(isShown(QStringLiteral("validationBox")));
    EXPECT_EQ(control("validationBox")->property("text").toString(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));

    control("suffixField")->forceActiveFocus();
    // End puts the cursor behind the existing "-min", so the two keys append and the result is
    // "-min-s". Without it the outcome would depend on where focusing the field left the cursor.
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Minus);
    pressKey(Qt::Key_S);
    EXPECT_EQ(options().fileSuffix(), QStringLiteral("-min-s"));
    EXPECT_EQ(textOf(QStringLiteral("namingExample")), QStringLiteral("photo.jpg → photo-min-s.jpg"));
    screenshots(QStringLiteral("sidebar-custom-folder"));

    // The chooser opens at the home folder; cancelling it changes nothing.
    clickItem(window, control("browseButton"));
    // The click has to return while the dialog is still open, because the test goes on to look it
    // up by its object name and to answer it.
    QFileDialog* chooser = test::waitForFileDialog(QStringLiteral("outputFolderDialog"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->labelText(QFileDialog::Accept), QStringLiteral("Select Folder"));
    // Canonical paths resolve symbolic links, so a home folder reached through a link still
    // compares equal.
    EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir::home().canonicalPath());
    chooser->reject();
    EXPECT_TRUE(options().customFolderPath().isEmpty());
}

TEST_F(SettingsSidebarTest, OutputFolderChooser_OpensAtTheChoiceTakesTheOpenedFolderAndMakesNewOnes)
{
    const QString chosen = files.filePath(QStringLiteral("results"));
    const QString opened = files.filePath(QStringLiteral("results/empty"));
    // Creates "results" together with "results/empty", so the chosen folder exists by the time the
    // chooser is asked to open there.
    ASSERT_TRUE(QDir().mkpath(opened));
    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    options().setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    options().setCustomFolderPath(chosen);
    // The button appears only once the window has caught up with the two modes set above. Giving
    // it the focus earlier would send the Space key to a control that is not shown.
    ASSERT_TRUE(waitUntil([&] { return isShown(QStringLiteral("browseButton")); }));

    focusAndPress("browseButton", Qt::Key_Space);
    QFileDialog* chooser = test::waitForFileDialog(QStringLiteral("outputFolderDialog"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(chosen).canonicalPath());
    // The output directory macro has to expand to a string literal, since it is joined with the
    // file name at compile time.
    const QString screenshot = QStringLiteral(OSTREL_UI_TEST_OUTPUT_DIR "/output-folder-chooser.png");
    EXPECT_TRUE(chooser->grab().save(screenshot)) << screenshot.toStdString();

    // Into the empty folder, and a new folder there.
    chooser->setDirectory(opened);
    // The button is looked up by the object name it has inside Qt's own dialog. It is found only
    // because that dialog is made of widgets and is not the platform's native one.
    auto* newFolder = chooser->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(newFolder, nullptr);
    QTest::mouseClick(newFolder, Qt::LeftButton);
    // The folder was empty before the click, so exactly one entry proves that the new folder was
    // made in the opened folder and not in the one the chooser started from.
    EXPECT_EQ(QDir(opened).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    chooser->reject();

    // Nothing selected in the opened folder: that folder is the choice.
    const QString emptyOne = files.filePath(QStringLiteral("results/also-empty"));
    // A second folder is needed because "results/empty" now contains the folder made above, and
    // this step is about one with nothing in it to select.
    ASSERT_TRUE(QDir().mkpath(emptyOne));
    focusAndPress("browseButton", Qt::Key_Space);
    chooser = test::waitForFileDialog(QStringLiteral("outputFolderDialog"));
    ASSERT_NE(chooser, nullptr);
    chooser->setDirectory(emptyOne);
    test::clickAcceptButton(*chooser);
    // The accepted folder is the one navigated to, neither the folder the chooser opened at nor
    // its parent.
    EXPECT_EQ(QDir(options().customFolderPath()).canonicalPath(), QDir(emptyOne).canonicalPath());
}

TEST_F(SettingsSidebarTest, ResizeControls_WriteTheOptionsAndOutOfRangeNumbersAreExplained)
{
    using Resize = CompressionOptionsModel::ResizeChoice;
    const QString longEdgeError =
        QStringLiteral("Resize: the long edge must be a whole number of pixels from 1 to 65,535.");
    const QString percentError = QStringLiteral("Resize: the scale must be a whole percentage from 1 to 100.");
    // One number typed into one field. `stored` reads the option that the field writes, and an
    // empty `error` means the number is acceptable.
    struct Case {
        int steps; // below "Off" in the picker
        Resize mode;
        const char* row;
        const char* field;
        QString typed;
        std::function<QVariant(const CompressionOptionsModel&)> stored;
        QVariant expected;
        QString error;
    };
    // The getters are wrapped to return a QVariant so that one column fits all fields. An emptied
    // width or height is stored as no value at all, whereas an emptied long edge is stored as 0.
    const auto longEdge = [](const CompressionOptionsModel& m) { return QVariant(m.resizeLongEdge()); };
    const auto maxWidth = [](const CompressionOptionsModel& m) { return m.resizeMaxWidth(); };
    const auto maxHeight = [](const CompressionOptionsModel& m) { return m.resizeMaxHeight(); };
    const auto percent = [](const CompressionOptionsModel& m) { return QVariant(m.resizePercent()); };
    // The order matters, since all cases edit the same options. The height -5 is replaced by 50 at
    // the end of its case, so emptying the width next is fine: a height is still given. Emptying
    // the height after that leaves neither, which brings the "width, height or both" message.
    const std::vector<Case> cases{
        {1, Resize::LongEdge, "longEdgeRow", "longEdgeField", "1600", longEdge, 1600, {}},
        {1, Resize::LongEdge, "longEdgeRow", "longEdgeField", "0", longEdge, 0, longEdgeError},
        {1, Resize::LongEdge, "longEdgeRow", "longEdgeField", "-40", longEdge, -40, longEdgeError},
        {1, Resize::LongEdge, "longEdgeRow", "longEdgeField", "65536", longEdge, 65536, longEdgeError},
        {1, Resize::LongEdge, "longEdgeRow", "longEdgeField", "", longEdge, 0, longEdgeError},
        {2, Resize::FitInside, "fitInsideRow", "maxWidthField", "800", maxWidth, 800, {}},
        {2, Resize::FitInside, "fitInsideRow", "maxHeightField", "-5", maxHeight, -5,
         QStringLiteral("Resize: the largest height must be a whole number of pixels from 1 to 65,535.")},
        {2, Resize::FitInside, "fitInsideRow", "maxWidthField", "", maxWidth, QVariant(), {}},
        {2, Resize::FitInside, "fitInsideRow", "maxHeightField", "", maxHeight, QVariant(),
         QStringLiteral("Resize: give a largest width, a largest height or both.")},
        {3, Resize::Percent, "percentRow", "percentField", "25", percent, 25, {}},
        {3, Resize::Percent, "percentRow", "percentField", "0", percent, 0, percentError},
        {3, Resize::Percent, "percentRow", "percentField", "101", percent, 101, percentError},
    };
    const std::vector<const char*> rows{"longEdgeRow", "fitInsideRow", "percentRow"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.typed.toStdString());
        // Starts again from "Off" for every case, so the mode is chosen anew even when two cases
        // in a row use the same one.
        pickResize(c.steps);
        EXPECT_EQ(options().resizeMode(), c.mode);
        for (const char* row : rows)
            EXPECT_EQ(isShown(QString::fromUtf8(row)), std::string_view(row) == c.row) << row;

        retype(c.field, c.typed);
        // Numbers out of range are stored as typed and not clamped: 65536 stays 65536 and -40
        // stays -40. Clamping would hide the mistake that the message is there to explain.
        EXPECT_EQ(c.stored(options()), c.expected);
        EXPECT_EQ(options().validationError(), c.error);
        // The message stands under the resize fields, which it marks; the output section's box stays away.
        EXPECT_FALSE(isShown(QStringLiteral("validationBox")));
        // Fatal, because the text of the box is read further down. It also covers the good
        // numbers, for which the box must stay away.
        ASSERT_EQ(isShown(QStringLiteral("resizeErrorBox")), !c.error.isEmpty());
        EXPECT_EQ(control(c.field)->property("invalid").toBool(), !c.error.isEmpty());
        // What was typed stays when the focus moves on, an emptied field too.
        control("resizePickerBox")->forceActiveFocus();
        EXPECT_EQ(control(c.field)->property("text").toString(), c.typed);
        if (c.error.isEmpty())
            continue;
        EXPECT_EQ(control("resizeErrorBox")->property("text").toString(), c.error);
        // 50 is valid in every field: it lies within 1 to 100 for the percentage and within 1 to
        // 65,535 for the pixel sizes. One good number must clear both the message and the mark on
        // the field.
        retype(c.field, QStringLiteral("50"));
        EXPECT_FALSE(isShown(QStringLiteral("resizeErrorBox")));
        EXPECT_FALSE(control(c.field)->property("invalid").toBool());
    }
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Balanced) << "resizing is no preset parameter";

    // Zero steps leaves the picker at "Off", where none of the three rows may remain.
    pickResize(0);
    EXPECT_EQ(options().resizeMode(), Resize::Off);
    for (const char* row : rows)
        EXPECT_FALSE(isShown(QString::fromUtf8(row))) << row;
}

// Each switch outside the presets shows where it applies, writes its option from the keyboard, and
// keeps its value when a preset is picked.
TEST_F(SettingsSidebarTest, BatchSwitches_ShownWhereTheyApplyAndLeftAloneByPresets)
{
    using Model = CompressionOptionsModel;
    // `showIt` and `hideIt` bring about the state in which the switch applies or does not. A null
    // `hideIt` marks a switch that no option here takes away, and the loop then skips that half.
    struct Case {
        const char* name;
        std::function<void(Model&)> showIt;
        std::function<void(Model&)> hideIt;
        std::function<bool(const Model&)> stored;
        bool initially = false;
        // Disabled in its place rather than hidden, so that nothing below moves.
        bool staysInPlace = false;
    };
    // The first column doubles as the object name of the control and as part of the screenshot's
    // name. The trailing flags are given only where they differ from false.
    const std::vector<Case> cases{
        {"keepDatesSwitch", [](Model&) {}, nullptr, [](const Model& m) { return m.keepDates(); }},
        {"keepFolderTreeSwitch", [](Model& m) { m.setFolderMode(Model::FolderChoice::SpecificFolder); },
         [](Model& m) { m.setFolderMode(Model::FolderChoice::SameFolder); },
         [](const Model& m) { return m.keepFolderTree(); }},
        {"trashOriginalsSwitch", [](Model& m) { m.setOutputMode(Model::OutputModeChoice::OverwriteOriginal); },
         [](Model& m) { m.setOutputMode(Model::OutputModeChoice::CustomOutput); },
         [](const Model& m) { return m.trashOriginals(); }},
        {"losslessSwitch", [](Model&) {}, nullptr, [](const Model& m) { return m.losslessOptimisation(); }, true},
        {"keepGainMapSwitch", [](Model&) {}, nullptr, [](const Model& m) { return m.keepGainMap(); }, true},
        // The profile can only be dropped by stripping, so the choice works under that switch only.
        {"keepColorProfileSwitch", [](Model& m) { m.setPreset(Model::PresetChoice::Balanced); },
         [](Model& m) { m.setStripMetadata(false); }, [](const Model& m) { return m.keepColorProfile(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        if (c.hideIt) {
            c.hideIt(options());
            EXPECT_EQ(isShown(name), c.staysInPlace);
            // Covers both kinds of switch: a hidden one passes because it is not shown, and one
            // that stays in place passes only if it is disabled.
            EXPECT_FALSE(control(c.name)->isEnabled() && isShown(name));
        }
        // For the colour profile this also picks Balanced again, which turns stripping back on and
        // restores the preset expected below.
        c.showIt(options());
        ASSERT_TRUE(isShown(name));
        EXPECT_TRUE(control(c.name)->isEnabled());
        EXPECT_EQ(c.stored(options()), c.initially);
        EXPECT_EQ(control(c.name)->property("checked").toBool(), c.initially);
        focusAndPress(c.name, Qt::Key_Space);
        EXPECT_EQ(c.stored(options()), !c.initially);
        EXPECT_EQ(options().preset(), Model::PresetChoice::Balanced);

        // Picks the preset through the picker, the way a user would, after the switch has been
        // flipped. A preset that wrote this option would put the old value back.
        QMetaObject::invokeMethod(control("presetPickerBox"), "activated", Q_ARG(int, 2));
        EXPECT_EQ(options().preset(), Model::PresetChoice::MaxCompression);
        EXPECT_EQ(c.stored(options()), !c.initially) << "presets leave it as it is";
        EXPECT_EQ(control(c.name)->property("checked").toBool(), !c.initially);
        screenshots(QStringLiteral("sidebar-") + name);
        if (c.hideIt)
            c.hideIt(options());
        // Every case expects Balanced after its key press, so the preset picked above has to be
        // undone before the next one. The flipped option itself is left as it is, since no later
        // case reads it.
        options().setPreset(Model::PresetChoice::Balanced);
    }
}

// The speed picker follows the format picker, and each speed picked from the keyboard is stored.
TEST_F(SettingsSidebarTest, EncoderSpeedPicker_FollowsTheFormatAndWritesTheSpeed)
{
    using Model = CompressionOptionsModel;
    options().setOutputFormat(Model::FormatChoice::Jpeg);
    EXPECT_FALSE(isShown(QStringLiteral("encoderSpeedPicker")));
    options().setOutputFormat(Model::FormatChoice::Avif);
    // Where AVIF cannot be written the model keeps another format, so the test falls back to
    // keep-original, which shows the picker too and is available without that encoder.
    if (options().outputFormat() != Model::FormatChoice::Avif)
        options().setOutputFormat(Model::FormatChoice::KeepOriginal);
    ASSERT_TRUE(isShown(QStringLiteral("encoderSpeedPicker")));
    EXPECT_EQ(options().encoderSpeed(), Model::SpeedChoice::EncodeBalanced);

    // Up stops at the first choice, so each step down lands on the next speed.
    focusAndPress("encoderSpeedPickerBox", Qt::Key_Up, 3);
    // The speeds stand in the order of the picker's entries. Each pass checks first and presses
    // Down afterwards, so the first one tests the entry that the Up presses reached.
    for (const Model::SpeedChoice speed :
         {Model::SpeedChoice::EncodeFaster, Model::SpeedChoice::EncodeBalanced, Model::SpeedChoice::EncodeSmaller}) {
        EXPECT_EQ(options().encoderSpeed(), speed);
        pressKey(Qt::Key_Down);
    }
    EXPECT_EQ(options().preset(), Model::PresetChoice::Balanced) << "the speed is no preset parameter";
    screenshots(QStringLiteral("sidebar-encoder-speed"));
}

} // namespace
} // namespace ostrel
