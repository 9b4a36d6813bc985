#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// What the views ask of the desktop. The application hands out the desktop's realisation
// (SystemDesktopServices); tests hand out one that records the requests.
class DesktopServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface; the application provides the realisation")
    // The publisher's web site, a build setting.
    Q_PROPERTY(QUrl websiteUrl READ websiteUrl CONSTANT)

public:
    using QObject::QObject;

    static QUrl websiteUrl();

    // Shows the files selected in the file manager, all in one request.
    Q_INVOKABLE virtual void revealInFileManager(const QStringList& paths) = 0;
    Q_INVOKABLE virtual void openUrl(const QUrl& url) = 0;
    Q_INVOKABLE virtual void copyToClipboard(const QString& text) = 0;
    Q_INVOKABLE virtual void playCompletionSound() = 0;
};

} // namespace ostrel
