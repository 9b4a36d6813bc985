#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class CompressionQueue;

// State that belongs to the main window rather than to the queue: the sidebar, the drop highlight
// and the one alert, which shows what the queue (or anyone else) raises.
class WindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool showSidebar READ showSidebar WRITE setShowSidebar NOTIFY showSidebarChanged)
    Q_PROPERTY(bool isDropTargeted READ isDropTargeted WRITE setIsDropTargeted NOTIFY isDropTargetedChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage WRITE setAlertMessage NOTIFY alertMessageChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)

public:
    // Shows the alerts `queue` raises.
    explicit WindowModel(CompressionQueue& queue, QObject* parent = nullptr);

    bool showSidebar() const { return showSidebar_; }
    void setShowSidebar(bool show);
    bool isDropTargeted() const { return isDropTargeted_; }
    void setIsDropTargeted(bool targeted);
    // Empty text means no message.
    const QString& alertMessage() const { return alertMessage_; }
    void setAlertMessage(const QString& message);
    bool showAlert() const { return showAlert_; }
    void setShowAlert(bool show);

    Q_INVOKABLE void raiseAlert(const QString& message);

Q_SIGNALS:
    void showSidebarChanged();
    void isDropTargetedChanged();
    void alertMessageChanged();
    void showAlertChanged();

private:
    template <class T>
    void assignProperty(T& field, const T& value, void (WindowModel::*changed)());

    bool showSidebar_ = true;
    bool isDropTargeted_ = false;
    QString alertMessage_;
    bool showAlert_ = false;
};

} // namespace ostrel
