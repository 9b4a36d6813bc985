/*
 * Hands QML the queue the application registered, instead of letting the engine construct one.
 */
#include "QueueQmlTypes.h"

#include <QJSEngine>
#include <QPointer>

namespace ostrel {

namespace {
QPointer<CompressionQueue> theQueue;
}

void CompressionQueueForeign::setInstance(CompressionQueue* queue)
{
    theQueue = queue;
}

CompressionQueue* CompressionQueueForeign::create(QQmlEngine*, QJSEngine*)
{
    Q_ASSERT(theQueue);
    // Otherwise the engine could delete the application's queue.
    QJSEngine::setObjectOwnership(theQueue, QJSEngine::CppOwnership);
    return theQueue;
}

} // namespace ostrel
