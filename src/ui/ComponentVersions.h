#pragma once

#include "queue/WorkerThreads.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <stop_token>
#include <string>

namespace ostrel {

// What this build really runs on, for the texts that name the image libraries and the system: the
// engine's libvips and pngquant, and the system and architecture of the build.
class ComponentVersions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString libvips READ libvips CONSTANT)
    Q_PROPERTY(QString pngquant READ pngquant NOTIFY pngquantChanged)
    Q_PROPERTY(QString platform READ platform CONSTANT)

public:
    // Gives the version of pngquant; called on a worker thread, with a token stopped when the
    // versions go away.
    using PngquantAsker = std::function<std::string(std::stop_token)>;

    // Asks the shared pngquant engine.
    explicit ComponentVersions(QObject* parent = nullptr);
    explicit ComponentVersions(PngquantAsker askPngquant, QObject* parent = nullptr);

    // e.g. "8.14.1"
    static QString libvips();
    // The version the engine's pngquant printed; "" until it has answered, and when none runs.
    QString pngquant() const { return pngquant_; }
    // e.g. "Linux x86-64"
    static QString platform();

Q_SIGNALS:
    void pngquantChanged();

private:
    void setPngquant(const QString& version);

    QString pngquant_;
    // Last member: its thread ends before the rest goes away.
    WorkerThreads asking_;
};

} // namespace ostrel
