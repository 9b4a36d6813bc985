#pragma once

#include <QString>
#include <QUrl>

namespace ostrel {

// A published release newer than the running one.
struct UpdateInfo {
    QString version;    // digits and dots, as found in the publisher's document
    QUrl downloadURL;   // absolute link to the release package

    friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;
};

} // namespace ostrel
