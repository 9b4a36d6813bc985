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
    // Catches the signals from here on; call it first thing in main, so that a Ctrl-C at any moment
    // is remembered and ends the run cleanly once the event loop runs. Also ignores SIGPIPE: a closed
    // output shows up as a failed write instead of killing the process.
    static void installHandlers();

    // Delivers the signals caught since installHandlers(), and those to come.
    explicit SignalForwarder(QObject* parent = nullptr);
    ~SignalForwarder() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ostrel::cli
