/*
 * Carries signals from the handler to the event loop: the handler writes the number as one byte
 * into a pipe, and a notifier wakes readSignal, which emits it. installHandlers must run before
 * construction, since the constructor only attaches to an existing pipe.
 */
#include "SignalForwarder.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ostrel::cli {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void forwardSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
    // Only this signal gets its default back; after a SIGINT, a first SIGTERM is still forwarded.
    std::signal(signalNumber, SIG_DFL);
}

} // namespace

void SignalForwarder::installHandlers()
{
    std::signal(SIGPIPE, SIG_IGN);
    // The pipe must exist before the handlers that write to it. Being non-blocking, it also lets
    // readSignal stop once it is drained.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

SignalForwarder::SignalForwarder(QObject* parent) : QObject(parent)
{
    if (signalPipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalForwarder::readSignal);
}

SignalForwarder::~SignalForwarder()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void SignalForwarder::readSignal()
{
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1)
        Q_EMIT received(byte);
}

} // namespace ostrel::cli
