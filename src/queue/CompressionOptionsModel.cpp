/*
 * Holds the options for the next run and turns edits from the views into checked, announced
 * changes. Option setters end in modify, which refuses them while locked, applies the edit to a
 * copy and hands it to publish only when it differs. Fields governed by a preset get there through
 * the editing rule of CompressionOptions, the others through a plain assignment. publish stores
 * the new options, refreshes the validation text and then signals what changed, with valueChanged
 * last. The sample file name takes a path of its own, since it affects the preview texts but is no
 * option.
 */
#include "CompressionOptionsModel.h"

#include "LocalizedText.h"
#include "PathText.h"
#include "QtText.h"
#include "model/ParameterRanges.h"

#include <algorithm>
#include <utility>

namespace ostrel {

namespace {

// Stands in whenever the given sample name is empty, so the preview has a name to work on even for
// an empty queue.
const QString defaultSampleFileName = QStringLiteral("photo.jpg");

// The result is UTF-8, whatever the locale.
std::string toStdString(const QString& text)
{
    return text.toStdString();
}

// An empty bound becomes an invalid QVariant, which QML sees as undefined. numberOrEmpty turns
// that back into an empty bound, so a value read from the property can be written back unchanged.
QVariant optionalNumber(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant();
}

// Empty text, null and undefined leave the bound empty; anything else must read as a whole number.
std::optional<int> numberOrEmpty(const QVariant& value)
{
    if (value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    // toInt takes the whole text or fails, also on overflow: " 800 " gives 800, while "12.5" and
    // "80 px" set ok to false and leave the bound empty just like blank text.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The model's case with the number of `choice`; none for a number outside the enumeration.
template <class Enum, class Choice>
std::optional<Enum> caseFor(Choice choice)
{
    // The cases are searched instead of casting the number, because a view can pass any integer
    // and a cast would let an unknown one through. The inner cast goes to the nested Value
    // enumeration first, whose number is then compared.
    for (Enum option : Enum::allCases())
        if (static_cast<int>(static_cast<typename Enum::Value>(option)) == static_cast<int>(choice))
            return option;
    return std::nullopt;
}

// The way back from caseFor. A plain cast is enough here because the view enumerations are
// declared from the same case lists as the model's, so the numbers agree; a view enumeration
// written by hand would break this.
template <class Choice, class Enum>
Choice choiceFor(Enum option)
{
    return static_cast<Choice>(static_cast<typename Enum::Value>(option));
}

} // namespace

CompressionOptionsModel::CompressionOptionsModel(std::vector<OutputFormatMode> availableFormats, QObject* parent)
    : QObject(parent),
      availableFormats_(std::move(availableFormats)),
      sampleFileName_(defaultSampleFileName),
      validationError_(translated(options_.validationError()))
{
    // Searches the member, as the parameter has been moved from by now. The flag is written
    // directly instead of through modify, since nobody can be connected to the signals yet.
    options_.machineWritesWebP = std::ranges::find(availableFormats_, OutputFormatMode(OutputFormatMode::webp)) != availableFormats_.end();
}

void CompressionOptionsModel::setValue(const CompressionOptions& options)
{
    modify([&](CompressionOptions& edited) {
        // The flag describes the machine and not a choice, so it is saved before the assignment
        // overwrites it and put back afterwards. Options that differ from the current ones in this
        // flag alone therefore cause no signal.
        const bool machineWritesWebP = edited.machineWritesWebP;
        edited = options;
        edited.machineWritesWebP = machineWritesWebP;
    });
}

void CompressionOptionsModel::setLocked(bool locked)
{
    // Setting the same state again is silent, so isLockedChanged stands for a real change.
    if (locked_ == locked)
        return;
    locked_ = locked;
    Q_EMIT isLockedChanged();
}

// Works while locked too, as it changes no option: the example name can follow the queue during a
// run.
void CompressionOptionsModel::setSampleFileName(const QString& fileName)
{
    const QString sample = fileName.isEmpty() ? defaultSampleFileName : fileName;
    if (sampleFileName_ == sample)
        return;
    // Has to be taken before the assignment, because computedTexts reads sampleFileName_; taken
    // later, both sides would be equal and the preview would go unannounced.
    const ComputedTexts before = computedTexts();
    sampleFileName_ = sample;
    Q_EMIT sampleFileNameChanged();
    announceComputedChanges(before);
}

template <class Change>
void CompressionOptionsModel::modify(Change change)
{
    // The single gate for the lock: the option setters all pass here, so they need no check of
    // their own. A new setter that writes options_ directly would bypass it.
    if (locked_)
        return;
    CompressionOptions edited = options_;
    change(edited);
    // An edit that ends at the same options emits nothing, not even valueChanged. This also stops
    // a binding that writes back what it has just been told.
    if (edited != options_)
        publish(std::move(edited));
}

template <class T>
void CompressionOptionsModel::editParameter(T CompressionOptions::*field, T value)
{
    // Writing back the value a control already shows is no edit and keeps the preset.
    if (options_.*field == value)
        return;
    // Moving the value inside the lambda is fine because modify calls the change at most once.
    modify([&](CompressionOptions& edited) { edited.editParameter(field, std::move(value)); });
}

// For fields outside the presets: the field is written as it is, with no switch to the custom
// preset. No comparison is needed first, as modify drops an edit that changes nothing.
template <class T>
void CompressionOptionsModel::assignField(T CompressionOptions::*field, T value)
{
    modify([&](CompressionOptions& edited) { edited.*field = std::move(value); });
}

template <class Enum, class Choice>
void CompressionOptionsModel::assignChoice(Enum CompressionOptions::*field, Choice choice)
{
    // A number without a case is dropped silently and the field keeps its value.
    if (auto value = caseFor<Enum>(choice))
        assignField(field, *value);
}

void CompressionOptionsModel::publish(CompressionOptions options)
{
    // The order matters: the old texts must be computed while options_ still holds the old
    // options.
    const ComputedTexts before = computedTexts();
    const CompressionOptions previous = std::exchange(options_, std::move(options));
    // Refreshed before the first signal, so a slot that reads validationError() while handling a
    // field's signal gets the text for the new options.
    validationError_ = translated(options_.validationError());
    announceFieldChanges(previous);
    announceComputedChanges(before);
    Q_EMIT valueChanged();
}

// The two names are computed anew on each call, but the validation text is the stored one, which
// spares a look at the disk. It is therefore only as fresh as the last assignment in publish.
CompressionOptionsModel::ComputedTexts CompressionOptionsModel::computedTexts() const
{
    return {outputPreviewName(), resolvedExtension(), validationError_};
}

// Compares old and new options field by field. A new property needs its line here; without it the
// value would change but bindings to it would not update.
void CompressionOptionsModel::announceFieldChanges(const CompressionOptions& previous)
{
    const auto announce = [&](auto field, void (CompressionOptionsModel::*signal)()) {
        if (!(previous.*field == options_.*field))
            Q_EMIT(this->*signal)();
    };
    // The preset is read through a function, so it does not fit the member pointers used below.
    // Its label and description are notified by the same signal.
    if (previous.preset() != options_.preset())
        Q_EMIT presetChanged();
    using O = CompressionOptions;
    using M = CompressionOptionsModel;
    // One edit can emit several signals: changing the colors under a named preset announces both
    // presetChanged and colorsChanged, while under the custom preset only colorsChanged follows.
    announce(&O::colors, &M::colorsChanged);
    announce(&O::speed, &M::speedChanged);
    announce(&O::useQualityRange, &M::useQualityRangeChanged);
    announce(&O::minQuality, &M::minQualityChanged);
    announce(&O::maxQuality, &M::maxQualityChanged);
    announce(&O::dithering, &M::ditheringChanged);
    announce(&O::lossyQuality, &M::lossyQualityChanged);
    announce(&O::progressiveJPEG, &M::progressiveJPEGChanged);
    announce(&O::optimizeColorForSharing, &M::optimizeColorForSharingChanged);
    announce(&O::stripMetadata, &M::stripMetadataChanged);
    announce(&O::skipIfLarger, &M::skipIfLargerChanged);
    announce(&O::outputFormat, &M::outputFormatChanged);
    announce(&O::outputMode, &M::outputModeChanged);
    announce(&O::folderMode, &M::folderModeChanged);
    announce(&O::customFolderPath, &M::customFolderPathChanged);
    announce(&O::filenameMode, &M::filenameModeChanged);
    announce(&O::fileSuffix, &M::fileSuffixChanged);
    announce(&O::filePrefix, &M::filePrefixChanged);
    announce(&O::overwriteDestination, &M::overwriteDestinationChanged);
    announce(&O::losslessOptimisation, &M::losslessOptimisationChanged);
    announce(&O::keepColorProfile, &M::keepColorProfileChanged);
    announce(&O::keepGainMap, &M::keepGainMapChanged);
    announce(&O::encoderSpeed, &M::encoderSpeedChanged);
    announce(&O::resizeMode, &M::resizeModeChanged);
    announce(&O::resizeLongEdge, &M::resizeLongEdgeChanged);
    announce(&O::resizeMaxWidth, &M::resizeMaxWidthChanged);
    announce(&O::resizeMaxHeight, &M::resizeMaxHeightChanged);
    announce(&O::resizePercent, &M::resizePercentChanged);
    announce(&O::keepDates, &M::keepDatesChanged);
    announce(&O::keepFolderTree, &M::keepFolderTreeChanged);
    announce(&O::trashOriginals, &M::trashOriginalsChanged);
}

void CompressionOptionsModel::announceComputedChanges(const ComputedTexts& previous)
{
    const ComputedTexts now = computedTexts();
    // The preview name and the extension share one signal, so a change of either refreshes both,
    // and a change of both emits it once.
    if (now.outputPreviewName != previous.outputPreviewName || now.resolvedExtension != previous.resolvedExtension)
        Q_EMIT outputNameChanged();
    if (now.validationError != previous.validationError)
        Q_EMIT validationErrorChanged();
}

CompressionOptionsModel::PresetChoice CompressionOptionsModel::preset() const
{
    return choiceFor<PresetChoice>(options_.preset());
}

void CompressionOptionsModel::setPreset(PresetChoice choice)
{
    // Goes to modify without first comparing presets, unlike editParameter, so that picking the
    // current preset again still applies its parameters. Signals follow only if that changed
    // something.
    if (auto preset = caseFor<CompressionPreset>(choice))
        modify([&](CompressionOptions& edited) { edited.setPreset(*preset); });
}

QString CompressionOptionsModel::presetLabel() const
{
    return labelOf(options_.preset());
}

QString CompressionOptionsModel::presetDescription() const
{
    return QCoreApplication::translate(CompressionPreset::labelContext, options_.preset().description());
}

void CompressionOptionsModel::setColors(int value)
{
    // Clamped before editParameter compares: with the value already at its upper limit, a larger
    // number becomes that limit again, counts as no edit and keeps the preset. The other ranged
    // parameters work the same way.
    editParameter(&CompressionOptions::colors, parameterRanges::colors.clamped(value));
}
void CompressionOptionsModel::setSpeed(int value)
{
    editParameter(&CompressionOptions::speed, parameterRanges::speed.clamped(value));
}
void CompressionOptionsModel::setUseQualityRange(bool value)
{
    editParameter(&CompressionOptions::useQualityRange, value);
}
void CompressionOptionsModel::setDithering(bool value)
{
    editParameter(&CompressionOptions::dithering, value);
}
void CompressionOptionsModel::setLossyQuality(int value)
{
    editParameter(&CompressionOptions::lossyQuality, parameterRanges::lossyQuality.clamped(value));
}
void CompressionOptionsModel::setProgressiveJPEG(bool value)
{
    editParameter(&CompressionOptions::progressiveJPEG, value);
}
void CompressionOptionsModel::setOptimizeColorForSharing(bool value)
{
    editParameter(&CompressionOptions::optimizeColorForSharing, value);
}
void CompressionOptionsModel::setStripMetadata(bool value)
{
    editParameter(&CompressionOptions::stripMetadata, value);
}
void CompressionOptionsModel::setSkipIfLarger(bool value)
{
    editParameter(&CompressionOptions::skipIfLarger, value);
}

void CompressionOptionsModel::setMinQuality(int value)
{
    value = parameterRanges::minQuality.clamped(value);
    // Uses the quality bound's own edit function instead of the generic one, so the check against
    // writing back the shown value, otherwise made in editParameter, is repeated here.
    // setMaxQuality mirrors this.
    if (options_.minQuality != value)
        modify([&](CompressionOptions& edited) { edited.editMinQuality(value); });
}

void CompressionOptionsModel::setMaxQuality(int value)
{
    value = parameterRanges::maxQuality.clamped(value);
    if (options_.maxQuality != value)
        modify([&](CompressionOptions& edited) { edited.editMaxQuality(value); });
}

CompressionOptionsModel::FormatChoice CompressionOptionsModel::outputFormat() const
{
    return choiceFor<FormatChoice>(options_.outputFormat);
}
CompressionOptionsModel::OutputModeChoice CompressionOptionsModel::outputMode() const
{
    return choiceFor<OutputModeChoice>(options_.outputMode);
}
CompressionOptionsModel::FolderChoice CompressionOptionsModel::folderMode() const
{
    return choiceFor<FolderChoice>(options_.folderMode);
}
QString CompressionOptionsModel::customFolderPath() const
{
    return losslessText(options_.customFolderPath);
}
CompressionOptionsModel::NamingChoice CompressionOptionsModel::filenameMode() const
{
    return choiceFor<NamingChoice>(options_.filenameMode);
}
QString CompressionOptionsModel::fileSuffix() const
{
    return toQString(options_.fileSuffix);
}
QString CompressionOptionsModel::filePrefix() const
{
    return toQString(options_.filePrefix);
}

void CompressionOptionsModel::setOutputFormat(FormatChoice choice)
{
    const auto format = caseFor<OutputFormatMode>(choice);
    // Two conditions must hold: the number is a known case, and this machine can write that
    // format. Otherwise the current format stays and no signal is sent.
    if (format && std::ranges::find(availableFormats_, *format) != availableFormats_.end())
        assignField(&CompressionOptions::outputFormat, *format);
}

void CompressionOptionsModel::setOutputMode(OutputModeChoice choice)
{
    assignChoice(&CompressionOptions::outputMode, choice);
}

void CompressionOptionsModel::setFolderMode(FolderChoice choice)
{
    assignChoice(&CompressionOptions::folderMode, choice);
}

void CompressionOptionsModel::setCustomFolderPath(const QString& path)
{
    // A folder's name keeps its bytes, also when they are not UTF-8.
    assignField(&CompressionOptions::customFolderPath, losslessBytes(path));
}

void CompressionOptionsModel::setFilenameMode(NamingChoice choice)
{
    assignChoice(&CompressionOptions::filenameMode, choice);
}

void CompressionOptionsModel::setFileSuffix(const QString& suffix)
{
    // Stored exactly as typed, without trimming; an empty text is kept as an empty suffix.
    assignField(&CompressionOptions::fileSuffix, toStdString(suffix));
}

void CompressionOptionsModel::setFilePrefix(const QString& prefix)
{
    assignField(&CompressionOptions::filePrefix, toStdString(prefix));
}

void CompressionOptionsModel::setOverwriteDestination(bool value)
{
    assignField(&CompressionOptions::overwriteDestination, value);
}

CompressionOptionsModel::ResizeChoice CompressionOptionsModel::resizeMode() const
{
    return choiceFor<ResizeChoice>(options_.resizeMode);
}

void CompressionOptionsModel::setLosslessOptimisation(bool value)
{
    assignField(&CompressionOptions::losslessOptimisation, value);
}

void CompressionOptionsModel::setKeepColorProfile(bool value)
{
    assignField(&CompressionOptions::keepColorProfile, value);
}

void CompressionOptionsModel::setKeepGainMap(bool value)
{
    assignField(&CompressionOptions::keepGainMap, value);
}

CompressionOptionsModel::SpeedChoice CompressionOptionsModel::encoderSpeed() const
{
    return choiceFor<SpeedChoice>(options_.encoderSpeed);
}

void CompressionOptionsModel::setEncoderSpeed(SpeedChoice choice)
{
    assignChoice(&CompressionOptions::encoderSpeed, choice);
}

QVariantList CompressionOptionsModel::encoderSpeedChoices()
{
    return choicesOf(EncoderSpeed::allCases());
}

void CompressionOptionsModel::setResizeMode(ResizeChoice choice)
{
    assignChoice(&CompressionOptions::resizeMode, choice);
}
void CompressionOptionsModel::setResizeLongEdge(int pixels)
{
    // Stored as given, without the clamping that the preset parameters get.
    assignField(&CompressionOptions::resizeLongEdge, pixels);
}
QVariant CompressionOptionsModel::resizeMaxWidth() const
{
    return optionalNumber(options_.resizeMaxWidth);
}
void CompressionOptionsModel::setResizeMaxWidth(const QVariant& pixels)
{
    // Clearing the input field clears the bound, and so does text that is not a whole number.
    assignField(&CompressionOptions::resizeMaxWidth, numberOrEmpty(pixels));
}
QVariant CompressionOptionsModel::resizeMaxHeight() const
{
    return optionalNumber(options_.resizeMaxHeight);
}
void CompressionOptionsModel::setResizeMaxHeight(const QVariant& pixels)
{
    assignField(&CompressionOptions::resizeMaxHeight, numberOrEmpty(pixels));
}
void CompressionOptionsModel::setResizePercent(int percent)
{
    assignField(&CompressionOptions::resizePercent, percent);
}
void CompressionOptionsModel::setKeepDates(bool value)
{
    assignField(&CompressionOptions::keepDates, value);
}
void CompressionOptionsModel::setKeepFolderTree(bool value)
{
    assignField(&CompressionOptions::keepFolderTree, value);
}
void CompressionOptionsModel::setTrashOriginals(bool value)
{
    assignField(&CompressionOptions::trashOriginals, value);
}

QVariantList CompressionOptionsModel::presetChoices()
{
    return choicesOf(CompressionPreset::allCases());
}
QVariantList CompressionOptionsModel::availableOutputFormats() const
{
    // The list is set once in the constructor, which is why the property can be declared CONSTANT.
    return choicesOf(availableFormats_);
}
QVariantList CompressionOptionsModel::outputModeChoices()
{
    return choicesOf(OutputMode::allCases());
}
QVariantList CompressionOptionsModel::folderModeChoices()
{
    return choicesOf(DestinationFolderMode::allCases());
}
QVariantList CompressionOptionsModel::filenameModeChoices()
{
    return choicesOf(FilenameMode::allCases());
}
QVariantList CompressionOptionsModel::resizeModeChoices()
{
    return choicesOf(ResizeMode::allCases());
}

QString CompressionOptionsModel::outputPreviewName() const
{
    // Computed on every call from the current options and sample name, so callers need no refresh;
    // computedTexts relies on this to compare before and after a change.
    return toQString(options_.outputPreviewName(toStdString(sampleFileName_)));
}

QString CompressionOptionsModel::resolvedExtension() const
{
    // The sample is a bare name while the function takes a path, so it is placed under the root:
    // "photo.jpg" becomes "/photo.jpg".
    return toQString(
        options_.resolvedExtension(std::filesystem::path("/") / toStdString(sampleFileName_), std::nullopt, false));
}

} // namespace ostrel
