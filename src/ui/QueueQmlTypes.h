#pragma once

#include "queue/CompressionQueue.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace ostrel {

// The queue library has no QtQml, so its types are declared to QML here. The views reach the one
// queue of the process as the singleton CompressionQueue.
struct CompressionQueueForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::CompressionQueue)
    QML_NAMED_ELEMENT(CompressionQueue)
    QML_SINGLETON

public:
    // The queue the application made; must be set before QML first uses the singleton.
    static void setInstance(CompressionQueue* queue);
    static CompressionQueue* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

struct CompressionItemListModelForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::CompressionItemListModel)
    QML_ANONYMOUS
};

} // namespace ostrel
