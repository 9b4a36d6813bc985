#pragma once

#include "update/UpdateManager.h"

#include <QtQml/qqml.h>

namespace ostrel {

// The update library has no QtQml; its manager is declared to QML here so that the views (and qmllint)
// know its properties. The application makes the one manager; QML only receives it.
struct UpdateManagerForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::UpdateManager)
    QML_NAMED_ELEMENT(UpdateManager)
    QML_UNCREATABLE("The application makes the one update manager.")
};

} // namespace ostrel
