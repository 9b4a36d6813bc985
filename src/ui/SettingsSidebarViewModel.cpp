/*
 * Turns the current options into the flags and texts a settings view binds to. Nothing derived is
 * cached: the getters read options_ afresh, and the model's valueChanged is relayed as changed(),
 * which tells the views to read again. The getters also answer while options_ is null. Only
 * chooseOutputFolder() writes to the options.
 */
#include "SettingsSidebarViewModel.h"

#include "engine/ImageCodec.h"
#include "model/ParameterRanges.h"
#include "queue/CompressionOptionsModel.h"
#include "queue/LocalizedText.h"
#include "queue/PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ostrel {

namespace {

const QString arrow = QStringLiteral(" \u2192");

// The dot > 0 test leaves names without a dot (-1) and names that merely begin with one (0) as
// they are. "photo.jpg" has its dot at 5 and becomes "photo", the zero-width space, ".jpg";
// "a.tar.gz" can break only before ".gz".
QString breakableBeforeExtension(QString name)
{
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
        name.insert(dot, QChar(0x200B));
    return name;
}

} // namespace

// Out of line: QPointer needs the whole options type, which the header only declares.
CompressionOptionsModel* SettingsSidebarViewModel::options() const
{
    return options_;
}

void SettingsSidebarViewModel::setOptions(CompressionOptionsModel* options)
{
    if (options_ == options)
        return;
    // Without this, a replaced model that lives on would still trigger changed(). A model already
    // destroyed has left the QPointer null, and its connections went with it.
    if (options_)
        disconnect(options_, nullptr, this, nullptr);
    options_ = options;
    if (options_)
        connect(options_, &CompressionOptionsModel::valueChanged, this, &SettingsSidebarViewModel::changed);
    Q_EMIT optionsChanged();
    // Everything derived may differ under another model, although no valueChanged was emitted.
    Q_EMIT changed();
}

QString SettingsSidebarViewModel::speedText() const
{
    const int speed = options_ ? options_->speed() : 0;
    if (speed == parameterRanges::speed.minimum)
        return tr("%1 (Best)").arg(speed);
    if (speed == parameterRanges::speed.maximum)
        return tr("%1 (Fastest)").arg(speed);
    return QString::number(speed);
}

bool SettingsSidebarViewModel::isOverwriteMode() const
{
    return options_ && options_->value().outputMode == OutputMode::overwrite;
}

QString SettingsSidebarViewModel::overwriteNotice() const
{
    // Keeping the format keeps each extension, so originals are replaced; with a target format,
    // that happens only where the extension already matches.
    if (options_ && options_->value().outputFormat == OutputFormatMode::keepOriginal)
        return tr("Original image files will be directly replaced. Make sure you have backups if needed.");
    return tr("Files keeping the same extension will be replaced; converted formats save with the new extension.");
}

bool SettingsSidebarViewModel::isCustomFolder() const
{
    return options_ && options_->value().folderMode == DestinationFolderMode::customFolder;
}

bool SettingsSidebarViewModel::isFolderChosen() const
{
    return options_ && !options_->value().customFolderPath.empty();
}

QString SettingsSidebarViewModel::folderName() const
{
    if (!isFolderChosen())
        return tr("No folder chosen");
    // Cleaning drops a trailing slash, after which fileName() would be empty: "/home/me/Pictures/"
    // gives "Pictures". The root has no file name even when cleaned, so it is shown as "/".
    const QString path = QDir::cleanPath(options_->customFolderPath());
    return path == QLatin1String("/") ? path : QFileInfo(path).fileName();
}

QString SettingsSidebarViewModel::folderHelpText() const
{
    return isFolderChosen() ? options_->customFolderPath() : tr("Choose a destination folder");
}

bool SettingsSidebarViewModel::isSuffixNaming() const
{
    return options_ && options_->value().filenameMode == FilenameMode::suffix;
}

bool SettingsSidebarViewModel::isPrefixNaming() const
{
    return options_ && options_->value().filenameMode == FilenameMode::prefix;
}

QString SettingsSidebarViewModel::suffixExtensionText() const
{
    return options_ ? QLatin1Char('.') + options_->resolvedExtension() : QString();
}

QString SettingsSidebarViewModel::exampleText() const
{
    // The arrow brings the space before it and the one after is added here; exampleLines() puts a
    // line break in that place.
    return options_ ? options_->sampleFileName() + arrow + QLatin1Char(' ') + options_->outputPreviewName() : QString();
}

QString SettingsSidebarViewModel::exampleLines() const
{
    if (!options_)
        return {};
    return breakableBeforeExtension(options_->sampleFileName()) + arrow + QLatin1Char('\n')
           + breakableBeforeExtension(options_->outputPreviewName());
}

bool SettingsSidebarViewModel::showsEncoderSpeed() const
{
    if (!options_)
        return false;
    const OutputFormatMode format = options_->value().outputFormat;
    // keepOriginal returns here, before targetImageFormat() is dereferenced below.
    if (format == OutputFormatMode::keepOriginal || format.targetImageFormat() == ImageFormat::png)
        return true; // the speed also sets the PNG lossless pass's effort
    // Only whether the encoder has an effort at all matters, so any speed would do for asking;
    // balanced is just the probe.
    return codec::encoderEffort(*format.targetImageFormat(), EncoderSpeed::balanced).has_value();
}

QString SettingsSidebarViewModel::resizeError() const
{
    return options_ ? translated(options_->value().resizeValidationError()) : QString();
}

QString SettingsSidebarViewModel::outputError() const
{
    // A resize error takes precedence: while there is one this stays empty, so the sidebar shows
    // one problem at a time.
    return options_ && resizeError().isEmpty() ? options_->validationError() : QString();
}

void SettingsSidebarViewModel::chooseOutputFolder(const QUrl& folder)
{
    const std::filesystem::path path = localPath(folder);
    // Storing an empty path would make isFolderChosen() false and lose the earlier choice.
    if (options_ && !path.empty())
        options_->setCustomFolderPath(pathText(path));
}

} // namespace ostrel
