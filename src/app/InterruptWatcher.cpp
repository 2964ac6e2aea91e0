#include "app/InterruptWatcher.h"

#include "foundation/Debug.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum PipeEnd { ReadEnd, WriteEnd };
int signalPipe[] = {-1, -1};

void interrupt(int number)
{
    const int savedError = errno;
    const auto byte = static_cast<unsigned char>(number);
    // This fails only when the pipe is full, of signals that ask for the same.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[WriteEnd], &byte, 1);
    errno = savedError;
}

} // namespace

void InterruptWatcher::installHandler()
{
    if (::pipe(signalPipe) != 0)
        return;
    for (const int end : signalPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    }

    struct sigaction action = {};
    action.sa_handler = interrupt;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM})
        ::sigaction(number, &action, nullptr);

    // A terminal that closes hangs up. But one who starts the program so that it ignores that wants it to run on.
    struct sigaction hangUp = {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
}

InterruptWatcher::InterruptWatcher()
{
    notifier_.setSocket(signalPipe[ReadEnd]);
    notifier_.setEnabled(notifier_.isValid());
    connect(&notifier_, &QSocketNotifier::activated, this, &InterruptWatcher::_readSignal);
}

void InterruptWatcher::_readSignal()
{
    unsigned char number = 0;
    if (::read(signalPipe[ReadEnd], &number, 1) != 1)
        return;

    Debug::line(1, "interrupt - Recieved signal ", int{number});
    emit interrupted();
}
