#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The updater's command the menus offer. The updater sits in a layer below the views, so the views
// know it through this interface; the application hands out the realisation (UpdateManagerCommands).
class UpdateCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface; the application provides the realisation")

public:
    using QObject::QObject;

    // A check the user asked for: its outcome is always shown, also "no update".
    Q_INVOKABLE virtual void checkForUpdates() = 0;
};

} // namespace ostrel
