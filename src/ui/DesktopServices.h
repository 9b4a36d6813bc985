#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class FileChooser;

// What the views ask of the desktop. The application hands out the desktop's realisation
// (SystemDesktopServices); tests hand out one that records the requests.
class DesktopServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface; the application provides the realisation")
    Q_MOC_INCLUDE("ui/FileChooser.h")
    // The publisher's web site, a build setting.
    Q_PROPERTY(QUrl websiteUrl READ websiteUrl CONSTANT)
    Q_PROPERTY(ostrel::FileChooser* fileChooser READ fileChooser CONSTANT)

public:
    using QObject::QObject;

    static QUrl websiteUrl();
    virtual FileChooser* fileChooser() = 0;

    // Shows the files selected in the file manager, all in one request; when that cannot be done,
    // problemRaised() says so.
    Q_INVOKABLE virtual void revealInFileManager(const QStringList& paths) = 0;
    Q_INVOKABLE virtual void openUrl(const QUrl& url) = 0;
    Q_INVOKABLE virtual void copyToClipboard(const QString& text) = 0;
    Q_INVOKABLE virtual void playCompletionSound() = 0;

Q_SIGNALS:
    // Something asked of the desktop did not happen; the message is for the user.
    void problemRaised(const QString& message);
};

} // namespace ostrel
