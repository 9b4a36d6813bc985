#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// What this build really runs on, for the texts that name the image libraries and the system:
// the linked libvips, the pngquant the engine would run, and the system and architecture of the build.
class ComponentVersions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString libvips READ libvips CONSTANT)
    Q_PROPERTY(QString pngquant READ pngquant CONSTANT)
    Q_PROPERTY(QString platform READ platform CONSTANT)

public:
    using QObject::QObject;

    // e.g. "8.14.1"
    static QString libvips();
    // The version printed by the engine's pngquant, asked once per process; "" when none is found.
    static QString pngquant();
    // e.g. "Linux x86-64"
    static QString platform();

    // The first word that `executable --version` prints, or "" when it cannot be run.
    static QString pngquantVersion(const QString& executable);
};

} // namespace ostrel
