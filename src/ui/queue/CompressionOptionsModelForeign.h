#pragma once

#include "queue/CompressionOptionsModel.h"

#include <QtQml/qqml.h>

namespace ostrel {

// The options of the queue, declared to QML for the views that bind to queue.options.
struct CompressionOptionsModelForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::CompressionOptionsModel)
    QML_NAMED_ELEMENT(CompressionOptionsModel)
    QML_UNCREATABLE("Owned by the queue")
};

} // namespace ostrel
