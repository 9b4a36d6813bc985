#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// Shortcuts as help texts show them: in the platform's own notation ("Ctrl+O" here, "⌘O" on a Mac).
class ShortcutText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `portable` in Qt's portable form, e.g. "Ctrl+Shift+O".
    Q_INVOKABLE static QString native(const QString& portable);
};

} // namespace ostrel
