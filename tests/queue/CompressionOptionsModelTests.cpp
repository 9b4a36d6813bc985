/*
 * Exercises a compression options model built for a machine that writes JPEG and PNG but not HEIC,
 * through its setters, its whole-value replacement and, at the end, a queue that owns one. Most
 * tests are tables: a case holds an edit and the expected result as callables, and a loop brings
 * the model to a known state, applies the edit and reads back the stored options or the counted
 * signals. GoogleTest builds a new fixture for each test, so state carries over only between the
 * rows or steps inside one test. Row loops therefore reset the model, or build another, wherever
 * an earlier row could affect a later one.
 */
#include "QueueTestSupport.h"

#include "queue/CompressionOptionsModel.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>

namespace ostrel::test {
namespace {

// Stands in for what the machine can write. HEIC and WebP are absent on purpose: the choices test
// uses HEIC as its unlisted format and the WebP test appends WebP to a copy. Adding an entry also
// changes the expected size of availableOutputFormats().
const std::vector<OutputFormatMode> withoutHeif{OutputFormatMode::keepOriginal, OutputFormatMode::jpeg,
                                                OutputFormatMode::png};

class CompressionOptionsModelTest : public ::testing::Test {
protected:
    // Must stay declared before the spy, which takes the model's address while the fixture is
    // being constructed. Members are destroyed in reverse order, so the spy also goes first.
    CompressionOptionsModel model{withoutHeif};
    QSignalSpy changed{&model, &CompressionOptionsModel::valueChanged};
};

// Out-of-range numbers are pulled to the nearest limit rather than rejected: a quality of 5 is
// stored as 10 and 101 as 100, while 300 colors become 256.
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
        // Back to default options before each edit, so a limit reached by one row cannot make the
        // next one pass. It matters most for the two quality bounds, which also restrict each
        // other.
        model.setValue(CompressionOptions());
        c.edit(model);
        EXPECT_EQ(c.stored(model.value()), c.expected);
    }
}

// Editing a parameter that a preset governs must leave the preset and keep the new value,
// announced as a single change. A row's value has to differ from what Balanced sets, or the edit
// would change nothing and the count would stay at 0.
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
        // The previous row left the model on Custom with its own edit applied. Choosing Balanced
        // again restores the preset's parameters, so each row starts from the same values.
        model.setPreset(CompressionOptionsModel::PresetChoice::Balanced);
        // Drops the signals caused by choosing the preset, leaving only those of the edit to be
        // counted.
        changed.clear();

        c.edit(model);

        EXPECT_EQ(model.preset(), CompressionOptionsModel::PresetChoice::Custom);
        EXPECT_TRUE(c.stored(model.value()));
        // Switching to Custom and storing the value reach listeners as one valueChanged. Two
        // separate updates would give 2 here and expose a half-applied state in between.
        EXPECT_EQ(changed.count(), 1);
        c.edit(model);
        EXPECT_EQ(changed.count(), 1) << "writing the same value again is no edit";
    }
}

TEST_F(CompressionOptionsModelTest, SetPreset_AppliesItsParametersEvenWhenChosenAgain)
{
    model.setPreset(CompressionOptionsModel::PresetChoice::MaxCompression);
    EXPECT_EQ(model.colors(), 128);
    EXPECT_FALSE(model.useQualityRange());
    EXPECT_EQ(model.lossyQuality(), 58);
    // The description is put together from the parameters just checked: 58 for the lossy formats,
    // 128 colors for PNG, and the note in brackets because the quality range is off. The escape is
    // a bullet character.
    EXPECT_EQ(model.presetDescription(), QStringLiteral("JPEG/HEIC 58% \u2022 PNG 128 colors (no quality limit)"));

    model.setPreset(CompressionOptionsModel::PresetChoice::HighQuality);
    model.setLossyQuality(40); // now custom
    // The edit to 40 moved the model to Custom, so picking the same preset once more has to write
    // its parameters again and bring the quality back to 90.
    model.setPreset(CompressionOptionsModel::PresetChoice::HighQuality);
    EXPECT_EQ(model.lossyQuality(), 90);
    EXPECT_FALSE(model.stripMetadata());

}

TEST_F(CompressionOptionsModelTest, QualityRange_ABoundMovedPastTheOtherStopsAtIt)
{
    // Two rows push a bound too far and two move it freely. From 65 to 80, a minimum of 90 stops
    // at 80 and a maximum of 50 stops at 65, whereas a minimum of 70 or a maximum of 99 is stored
    // as given.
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
        // Loads both bounds in one step. Setting them one after the other could let the first be
        // stopped by the bound left over from the previous row.
        model.setValue(options);

        c.setMin ? model.setMinQuality(c.value) : model.setMaxQuality(c.value);

        EXPECT_EQ(model.minQuality(), c.minAfter);
        EXPECT_EQ(model.maxQuality(), c.maxAfter);
    }
}

// The pickers' lists and the enumerations agree: every listed value picks that choice, and a value
// that is not listed (an unknown number, a format this machine cannot write) changes nothing.
TEST_F(CompressionOptionsModelTest, Choices_EveryListedValueCanBePickedAndNothingElse)
{
    using Model = CompressionOptionsModel;
    struct Case {
        const char* name;
        QVariantList choices;
        std::function<void(int)> set;
        std::function<int()> get;
        // A number the setter must ignore. For most rows it matches no entry in the list; for the
        // format row it is a real enumerator, which shows that the list of writable formats
        // decides and not just the enumeration's range.
        int unlisted;
    };
    auto& m = model;
    const std::vector<Case> cases{
        {"preset", m.presetChoices(), [&](int v) { m.setPreset(Model::PresetChoice(v)); },
         [&] { return int(m.preset()); }, 9},
        // HEIC cannot be written on this "machine".
        {"format", m.availableOutputFormats(), [&](int v) { m.setOutputFormat(Model::FormatChoice(v)); },
         [&] { return int(m.outputFormat()); }, int(Model::FormatChoice::Heic)},
        {"mode", m.outputModeChoices(), [&](int v) { m.setOutputMode(Model::OutputModeChoice(v)); },
         [&] { return int(m.outputMode()); }, 7},
        {"folder", m.folderModeChoices(), [&](int v) { m.setFolderMode(Model::FolderChoice(v)); },
         [&] { return int(m.folderMode()); }, -1},
        {"naming", m.filenameModeChoices(), [&](int v) { m.setFilenameMode(Model::NamingChoice(v)); },
         [&] { return int(m.filenameMode()); }, 3},
        {"resize", m.resizeModeChoices(), [&](int v) { m.setResizeMode(Model::ResizeChoice(v)); },
         [&] { return int(m.resizeMode()); }, 4},
        {"encoder speed", m.encoderSpeedChoices(), [&](int v) { m.setEncoderSpeed(Model::SpeedChoice(v)); },
         [&] { return int(m.encoderSpeed()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a single entry, the value could already be the current one and a setter that does
        // nothing would pass. Two or more entries force at least one real change.
        ASSERT_GE(c.choices.size(), 2);
        for (const QVariant& choice : c.choices) {
            // Each entry is a map with the number under "value" and the text under "label". A
            // missing key would silently read as 0 through toInt().
            const int value = choice.toMap().value(QStringLiteral("value")).toInt();
            c.set(value);
            EXPECT_EQ(c.get(), value) << choice.toMap().value(QStringLiteral("label")).toString().toStdString();
        }
        // The loop ends on the last listed value, so the unlisted one must leave exactly that in
        // place instead of falling back to a default.
        const int last = c.get();
        c.set(c.unlisted);
        EXPECT_EQ(c.get(), last);
    }
    // Overwriting has to be the first entry, so reordering the list fails here even if every value
    // can still be picked.
    const QVariantMap overwrite = model.outputModeChoices().front().toMap();
    EXPECT_EQ(overwrite.value(QStringLiteral("value")).toInt(), int(Model::OutputModeChoice::OverwriteOriginal));
    EXPECT_EQ(overwrite.value(QStringLiteral("label")).toString(), QStringLiteral("Overwrite Original"));
    // Keeping the original format counts as a choice, so the three are that, JPEG and PNG.
    EXPECT_EQ(model.availableOutputFormats().size(), 3);
}

// The example name is the sample's base name with the suffix or prefix applied, followed by the
// resolved extension. The steps build on each other, so their order matters.
TEST_F(CompressionOptionsModelTest, NamingExample_FollowsTheSampleAndTheRules)
{
    EXPECT_EQ(model.sampleFileName(), QStringLiteral("photo.jpg"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("photo-min.jpg"));
    EXPECT_EQ(model.resolvedExtension(), QStringLiteral("jpg"));

    model.setSampleFileName(QStringLiteral("Scan.JPEG"));
    // Keeping the original format keeps the extension as spelled, so "JPEG" is neither lowercased
    // nor shortened to "jpg".
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("Scan-min.JPEG"));
    model.setFileSuffix(QStringLiteral("_small"));
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("Scan_small.JPEG"));
    model.setOutputFormat(CompressionOptionsModel::FormatChoice::Png);
    EXPECT_EQ(model.resolvedExtension(), QStringLiteral("png"));
    model.setFilenameMode(CompressionOptionsModel::NamingChoice::AddPrefix);
    model.setFilePrefix(QStringLiteral("web_"));
    // Only the active naming rule applies: "web_" goes in front of "Scan", and the "_small" set
    // earlier no longer shows. The extension now comes from the chosen PNG format.
    EXPECT_EQ(model.outputPreviewName(), QStringLiteral("web_Scan.png"));

    model.setSampleFileName(QString());
    EXPECT_EQ(model.sampleFileName(), QStringLiteral("photo.jpg")) << "an empty queue shows the default sample";
}

TEST_F(CompressionOptionsModelTest, ValidationError_ComputedWhenTheOptionsChange)
{
    // The directory exists until the test ends, which gives one path that is valid and, through a
    // child that is never created, one that is not.
    QTemporaryDir folder;
    EXPECT_EQ(model.validationError(), QString());

    model.setFolderMode(CompressionOptionsModel::FolderChoice::SpecificFolder);
    EXPECT_EQ(model.validationError(),
              QStringLiteral("Please choose a custom output folder or switch the destination to 'Same as Original'."));
    model.setCustomFolderPath(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(model.validationError(),
              QStringLiteral("The selected custom output folder does not exist or is not a folder."));
    model.setCustomFolderPath(folder.path());
    EXPECT_EQ(model.validationError(), QString());

    // The destination is still a specific folder when the path is cleared, the same combination
    // that produced the first error above. Only the overwrite mode makes it acceptable now.
    model.setOutputMode(CompressionOptionsModel::OutputModeChoice::OverwriteOriginal);
    model.setCustomFolderPath(QString());
    EXPECT_EQ(model.validationError(), QString()) << "overwriting needs no folder";
}

// Resizing, dates, folder tree and trashing are not governed by a preset, so editing them must
// leave Balanced selected, unlike the quality and color setters.
TEST_F(CompressionOptionsModelTest, BatchOptions_ArePublishedWithoutTouchingThePresetAndValidated)
{
    model.setResizeMode(CompressionOptionsModel::ResizeChoice::FitInside);
    // Bounds arrive as variants, the way a text field may deliver them: text with spaces around it
    // is read as the number 800, and an invalid variant means no bound.
    model.setResizeMaxWidth(QStringLiteral(" 800 "));
    model.setResizeMaxHeight(QVariant());
    model.setKeepDates(true);
    model.setKeepFolderTree(true);
    model.setTrashOriginals(true);

    EXPECT_EQ(model.preset(), CompressionOptionsModel::PresetChoice::Balanced);
    const CompressionOptions& options = model.value();
    EXPECT_EQ(options.resizeMode, ResizeMode::fitInside);
    EXPECT_EQ(options.resizeMaxWidth, 800);
    EXPECT_EQ(options.resizeMaxHeight, std::nullopt);
    EXPECT_EQ(model.resizeMaxWidth(), QVariant(800));
    EXPECT_FALSE(model.resizeMaxHeight().isValid()) << "an empty bound reads as undefined";
    EXPECT_TRUE(options.keepDates && options.keepFolderTree && options.trashOriginals);
    // Fitting inside a box is valid with just one bound, here a width of 800 and no height.
    EXPECT_EQ(model.validationError(), QString());

    // Resize numbers are not clamped like the quality settings. The 0 is accepted and then
    // reported by the validation message.
    model.setResizeMaxWidth(0);
    EXPECT_EQ(model.validationError(),
              QStringLiteral("Resize: the largest width must be a whole number of pixels from 1 to 65,535."));
    // The width of 0 has not been corrected, yet the message moves on to the scale: only the
    // fields of the current resize mode are validated.
    model.setResizeMode(CompressionOptionsModel::ResizeChoice::Percent);
    model.setResizePercent(150);
    EXPECT_EQ(model.validationError(), QStringLiteral("Resize: the scale must be a whole percentage from 1 to 100."));
}

// Whether WebP can be written is a fact about the machine, taken from the format list at
// construction. Replacing the options must not overwrite it.
TEST_F(CompressionOptionsModelTest, WebpKeptUnderKeepOriginal_OnlyWhereThisMachineWritesIt_WhateverOptionsAreSet)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "WebP writable" : "WebP not writable");
        std::vector<OutputFormatMode> formats = withoutHeif;
        if (writable)
            formats.push_back(OutputFormatMode::webp);
        CompressionOptionsModel options{formats};
        EXPECT_EQ(options.value().machineWritesWebP, writable);

        CompressionOptions replacement;
        // Deliberately the opposite of the truth, so a plain copy of the incoming options would be
        // caught. The quality of 50 proves that the rest of the replacement is applied.
        replacement.machineWritesWebP = !writable;
        replacement.lossyQuality = 50;
        options.setValue(replacement);
        EXPECT_EQ(options.value().lossyQuality, 50);
        EXPECT_EQ(options.value().machineWritesWebP, writable);
        // The flag decides what keeping the original means for a WebP source: it stays WebP where
        // that can be written and becomes JPEG otherwise.
        EXPECT_EQ(options.value().effectiveOutputFormat("/in/a.webp", false), writable ? ImageFormat::webp : ImageFormat::jpeg);
    }
}

// The change signals of every property, by signal name, and how often each fired.
class NotifySpies {
public:
    explicit NotifySpies(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starting at the property offset skips what is inherited from base classes, such as
        // QObject's objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notify = meta->property(i).notifySignal();
            // Properties without a change signal are skipped. Several properties may share one
            // signal, and the lookup keeps a single spy for it so an emission is not tracked
            // twice.
            if (notify.isValid() && !spies_.contains(notify.name()))
                spies_.emplace(notify.name(), std::make_unique<QSignalSpy>(object, notify));
        }
    }

    // Signals that never fired are left out, so comparing the result with an expected map catches
    // a missing signal, a repeated one and an unexpected one alike.
    std::map<std::string, int> fired() const
    {
        std::map<std::string, int> counts;
        for (const auto& [name, spy] : spies_)
            if (spy->count() > 0)
                counts.emplace(name.toStdString(), int(spy->count()));
        return counts;
    }

private:
    // QSignalSpy is a QObject and cannot be copied or moved, so the map holds pointers to it.
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies_;
};

// A change announces what changed, once: the edited property and what follows from it (the preset
// leaving a preset, the naming example, the validation message), and nothing else.
TEST_F(CompressionOptionsModelTest, AChange_EmitsOnlyTheChangedPropertiesSignals)
{
    using Model = CompressionOptionsModel;
    struct Case {
        const char* name;
        std::function<void(Model&)> prepare;
        std::function<void(Model&)> edit;
        std::map<std::string, int> expected;
    };
    // Starting from Custom removes the preset change from the result. The same edit to 128 colors
    // reports two signals from a preset but only colorsChanged from here.
    const auto custom = [](Model& m) { m.setPreset(Model::PresetChoice::Custom); };
    const auto nothing = [](Model&) {};
    // The expectations depend on a new model's defaults: 256 colors is already current and gives
    // no signal, and a prefix leaves the example name alone because naming starts out by suffix.
    // The high quality row lists only parameters that differ from Balanced, so colors and
    // dithering are absent.
    const std::vector<Case> cases{
        {"colors under custom", custom, [](auto& m) { m.setColors(128); }, {{"colorsChanged", 1}}},
        {"colors leaving a preset", nothing, [](auto& m) { m.setColors(128); },
         {{"colorsChanged", 1}, {"presetChanged", 1}}},
        {"the same colors again", nothing, [](auto& m) { m.setColors(256); }, {}},
        {"keep dates", nothing, [](auto& m) { m.setKeepDates(true); }, {{"keepDatesChanged", 1}}},
        {"resize mode", nothing, [](auto& m) { m.setResizeMode(Model::ResizeChoice::LongEdge); },
         {{"resizeModeChanged", 1}}},
        {"a long edge that cannot be used", [](auto& m) { m.setResizeMode(Model::ResizeChoice::LongEdge); },
         [](auto& m) { m.setResizeLongEdge(0); }, {{"resizeLongEdgeChanged", 1}, {"validationErrorChanged", 1}}},
        {"suffix", nothing, [](auto& m) { m.setFileSuffix(QStringLiteral("-small")); },
         {{"fileSuffixChanged", 1}, {"outputNameChanged", 1}}},
        {"prefix while naming by suffix", nothing, [](auto& m) { m.setFilePrefix(QStringLiteral("p_")); },
         {{"filePrefixChanged", 1}}},
        {"output format", nothing, [](auto& m) { m.setOutputFormat(Model::FormatChoice::Png); },
         {{"outputFormatChanged", 1}, {"outputNameChanged", 1}}},
        {"a format this machine cannot write", nothing, [](auto& m) { m.setOutputFormat(Model::FormatChoice::Heic); },
         {}},
        {"high quality preset", nothing, [](auto& m) { m.setPreset(Model::PresetChoice::HighQuality); },
         {{"presetChanged", 1},
          {"speedChanged", 1},
          {"minQualityChanged", 1},
          {"maxQualityChanged", 1},
          {"lossyQualityChanged", 1},
          {"stripMetadataChanged", 1}}},
        {"sample file", nothing, [](auto& m) { m.setSampleFileName(QStringLiteral("scan.tiff")); },
         {{"sampleFileNameChanged", 1}, {"outputNameChanged", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own model rather than the fixture's, so no row inherits edits from an
        // earlier one.
        Model fresh{withoutHeif};
        c.prepare(fresh);
        // Created after the preparation step, whose signals would otherwise be counted along with
        // those of the edit.
        const NotifySpies spies(&fresh);
        c.edit(fresh);
        EXPECT_EQ(spies.fired(), c.expected);
    }
}

// The queue feeds its first row's file name to its options model, so the naming example follows
// the real files and returns to the default sample once the queue is emptied.
TEST_F(CompressionOptionsModelTest, Queue_SampleIsItsFirstRow)
{
    // Declared before the queue so that the files are removed only after the queue has been
    // destroyed.
    QTemporaryDir scratch;
    const fs::path root(scratch.path().toStdString());
    CompressionQueue queue;
    queue.addURLs(std::vector<fs::path>{writeFile(root / "first.png"), writeFile(root / "second.jpg")});
    // Rows may appear after addURLs() has returned, so the test waits for both. It stops here on a
    // timeout, since the checks below mean nothing without a first row.
    ASSERT_TRUE(waitUntil([&] { return queue.itemCount() == 2; }));

    EXPECT_EQ(queue.options()->sampleFileName(), QStringLiteral("first.png"));
    EXPECT_EQ(queue.options()->outputPreviewName(), QStringLiteral("first-min.png"));

    queue.clearAll();
    EXPECT_EQ(queue.options()->sampleFileName(), QStringLiteral("photo.jpg"));
}

} // namespace
} // namespace ostrel::test
