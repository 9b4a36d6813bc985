#pragma once

#include "model/CompressionOptions.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace ostrel {

// The options of the next run as the views see them: one property per field of CompressionOptions,
// enumerations as the *Choice enumerations below (the views compare those, never display texts).
// Edits of preset-governed fields go through the editing rule (switch to the custom preset first), so
// no preset overwrites them. While a run is active the options are locked and every setter is
// refused. GUI thread only.
class CompressionOptionsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(PresetChoice preset READ preset WRITE setPreset NOTIFY valueChanged)
    Q_PROPERTY(QString presetLabel READ presetLabel NOTIFY valueChanged)
    Q_PROPERTY(QString presetDescription READ presetDescription NOTIFY valueChanged)
    Q_PROPERTY(int colors READ colors WRITE setColors NOTIFY valueChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY valueChanged)
    Q_PROPERTY(bool useQualityRange READ useQualityRange WRITE setUseQualityRange NOTIFY valueChanged)
    Q_PROPERTY(int minQuality READ minQuality WRITE setMinQuality NOTIFY valueChanged)
    Q_PROPERTY(int maxQuality READ maxQuality WRITE setMaxQuality NOTIFY valueChanged)
    Q_PROPERTY(bool dithering READ dithering WRITE setDithering NOTIFY valueChanged)
    Q_PROPERTY(int lossyQuality READ lossyQuality WRITE setLossyQuality NOTIFY valueChanged)
    Q_PROPERTY(bool progressiveJPEG READ progressiveJPEG WRITE setProgressiveJPEG NOTIFY valueChanged)
    Q_PROPERTY(
        bool optimizeColorForSharing READ optimizeColorForSharing WRITE setOptimizeColorForSharing NOTIFY valueChanged)
    Q_PROPERTY(bool stripMetadata READ stripMetadata WRITE setStripMetadata NOTIFY valueChanged)
    Q_PROPERTY(bool skipIfLarger READ skipIfLarger WRITE setSkipIfLarger NOTIFY valueChanged)
    Q_PROPERTY(FormatChoice outputFormat READ outputFormat WRITE setOutputFormat NOTIFY valueChanged)
    Q_PROPERTY(OutputModeChoice outputMode READ outputMode WRITE setOutputMode NOTIFY valueChanged)
    Q_PROPERTY(FolderChoice folderMode READ folderMode WRITE setFolderMode NOTIFY valueChanged)
    Q_PROPERTY(QString customFolderPath READ customFolderPath WRITE setCustomFolderPath NOTIFY valueChanged)
    Q_PROPERTY(NamingChoice filenameMode READ filenameMode WRITE setFilenameMode NOTIFY valueChanged)
    Q_PROPERTY(QString fileSuffix READ fileSuffix WRITE setFileSuffix NOTIFY valueChanged)
    Q_PROPERTY(QString filePrefix READ filePrefix WRITE setFilePrefix NOTIFY valueChanged)
    Q_PROPERTY(bool overwriteDestination READ overwriteDestination WRITE setOverwriteDestination NOTIFY valueChanged)
    Q_PROPERTY(bool losslessOptimisation READ losslessOptimisation WRITE setLosslessOptimisation NOTIFY valueChanged)
    Q_PROPERTY(bool keepColorProfile READ keepColorProfile WRITE setKeepColorProfile NOTIFY valueChanged)
    Q_PROPERTY(bool keepGainMap READ keepGainMap WRITE setKeepGainMap NOTIFY valueChanged)
    Q_PROPERTY(SpeedChoice encoderSpeed READ encoderSpeed WRITE setEncoderSpeed NOTIFY valueChanged)
    Q_PROPERTY(ResizeChoice resizeMode READ resizeMode WRITE setResizeMode NOTIFY valueChanged)
    Q_PROPERTY(int resizeLongEdge READ resizeLongEdge WRITE setResizeLongEdge NOTIFY valueChanged)
    // undefined for an empty bound (that side is free), else a number.
    Q_PROPERTY(QVariant resizeMaxWidth READ resizeMaxWidth WRITE setResizeMaxWidth NOTIFY valueChanged)
    Q_PROPERTY(QVariant resizeMaxHeight READ resizeMaxHeight WRITE setResizeMaxHeight NOTIFY valueChanged)
    Q_PROPERTY(int resizePercent READ resizePercent WRITE setResizePercent NOTIFY valueChanged)
    Q_PROPERTY(bool keepDates READ keepDates WRITE setKeepDates NOTIFY valueChanged)
    Q_PROPERTY(bool keepFolderTree READ keepFolderTree WRITE setKeepFolderTree NOTIFY valueChanged)
    Q_PROPERTY(bool trashOriginals READ trashOriginals WRITE setTrashOriginals NOTIFY valueChanged)

    // Picker choices in display order: maps with "value" (the enumeration) and "label" (its display text).
    Q_PROPERTY(QVariantList presetChoices READ presetChoices CONSTANT)
    Q_PROPERTY(QVariantList availableOutputFormats READ availableOutputFormats CONSTANT)
    Q_PROPERTY(QVariantList outputModeChoices READ outputModeChoices CONSTANT)
    Q_PROPERTY(QVariantList encoderSpeedChoices READ encoderSpeedChoices CONSTANT)
    Q_PROPERTY(QVariantList folderModeChoices READ folderModeChoices CONSTANT)
    Q_PROPERTY(QVariantList filenameModeChoices READ filenameModeChoices CONSTANT)
    Q_PROPERTY(QVariantList resizeModeChoices READ resizeModeChoices CONSTANT)

    // The naming example: the file the example is shown for (the queue's first row, or "photo.jpg"),
    // its output name and extension under the current options.
    Q_PROPERTY(QString sampleFileName READ sampleFileName NOTIFY valueChanged)
    Q_PROPERTY(QString outputPreviewName READ outputPreviewName NOTIFY valueChanged)
    Q_PROPERTY(QString resolvedExtension READ resolvedExtension NOTIFY valueChanged)
    // Empty when the options can run. Computed when the options change, as it looks at the disk.
    Q_PROPERTY(QString validationError READ validationError NOTIFY valueChanged)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)

public:
    // The model's enumerations case for case, with the same numbers; QML reads their cases unscoped,
    // so no two share a name.
    enum class PresetChoice {
        Balanced = CompressionPreset::balanced,
        HighQuality = CompressionPreset::highQuality,
        MaxCompression = CompressionPreset::maxCompression,
        Custom = CompressionPreset::custom,
    };
    Q_ENUM(PresetChoice)
    enum class FormatChoice {
        KeepOriginal = OutputFormatMode::keepOriginal,
        Jpeg = OutputFormatMode::jpeg,
        Png = OutputFormatMode::png,
        Heic = OutputFormatMode::heic,
        Avif = OutputFormatMode::avif,
        Webp = OutputFormatMode::webp,
        Jxl = OutputFormatMode::jxl,
    };
    Q_ENUM(FormatChoice)
    enum class SpeedChoice {
        EncodeFaster = EncoderSpeed::faster,
        EncodeBalanced = EncoderSpeed::balanced,
        EncodeSmaller = EncoderSpeed::smaller,
    };
    Q_ENUM(SpeedChoice)
    enum class OutputModeChoice {
        OverwriteOriginal = OutputMode::overwrite,
        CustomOutput = OutputMode::custom,
    };
    Q_ENUM(OutputModeChoice)
    enum class FolderChoice {
        SameFolder = DestinationFolderMode::sameFolder,
        SpecificFolder = DestinationFolderMode::customFolder,
    };
    Q_ENUM(FolderChoice)
    enum class NamingChoice {
        OriginalName = FilenameMode::original,
        AddSuffix = FilenameMode::suffix,
        AddPrefix = FilenameMode::prefix,
    };
    Q_ENUM(NamingChoice)
    enum class ResizeChoice {
        Off = ResizeMode::off,
        LongEdge = ResizeMode::longEdge,
        FitInside = ResizeMode::fitInside,
        Percent = ResizeMode::percent,
    };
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
    void valueChanged();
    void isLockedChanged();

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

    CompressionOptions options_;
    std::vector<OutputFormatMode> availableFormats_;
    QString sampleFileName_;
    QString validationError_;
    bool locked_ = false;
};

} // namespace ostrel
