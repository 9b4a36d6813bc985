#pragma once

#include "queue/CompressionItemListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The texts a file-table row derives from its item: the status badge's label (with the short form
// of a skip reason) and the marker of a converted output.
class FileRowText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Ready", "Compressing...", "Done", the skip label or "Failed", for a row's status and its skip
    // reason or error message.
    Q_INVOKABLE static QString statusBadgeText(ostrel::CompressionItemListModel::Status status, const QString& statusText);
    // A skip reason as a short label: "Skipped • Optimal", "Skipped • Quality limit",
    // "Skipped • Exists" or "Skipped".
    Q_INVOKABLE static QString skipLabel(const QString& reason);
    // The output's extension upper-cased ("JPG") when it differs from the source's, ignoring case;
    // empty otherwise and while there is no output.
    Q_INVOKABLE static QString convertedMarker(const QString& sourcePath, const QString& destinationPath);
};

} // namespace ostrel
