#pragma once

#include "queue/CompressionItemListModel.h"

#include <QtQml/qqml.h>

namespace ostrel {

// The queue's rows, declared to QML so that views can take them as a typed property.
struct CompressionItemListModelForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::CompressionItemListModel)
    QML_NAMED_ELEMENT(CompressionItemListModel)
    QML_UNCREATABLE("Owned by the queue")
};

} // namespace ostrel
