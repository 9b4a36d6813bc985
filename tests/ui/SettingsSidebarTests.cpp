#include "QuickTestSupport.h"
#include "WindowFixture.h"

#include "queue/CompressionOptionsModel.h"
#include "ui/SettingsSidebarViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::clickItem;
using test::findItemWithText;
using test::waitUntil;

class SettingsSidebarViewModelTest : public test::QueueFixture {
protected:
    void SetUp() override
    {
        QueueFixture::SetUp();
        sidebar.setOptions(queue->options());
    }
    CompressionOptionsModel& options() { return *queue->options(); }

    SettingsSidebarViewModel sidebar;
};

TEST_F(SettingsSidebarViewModelTest, SpeedText_WordsOnlyAtTheEnds)
{
    const std::vector<std::pair<int, const char*>> cases{{1, "1 (Best)"}, {2, "2"}, {4, "4"}, {9, "9"}, {10, "10 (Fastest)"}};
    for (const auto& [speed, text] : cases) {
        options().setSpeed(speed);
        EXPECT_EQ(sidebar.speedText(), QString::fromUtf8(text)) << speed;
    }
}

TEST_F(SettingsSidebarViewModelTest, OutputRows_FollowModeFormatFolderAndNaming)
{
    EXPECT_FALSE(sidebar.isOverwriteMode());
    EXPECT_FALSE(sidebar.isCustomFolder());
    EXPECT_TRUE(sidebar.isSuffixNaming());
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → photo-min.jpg"));
    EXPECT_EQ(sidebar.suffixExtensionText(), QStringLiteral(".jpg"));

    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
    EXPECT_TRUE(sidebar.isOverwriteMode());
    EXPECT_EQ(sidebar.overwriteNotice(),
              QStringLiteral("Original image files will be directly replaced. Make sure you have backups if needed."));
    options().setOutputFormat(CompressionOptionsModel::FormatChoice::Png);
    EXPECT_EQ(sidebar.overwriteNotice(),
              QStringLiteral("Files keeping the same extension will be replaced; converted formats save with the new extension."));
    options().setOutputMode(CompressionOptionsModel::OutputModeChoice::CustomOutput);
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → photo-min.png"));

    options().setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    EXPECT_TRUE(sidebar.isCustomFolder());
    EXPECT_FALSE(sidebar.isFolderChosen());
    EXPECT_EQ(sidebar.folderName(), QStringLiteral("No folder chosen"));
    EXPECT_EQ(sidebar.folderHelpText(), QStringLiteral("Choose a destination folder"));
    EXPECT_EQ(options().validationError(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));

    sidebar.chooseOutputFolder(QUrl::fromLocalFile(files.path()));
    EXPECT_EQ(sidebar.folderName(), QFileInfo(files.path()).fileName());
    EXPECT_EQ(sidebar.folderHelpText(), files.path());
    EXPECT_TRUE(options().validationError().isEmpty());
    // A cancelled chooser answers nothing; a non-file URL changes nothing either.
    sidebar.chooseOutputFolder(QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(sidebar.folderHelpText(), files.path());

    options().setFilenameMode(CompressionOptionsModel::NamingChoice::AddPrefix);
    EXPECT_TRUE(sidebar.isPrefixNaming());
    EXPECT_FALSE(sidebar.isSuffixNaming());
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("photo.jpg → opt_photo.png"));

    queueImages({"Holiday.JPG"});
    EXPECT_EQ(sidebar.exampleText(), QStringLiteral("Holiday.JPG → opt_Holiday.png"));
}

// The sidebar in the window: the controls write the queue's options with the editing rules.
class SettingsSidebarTest : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Tall enough that the whole sidebar is on screen for the pointer.
        window->setHeight(1300);
        ASSERT_TRUE(waitUntil([&] { return window->contentItem()->height() > 1200; }));
    }
    CompressionOptionsModel& options() { return *queue->options(); }
    QQuickItem* control(const char* objectName) const
    {
        QQuickItem* found = item(QString::fromUtf8(objectName));
        EXPECT_NE(found, nullptr) << objectName;
        return found;
    }
    void focusAndPress(const char* objectName, Qt::Key key, int times = 1)
    {
        control(objectName)->forceActiveFocus();
        for (int press = 0; press < times; ++press)
            pressKey(key);
    }
};

TEST_F(SettingsSidebarTest, EngineControls_SwitchThePresetToCustomAndKeepTheValue)
{
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Balanced);
    focusAndPress("qualitySlider", Qt::Key_Right);
    EXPECT_EQ(options().lossyQuality(), 79);
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::Custom);
    EXPECT_EQ(textOf(QStringLiteral("presetChipName")), QStringLiteral("Custom Settings"));

    QQuickItem* quick = control("qualityQuickButtons");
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
    ASSERT_NE(presetCombo, nullptr);
    QMetaObject::invokeMethod(presetCombo, "activated", Q_ARG(int, 2));
    EXPECT_EQ(options().preset(), CompressionOptionsModel::PresetChoice::MaxCompression);
    EXPECT_EQ(options().lossyQuality(), 58);
    EXPECT_EQ(options().colors(), 128);
    EXPECT_FALSE(options().useQualityRange());
    EXPECT_FALSE(isShown(QStringLiteral("qualityRangeSliders")));
    screenshots(QStringLiteral("sidebar-max-compression"));
}

TEST_F(SettingsSidebarTest, QualityRange_SlidersCannotCrossAndShowWhatWasStored)
{
    ASSERT_TRUE(isShown(QStringLiteral("qualityRangeSliders")));
    // From 65–80: the minimum pushed up to 90 stays at 80, and shows 80.
    focusAndPress("minQualitySlider", Qt::Key_Right, 25);
    EXPECT_EQ(options().minQuality(), 80);
    EXPECT_EQ(control("minQualitySlider")->property("value").toInt(), 80);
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
    EXPECT_EQ(options().minQuality(), 65);
}

TEST_F(SettingsSidebarTest, OutputSection_ConditionalRowsAndValidation)
{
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
    EXPECT_FALSE(isShown(QStringLiteral("suffixField")));
    EXPECT_TRUE(control("overwriteNotice")->property("text").toString().startsWith(QStringLiteral("Original image files")));
    screenshots(QStringLiteral("sidebar-overwrite"));

    clickItem(window, findItemWithText(control("outputModePicker"), QStringLiteral("Custom Output")));
    options().setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    EXPECT_TRUE(isShown(QStringLiteral("folderRow")));
    EXPECT_EQ(textOf(QStringLiteral("folderName")), QStringLiteral("No folder chosen"));
    ASSERT_TRUE(isShown(QStringLiteral("validationBox")));
    EXPECT_EQ(control("validationBox")->property("text").toString(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));

    control("suffixField")->forceActiveFocus();
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Minus);
    pressKey(Qt::Key_S);
    EXPECT_EQ(options().fileSuffix(), QStringLiteral("-min-s"));
    EXPECT_EQ(textOf(QStringLiteral("namingExample")), QStringLiteral("photo.jpg → photo-min-s.jpg"));
    screenshots(QStringLiteral("sidebar-custom-folder"));

    // The chooser opens; cancelling it changes nothing.
    QObject* chooser = window->findChild<QObject*>(QStringLiteral("outputFolderDialog"));
    ASSERT_NE(chooser, nullptr);
    clickItem(window, control("browseButton"));
    ASSERT_TRUE(waitUntil([&] { return chooser->property("visible").toBool(); }));
    EXPECT_EQ(chooser->property("acceptLabel").toString(), QStringLiteral("Select Folder"));
    QMetaObject::invokeMethod(chooser, "reject");
    EXPECT_TRUE(options().customFolderPath().isEmpty());
}

} // namespace
} // namespace ostrel
