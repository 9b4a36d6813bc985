#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class CompressionOptionsModel;

// What the settings sidebar derives from the options: which conditional rows show, the speed value
// text, the overwrite notice, the chosen folder's row and the naming example. The edits themselves
// (with the switch to the custom preset and the quality-range coupling) are the options model's.
class SettingsSidebarViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("queue/CompressionOptionsModel.h")
    Q_PROPERTY(ostrel::CompressionOptionsModel* options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY changed)
    Q_PROPERTY(bool isOverwriteMode READ isOverwriteMode NOTIFY changed)
    Q_PROPERTY(QString overwriteNotice READ overwriteNotice NOTIFY changed)
    Q_PROPERTY(bool isCustomFolder READ isCustomFolder NOTIFY changed)
    Q_PROPERTY(bool isFolderChosen READ isFolderChosen NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
    Q_PROPERTY(QString folderHelpText READ folderHelpText NOTIFY changed)
    Q_PROPERTY(bool isSuffixNaming READ isSuffixNaming NOTIFY changed)
    Q_PROPERTY(bool isPrefixNaming READ isPrefixNaming NOTIFY changed)
    Q_PROPERTY(QString suffixExtensionText READ suffixExtensionText NOTIFY changed)
    Q_PROPERTY(QString exampleText READ exampleText NOTIFY changed)
    Q_PROPERTY(QString exampleLines READ exampleLines NOTIFY changed)
    Q_PROPERTY(bool showsEncoderSpeed READ showsEncoderSpeed NOTIFY changed)
    Q_PROPERTY(QString resizeError READ resizeError NOTIFY changed)
    Q_PROPERTY(QString outputError READ outputError NOTIFY changed)

public:
    using QObject::QObject;

    CompressionOptionsModel* options() const;
    void setOptions(CompressionOptionsModel* options);

    // The slowest speed as "1 (Best)", the fastest as "10 (Fastest)", otherwise the bare number.
    QString speedText() const;
    bool isOverwriteMode() const;
    QString overwriteNotice() const;
    bool isCustomFolder() const;
    bool isFolderChosen() const;
    // The chosen folder's last path component, or "No folder chosen".
    QString folderName() const;
    // The full path, or "Choose a destination folder".
    QString folderHelpText() const;
    bool isSuffixNaming() const;
    bool isPrefixNaming() const;
    // "." and the extension the sample file would get.
    QString suffixExtensionText() const;
    // "photo.jpg → photo-min.jpg" for the sample file.
    QString exampleText() const;
    // The example for a line too narrow for it: broken after the arrow, and each name free to break
    // before its extension (at a zero-width space), so that no line ends inside an extension.
    QString exampleLines() const;
    // Whether the encoder speed changes anything for the chosen output: a format with an encoder
    // effort, or keep-original, which re-encodes such sources in their own format.
    bool showsEncoderSpeed() const;
    // Why the options cannot run, split by where the sidebar says it: beside the resize fields, or
    // at the end of the output section; "" when that part is fine.
    QString resizeError() const;
    QString outputError() const;

    // The folder chooser's answer: a local folder URL; anything else changes nothing.
    Q_INVOKABLE void chooseOutputFolder(const QUrl& folder);

Q_SIGNALS:
    void optionsChanged();
    void changed();

private:
    QPointer<CompressionOptionsModel> options_;
};

} // namespace ostrel
