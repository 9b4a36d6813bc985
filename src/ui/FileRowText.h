#pragma once

#include "queue/CompressionItemListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// The texts a file-table row derives from its item: the status badge's label (with the short form
// of why a file was skipped) and the marker of a converted output.
class FileRowText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Ready", "Compressing...", "Done", the skip label or "Failed", for a row's status and skip kind.
    Q_INVOKABLE static QString statusBadgeText(ostrel::CompressionItemListModel::Status status,
                                               ostrel::CompressionItemListModel::SkipKind skipKind);
    // Why a file was skipped, as a short label: "Skipped • Optimal", "Skipped • Quality limit",
    // "Skipped • Exists" or "Skipped".
    static QString skipLabel(CompressionItemListModel::SkipKind skipKind);
    // The lines of the labels of finished rows (Done, skipped, Failed), or of the others, when each
    // label breaks after its bullets ("Skipped •", "Quality limit", "Done" …), one per line of the
    // text and each once: the status column keeps room for the widest.
    Q_INVOKABLE static QString statusLines(bool finished);
    // The output's extension upper-cased ("JPG") when it differs from the source's, ignoring case;
    // empty otherwise and while there is no output.
    Q_INVOKABLE static QString convertedMarker(const QString& sourcePath, const QString& destinationPath);
};

} // namespace ostrel
