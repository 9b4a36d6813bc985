#include "QueueTestSupport.h"

#include "queue/CompressionOptionsModel.h"

#include <QSignalSpy>

#include <functional>

namespace ostrel::test {
namespace {

const std::vector<OutputFormatMode> withoutHeif{OutputFormatMode::keepOriginal, OutputFormatMode::jpeg,
                                                OutputFormatMode::png};

class CompressionOptionsModelTest : public ::testing::Test {
protected:
    CompressionOptionsModel model{withoutHeif};
    QSignalSpy changed{&model, &CompressionOptionsModel::valueChanged};
};

TEST_F(CompressionOptionsModelTest, NumericSetters_ClampToTheParameterRanges)
{
    struct Case {
        const char* name;
        std::function<void(CompressionOptionsModel&)> edit;
        std::function<int(const CompressionOptions&)> stored;
        int expected;
    };
    const std::vector<Case> cases{
        {"lossyQuality below", [](auto& m) { m.setLossyQuality(5); }, [](const auto& o) { return o.lossyQuality; }, 10},
        {"lossyQuality above", [](auto& m) { m.setLossyQuality(101); }, [](const auto& o) { return o.lossyQuality; }, 100},
        {"colors below", [](auto& m) { m.setColors(1); }, [](const auto& o) { return o.colors; }, 2},
        {"colors above", [](auto& m) { m.setColors(300); }, [](const auto& o) { return o.colors; }, 256},
        {"speed below", [](auto& m) { m.setSpeed(0); }, [](const auto& o) { return o.speed; }, 1},
        {"speed above", [](auto& m) { m.setSpeed(12); }, [](const auto& o) { return o.speed; }, 10},
        {"minQuality below", [](auto& m) { m.setMinQuality(-5); }, [](const auto& o) { return o.minQuality; }, 0},
        {"maxQuality above", [](auto& m) { m.setMaxQuality(120); }, [](const auto& o) { return o.maxQuality; }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setValue(CompressionOptions());
        c.edit(model);
        EXPECT_EQ(c.stored(model.value()), c.expected);
    }
}

TEST_F(CompressionOptionsModelTest, PresetGovernedSetters_SwitchToCustomThenStoreTheValue)
{
    struct Case {
        const char* name;
        std::function<void(CompressionOptionsModel&)> edit;
        std::function<bool(const CompressionOptions&)> stored;
    };
    const std::vector<Case> cases{
        {"colors", [](auto& m) { m.setColors(64); }, [](const auto& o) { return o.colors == 64; }},
        {"speed", [](auto& m) { m.setSpeed(10); }, [](const auto& o) { return o.speed == 10; }},
        {"useQualityRange", [](auto& m) { m.setUseQualityRange(false); },
         [](const auto& o) { return !o.useQualityRange; }},
        {"dithering", [](auto& m) { m.setDithering(false); }, [](const auto& o) { return !o.dithering; }},
        {"lossyQuality", [](auto& m) { m.setLossyQuality(55); }, [](const auto& o) { return o.lossyQuality == 55; }},
        {"progressiveJPEG", [](auto& m) { m.setProgressiveJPEG(false); },
         [](const auto& o) { return !o.progressiveJPEG; }},
        {"optimizeColorForSharing", [](auto& m) { m.setOptimizeColorForSharing(false); },
         [](const auto& o) { return !o.optimizeColorForSharing; }},
        {"stripMetadata", [](auto& m) { m.setStripMetadata(false); }, [](const auto& o) { return !o.stripMetadata; }},
        {"skipIfLarger", [](auto& m) { m.setSkipIfLarger(false); }, [](const auto& o) { return !o.skipIfLarger; }},
        {"minQuality", [](auto& m) { m.setMinQuality(70); }, [](const auto& o) { return o.minQuality == 70; }},
        {"maxQuality", [](auto& m) { m.setMaxQuality(95); }, [](const auto& o) { return o.maxQuality == 95; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setPreset(QStringLiteral("Balanced (Recommended)"));
        changed.clear();

        c.edit(model);

        EXPECT_EQ(model.preset(), QStringLiteral("Custom Settings"));
        EXPECT_TRUE(c.stored(model.value()));
        EXPECT_EQ(changed.count(), 1);
        c.edit(model);
        EXPECT_EQ(changed.count(), 1) << "writing the same value again is no edit";
    }
}

TEST_F(CompressionOptionsModelTest, SetPreset_AppliesItsParametersEvenWhenChosenAgain)
{
    model.setPreset(QStringLiteral("Max Compression"));
    EXPECT_EQ(model.colors(), 128);
    EXPECT_FALSE(model.useQualityRange());
    EXPECT_EQ(model.lossyQuality(), 58);
    EXPECT_EQ(model.presetDescription(), QStringLiteral("JPEG/HEIC 58% \u2022 PNG 128 colors (no quality limit)"));

    model.setPreset(QStringLiteral("High Quality"));
    model.setLossyQuality(40); // now custom
    model.setPreset(QStringLiteral("High Quality"));
    EXPECT_EQ(model.lossyQuality(), 90);
    EXPECT_FALSE(model.stripMetadata());

    model.setPreset(QStringLiteral("Ultra")); // names no preset
    EXPECT_EQ(model.preset(), QStringLiteral("High Quality"));
}

TEST_F(CompressionOptionsModelTest, QualityRange_ABoundMovedPastTheOtherStopsAtIt)
{
    struct Case {
        int minBefore, maxBefore;
        bool setMin;
        int value;
        int minAfter, maxAfter;
    };
    // A bound moved past the other one stops at it; the other one stays.
    for (const Case& c : {Case{65, 80, true, 90, 80, 80}, Case{65, 80, false, 50, 65, 65},
                          Case{65, 80, true, 70, 70, 80}, Case{65, 80, false, 99, 65, 99}}) {
        SCOPED_TRACE(::testing::Message() << (c.setMin ? "min " : "max ") << c.value);
        CompressionOptions options;
        options.minQuality = c.minBefore;
        options.maxQuality = c.maxBefore;
        model.setValue(options);

        c.setMin ? model.setMinQuality(c.value) : model.setMaxQuality(c.value);

        EXPECT_EQ(model.minQuality(), c.minAfter);
        EXPECT_EQ(model.maxQuality(), c.maxAfter);
    }
}

TEST_F(CompressionOptionsModelTest, RawValueSetters_TakeKnownChoicesOnly)
{
    struct Case {
        std::function<void(const QString&)> set;
        std::function<QString()> get;
        QString valid;
        QString invalid;
    };
    auto& m = model;
    const std::vector<Case> cases{
        {[&](const QString& v) { m.setOutputFormat(v); }, [&] { return m.outputFormat(); },
         QStringLiteral("PNG (.png)"), QStringLiteral("HEIC (.heic)")}, // HEIC cannot be written on this "machine"
        {[&](const QString& v) { m.setOutputMode(v); }, [&] { return m.outputMode(); },
         QStringLiteral("Overwrite Original"), QStringLiteral("Overwrite")},
        {[&](const QString& v) { m.setFolderMode(v); }, [&] { return m.folderMode(); },
         QStringLiteral("Specific folder..."), QStringLiteral("")},
        {[&](const QString& v) { m.setFilenameMode(v); }, [&] { return m.filenameMode(); },
         QStringLiteral("Add prefix"), QStringLiteral("add prefix")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valid.toStdString());
        c.set(c.valid);
        EXPECT_EQ(c.get(), c.valid);
        c.set(c.invalid);
        EXPECT_EQ(c.get(), c.valid);
    }
    EXPECT_EQ(model.preset(), QStringLiteral("Balanced (Recommended)")) << "output fields are not preset-governed";
    EXPECT_EQ(
        model.availableOutputFormats(),
        (QStringList{QStringLiteral("Keep Original"), QStringLiteral("JPEG (.jpg)"), QStringLiteral("PNG (.png)")}));
}

TEST_F(CompressionOptionsModelTest, NamingExample_FollowsTheSampleAndTheRules)
{
    EXPECT_EQ(model.sampleFileName(), QStringLiteral("photo.jpg"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("photo-min.jpg"));
    EXPECT_EQ(model.resolvedExtension(), QStringLiteral("jpg"));

    model.setSampleFileName(QStringLiteral("Scan.JPEG"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("Scan-min.JPEG"));
    model.setFileSuffix(QStringLiteral("_small"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("Scan_small.JPEG"));
    model.setOutputFormat(QStringLiteral("PNG (.png)"));
    EXPECT_EQ(model.resolvedExtension(), QStringLiteral("png"));
    model.setFilenameMode(QStringLiteral("Add prefix"));
    model.setFilePrefix(QStringLiteral("web_"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("web_Scan.png"));

    model.setSampleFileName(QString());
    EXPECT_EQ(model.sampleFileName(), QStringLiteral("photo.jpg")) << "an empty queue shows the default sample";
}

TEST_F(CompressionOptionsModelTest, ValidationError_ComputedWhenTheOptionsChange)
{
    QTemporaryDir folder;
    EXPECT_EQ(model.validationError(), QString());

    model.setFolderMode(QStringLiteral("Specific folder..."));
    EXPECT_EQ(model.validationError(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));
    model.setCustomFolderPath(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(model.validationError(),
              QStringLiteral("The selected custom output folder does not exist or is not a folder."));
    model.setCustomFolderPath(folder.path());
    EXPECT_EQ(model.validationError(), QString());

    model.setOutputMode(QStringLiteral("Overwrite Original"));
    model.setCustomFolderPath(QString());
    EXPECT_EQ(model.validationError(), QString()) << "overwriting needs no folder";
}

TEST_F(CompressionOptionsModelTest, BatchOptions_ArePublishedWithoutTouchingThePresetAndValidated)
{
    model.setResizeMode(CompressionOptionsModel::ResizeChoice::FitInside);
    model.setResizeMaxWidth(QStringLiteral(" 800 "));
    model.setResizeMaxHeight(QVariant());
    model.setKeepDates(true);
    model.setKeepFolderTree(true);
    model.setTrashOriginals(true);

    EXPECT_EQ(model.preset(), QStringLiteral("Balanced (Recommended)"));
    const CompressionOptions& options = model.value();
    EXPECT_EQ(options.resizeMode, ResizeMode::fitInside);
    EXPECT_EQ(options.resizeMaxWidth, 800);
    EXPECT_EQ(options.resizeMaxHeight, std::nullopt);
    EXPECT_EQ(model.resizeMaxWidth(), QVariant(800));
    EXPECT_FALSE(model.resizeMaxHeight().isValid()) << "an empty bound reads as undefined";
    EXPECT_TRUE(options.keepDates && options.keepFolderTree && options.trashOriginals);
    EXPECT_EQ(model.resizeModeChoices(), (QStringList{"Off", "Long edge", "Fit inside", "Percent"}));
    EXPECT_EQ(model.validationError(), QString());

    model.setResizeMaxWidth(0);
    EXPECT_EQ(model.validationError(),
              QStringLiteral("Resize: the largest width must be a whole number of pixels from 1 to 65,535."));
    model.setResizeMode(CompressionOptionsModel::ResizeChoice::Percent);
    model.setResizePercent(150);
    EXPECT_EQ(model.validationError(), QStringLiteral("Resize: the scale must be a whole percentage from 1 to 100."));
}

TEST_F(CompressionOptionsModelTest, Queue_SampleIsItsFirstRow)
{
    QTemporaryDir scratch;
    const fs::path root(scratch.path().toStdString());
    CompressionQueue queue;
    queue.addURLs(std::vector<fs::path>{writeFile(root / "first.png"), writeFile(root / "second.jpg")});
    ASSERT_TRUE(waitUntil([&] { return queue.itemCount() == 2; }));

    EXPECT_EQ(queue.options()->sampleFileName(), QStringLiteral("first.png"));
    EXPECT_EQ(queue.options()->outputPreviewName(), QStringLiteral("first-min.png"));

    queue.clearAll();
    EXPECT_EQ(queue.options()->sampleFileName(), QStringLiteral("photo.jpg"));
}

} // namespace
} // namespace ostrel::test
