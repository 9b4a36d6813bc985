#pragma once

#include "model/CompressionOptions.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace ostrel {

// The options of the next run as the views see them: one property per field of CompressionOptions,
// each with its own change signal, enumerations as the *Choice enumerations below (the views compare
// those, never display texts).
// Edits of preset-governed fields go through the editing rule (switch to the custom preset first), so
// no preset overwrites them. While a run is active the options are locked and every setter is
// refused. GUI thread only.
class CompressionOptionsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(PresetChoice preset READ preset WRITE setPreset NOTIFY presetChanged)
    Q_PROPERTY(QString presetLabel READ presetLabel NOTIFY presetChanged)
    Q_PROPERTY(QString presetDescription READ presetDescription NOTIFY presetChanged)
    Q_PROPERTY(int colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool useQualityRange READ useQualityRange WRITE setUseQualityRange NOTIFY useQualityRangeChanged)
    Q_PROPERTY(int minQuality READ minQuality WRITE setMinQuality NOTIFY minQualityChanged)
    Q_PROPERTY(int maxQuality READ maxQuality WRITE setMaxQuality NOTIFY maxQualityChanged)
    Q_PROPERTY(bool dithering READ dithering WRITE setDithering NOTIFY ditheringChanged)
    Q_PROPERTY(int lossyQuality READ lossyQuality WRITE setLossyQuality NOTIFY lossyQualityChanged)
    Q_PROPERTY(bool progressiveJPEG READ progressiveJPEG WRITE setProgressiveJPEG NOTIFY progressiveJPEGChanged)
    Q_PROPERTY(
        bool optimizeColorForSharing READ optimizeColorForSharing WRITE setOptimizeColorForSharing NOTIFY optimizeColorForSharingChanged)
    Q_PROPERTY(bool stripMetadata READ stripMetadata WRITE setStripMetadata NOTIFY stripMetadataChanged)
    Q_PROPERTY(bool skipIfLarger READ skipIfLarger WRITE setSkipIfLarger NOTIFY skipIfLargerChanged)
    Q_PROPERTY(FormatChoice outputFormat READ outputFormat WRITE setOutputFormat NOTIFY outputFormatChanged)
    Q_PROPERTY(OutputModeChoice outputMode READ outputMode WRITE setOutputMode NOTIFY outputModeChanged)
    Q_PROPERTY(FolderChoice folderMode READ folderMode WRITE setFolderMode NOTIFY folderModeChanged)
    Q_PROPERTY(QString customFolderPath READ customFolderPath WRITE setCustomFolderPath NOTIFY customFolderPathChanged)
    Q_PROPERTY(NamingChoice filenameMode READ filenameMode WRITE setFilenameMode NOTIFY filenameModeChanged)
    Q_PROPERTY(QString fileSuffix READ fileSuffix WRITE setFileSuffix NOTIFY fileSuffixChanged)
    Q_PROPERTY(QString filePrefix READ filePrefix WRITE setFilePrefix NOTIFY filePrefixChanged)
    Q_PROPERTY(bool overwriteDestination READ overwriteDestination WRITE setOverwriteDestination NOTIFY overwriteDestinationChanged)
    Q_PROPERTY(bool losslessOptimisation READ losslessOptimisation WRITE setLosslessOptimisation NOTIFY losslessOptimisationChanged)
    Q_PROPERTY(bool keepColorProfile READ keepColorProfile WRITE setKeepColorProfile NOTIFY keepColorProfileChanged)
    Q_PROPERTY(bool keepGainMap READ keepGainMap WRITE setKeepGainMap NOTIFY keepGainMapChanged)
    Q_PROPERTY(SpeedChoice encoderSpeed READ encoderSpeed WRITE setEncoderSpeed NOTIFY encoderSpeedChanged)
    Q_PROPERTY(ResizeChoice resizeMode READ resizeMode WRITE setResizeMode NOTIFY resizeModeChanged)
    Q_PROPERTY(int resizeLongEdge READ resizeLongEdge WRITE setResizeLongEdge NOTIFY resizeLongEdgeChanged)
    // undefined for an empty bound (that side is free), else a number.
    Q_PROPERTY(QVariant resizeMaxWidth READ resizeMaxWidth WRITE setResizeMaxWidth NOTIFY resizeMaxWidthChanged)
    Q_PROPERTY(QVariant resizeMaxHeight READ resizeMaxHeight WRITE setResizeMaxHeight NOTIFY resizeMaxHeightChanged)
    Q_PROPERTY(int resizePercent READ resizePercent WRITE setResizePercent NOTIFY resizePercentChanged)
    Q_PROPERTY(bool keepDates READ keepDates WRITE setKeepDates NOTIFY keepDatesChanged)
    Q_PROPERTY(bool keepFolderTree READ keepFolderTree WRITE setKeepFolderTree NOTIFY keepFolderTreeChanged)
    Q_PROPERTY(bool trashOriginals READ trashOriginals WRITE setTrashOriginals NOTIFY trashOriginalsChanged)

    // Picker choices in display order: maps with "value" (the enumeration) and "label" (its translated label).
    Q_PROPERTY(QVariantList presetChoices READ presetChoices CONSTANT)
    Q_PROPERTY(QVariantList availableOutputFormats READ availableOutputFormats CONSTANT)
    Q_PROPERTY(QVariantList outputModeChoices READ outputModeChoices CONSTANT)
    Q_PROPERTY(QVariantList encoderSpeedChoices READ encoderSpeedChoices CONSTANT)
    Q_PROPERTY(QVariantList folderModeChoices READ folderModeChoices CONSTANT)
    Q_PROPERTY(QVariantList filenameModeChoices READ filenameModeChoices CONSTANT)
    Q_PROPERTY(QVariantList resizeModeChoices READ resizeModeChoices CONSTANT)

    // The naming example: the file the example is shown for (the queue's first row, or "photo.jpg"),
    // its output name and extension under the current options.
    Q_PROPERTY(QString sampleFileName READ sampleFileName NOTIFY sampleFileNameChanged)
    Q_PROPERTY(QString outputPreviewName READ outputPreviewName NOTIFY outputNameChanged)
    Q_PROPERTY(QString resolvedExtension READ resolvedExtension NOTIFY outputNameChanged)
    // Empty when the options can run. Computed when the options change, as it looks at the disk.
    Q_PROPERTY(QString validationError READ validationError NOTIFY validationErrorChanged)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)

public:
    // The model's enumerations as the views compare them, declared from the model's own case lists;
    // QML reads their cases unscoped, so no two share a name.
    enum class PresetChoice { OSTREL_COMPRESSION_PRESET_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(PresetChoice)
    enum class FormatChoice { OSTREL_OUTPUT_FORMAT_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(FormatChoice)
    enum class SpeedChoice { OSTREL_ENCODER_SPEED_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(SpeedChoice)
    enum class OutputModeChoice { OSTREL_OUTPUT_MODE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(OutputModeChoice)
    enum class FolderChoice { OSTREL_FOLDER_MODE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(FolderChoice)
    enum class NamingChoice { OSTREL_FILENAME_MODE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(NamingChoice)
    enum class ResizeChoice { OSTREL_RESIZE_MODE_CASES(OSTREL_VIEW_CASE) };
    Q_ENUM(ResizeChoice)

    // `availableFormats`: the output formats this machine can write (see OutputFormatMode).
    explicit CompressionOptionsModel(std::vector<OutputFormatMode> availableFormats, QObject* parent = nullptr);

    const CompressionOptions& value() const { return options_; }
    // Replaces every choice at once (what this machine can write stays); refused while locked.
    void setValue(const CompressionOptions& options);

    bool isLocked() const { return locked_; }
    void setLocked(bool locked);

    const QString& sampleFileName() const { return sampleFileName_; }
    void setSampleFileName(const QString& fileName);

    PresetChoice preset() const;
    // Picking a preset, even the current one again, applies its parameter set.
    void setPreset(PresetChoice choice);
    QString presetLabel() const;
    QString presetDescription() const;
    int colors() const { return options_.colors; }
    void setColors(int value);
    int speed() const { return options_.speed; }
    void setSpeed(int value);
    bool useQualityRange() const { return options_.useQualityRange; }
    void setUseQualityRange(bool value);
    int minQuality() const { return options_.minQuality; }
    void setMinQuality(int value);
    int maxQuality() const { return options_.maxQuality; }
    void setMaxQuality(int value);
    bool dithering() const { return options_.dithering; }
    void setDithering(bool value);
    int lossyQuality() const { return options_.lossyQuality; }
    void setLossyQuality(int value);
    bool progressiveJPEG() const { return options_.progressiveJPEG; }
    void setProgressiveJPEG(bool value);
    bool optimizeColorForSharing() const { return options_.optimizeColorForSharing; }
    void setOptimizeColorForSharing(bool value);
    bool stripMetadata() const { return options_.stripMetadata; }
    void setStripMetadata(bool value);
    bool skipIfLarger() const { return options_.skipIfLarger; }
    void setSkipIfLarger(bool value);

    // Setters take known cases only; the format also only when this machine can write it.
    FormatChoice outputFormat() const;
    void setOutputFormat(FormatChoice choice);
    OutputModeChoice outputMode() const;
    void setOutputMode(OutputModeChoice choice);
    FolderChoice folderMode() const;
    void setFolderMode(FolderChoice choice);
    QString customFolderPath() const;
    void setCustomFolderPath(const QString& path);
    NamingChoice filenameMode() const;
    void setFilenameMode(NamingChoice choice);
    QString fileSuffix() const;
    void setFileSuffix(const QString& suffix);
    QString filePrefix() const;
    void setFilePrefix(const QString& prefix);
    bool overwriteDestination() const { return options_.overwriteDestination; }
    void setOverwriteDestination(bool value);
    bool losslessOptimisation() const { return options_.losslessOptimisation; }
    void setLosslessOptimisation(bool value);
    bool keepColorProfile() const { return options_.keepColorProfile; }
    void setKeepColorProfile(bool value);
    bool keepGainMap() const { return options_.keepGainMap; }
    void setKeepGainMap(bool value);
    SpeedChoice encoderSpeed() const;
    void setEncoderSpeed(SpeedChoice choice);
    ResizeChoice resizeMode() const;
    void setResizeMode(ResizeChoice choice);
    int resizeLongEdge() const { return options_.resizeLongEdge; }
    void setResizeLongEdge(int pixels);
    QVariant resizeMaxWidth() const;
    void setResizeMaxWidth(const QVariant& pixels);
    QVariant resizeMaxHeight() const;
    void setResizeMaxHeight(const QVariant& pixels);
    int resizePercent() const { return options_.resizePercent; }
    void setResizePercent(int percent);
    bool keepDates() const { return options_.keepDates; }
    void setKeepDates(bool value);
    bool keepFolderTree() const { return options_.keepFolderTree; }
    void setKeepFolderTree(bool value);
    bool trashOriginals() const { return options_.trashOriginals; }
    void setTrashOriginals(bool value);

    static QVariantList presetChoices();
    QVariantList availableOutputFormats() const;
    static QVariantList outputModeChoices();
    static QVariantList encoderSpeedChoices();
    static QVariantList folderModeChoices();
    static QVariantList filenameModeChoices();
    static QVariantList resizeModeChoices();

    QString outputPreviewName() const;
    QString resolvedExtension() const;
    const QString& validationError() const { return validationError_; }

Q_SIGNALS:
    // Each property announces its own change, and only when its value changed.
    void presetChanged();
    void colorsChanged();
    void speedChanged();
    void useQualityRangeChanged();
    void minQualityChanged();
    void maxQualityChanged();
    void ditheringChanged();
    void lossyQualityChanged();
    void progressiveJPEGChanged();
    void optimizeColorForSharingChanged();
    void stripMetadataChanged();
    void skipIfLargerChanged();
    void outputFormatChanged();
    void outputModeChanged();
    void folderModeChanged();
    void customFolderPathChanged();
    void filenameModeChanged();
    void fileSuffixChanged();
    void filePrefixChanged();
    void overwriteDestinationChanged();
    void losslessOptimisationChanged();
    void keepColorProfileChanged();
    void keepGainMapChanged();
    void encoderSpeedChanged();
    void resizeModeChanged();
    void resizeLongEdgeChanged();
    void resizeMaxWidthChanged();
    void resizeMaxHeightChanged();
    void resizePercentChanged();
    void keepDatesChanged();
    void keepFolderTreeChanged();
    void trashOriginalsChanged();
    void sampleFileNameChanged();
    void outputNameChanged();
    void validationErrorChanged();
    void isLockedChanged();
    // After every change of the options, for C++ listeners that follow the whole value.
    void valueChanged();

private:
    // Applies `change` to a copy and publishes it when it differs; nothing while locked.
    template <class Change>
    void modify(Change change);
    template <class T>
    void editParameter(T CompressionOptions::*field, T value);
    template <class T>
    void assignField(T CompressionOptions::*field, T value);
    template <class Enum, class Choice>
    void assignChoice(Enum CompressionOptions::*field, Choice choice);
    void publish(CompressionOptions options);
    // The texts computed from the options and the sample name, to tell what a change changed.
    struct ComputedTexts {
        QString outputPreviewName;
        QString resolvedExtension;
        QString validationError;
    };
    ComputedTexts computedTexts() const;
    void announceFieldChanges(const CompressionOptions& previous);
    void announceComputedChanges(const ComputedTexts& previous);

    CompressionOptions options_;
    std::vector<OutputFormatMode> availableFormats_;
    QString sampleFileName_;
    QString validationError_;
    bool locked_ = false;
};

} // namespace ostrel
