#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The desktop's font families for the three designs the views use.
class DesktopFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString systemFamily READ systemFamily CONSTANT)
    // A rounded face when one is installed, otherwise the system family.
    Q_PROPERTY(QString roundedFamily READ roundedFamily CONSTANT)
    Q_PROPERTY(QString monospacedFamily READ monospacedFamily CONSTANT)

public:
    using QObject::QObject;

    static QString systemFamily();
    static QString roundedFamily();
    static QString monospacedFamily();
};

} // namespace ostrel
