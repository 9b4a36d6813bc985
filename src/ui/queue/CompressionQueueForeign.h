#pragma once

#include "queue/CompressionQueue.h"

#include <QtQml/qqml.h>

namespace ostrel {

// The queue library has no QtQml, so its types are declared to QML here. The application makes the
// one queue and hands it to the window.
struct CompressionQueueForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::CompressionQueue)
    QML_NAMED_ELEMENT(CompressionQueue)
    QML_UNCREATABLE("Made by the application")
};

} // namespace ostrel
