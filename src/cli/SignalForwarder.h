#pragma once

#include <QObject>

class QSocketNotifier;

namespace ostrel::cli {

// Turns SIGINT and SIGTERM into a Qt signal on the event loop (self-pipe), so the run is stopped
// from the GUI-less main thread rather than inside a signal handler. After the first signal the
// default action is restored: a second Ctrl-C ends the process at once.
class SignalForwarder : public QObject {
    Q_OBJECT

public:
    explicit SignalForwarder(QObject* parent = nullptr);
    ~SignalForwarder() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ostrel::cli
