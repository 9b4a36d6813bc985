#include "WindowModel.h"

#include "queue/CompressionQueue.h"

namespace ostrel {

WindowModel::WindowModel(CompressionQueue& queue, QObject* parent) : QObject(parent)
{
    connect(&queue, &CompressionQueue::alertRaised, this, &WindowModel::raiseAlert);
}

template <class T>
void WindowModel::assignProperty(T& field, const T& value, void (WindowModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

void WindowModel::setShowSidebar(bool show)
{
    assignProperty(showSidebar_, show, &WindowModel::showSidebarChanged);
}

void WindowModel::setIsDropTargeted(bool targeted)
{
    assignProperty(isDropTargeted_, targeted, &WindowModel::isDropTargetedChanged);
}

void WindowModel::setAlertMessage(const QString& message)
{
    assignProperty(alertMessage_, message, &WindowModel::alertMessageChanged);
}

void WindowModel::setShowAlert(bool show)
{
    assignProperty(showAlert_, show, &WindowModel::showAlertChanged);
}

void WindowModel::raiseAlert(const QString& message)
{
    setAlertMessage(message);
    setShowAlert(true);
}

} // namespace ostrel
