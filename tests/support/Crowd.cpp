#include "support/Crowd.h"

#include "support/ChildProcess.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

Crowd::Crowd(quint16 port, int connections, Accounts accounts, qsizetype bytesEach)
    : sockets_(std::size_t(connections), pollfd{-1, POLLOUT, 0}),
      sent_(std::size_t(connections), 0),
      bytes_(std::size_t(std::max<qsizetype>(bytesEach, 1)), ' ')
{
    if (::geteuid() != 0)
        return;
    const QByteArrayView start = "<_t>";
    if (bytesEach >= start.size())
        std::copy(start.begin(), start.end(), bytes_.begin());

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ends[0]);
        pipe_ = ends[1];
        _run(port, accounts, parent);
    }
    ::close(ends[1]);
    pipe_ = ends[0];
    ::fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

Crowd::~Crowd()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0)
        ::close(pipe_);
}

bool Crowd::waitUntilDone()
{
    char done = 0;
    return isValid() && QTest::qWaitFor([&] { return ::read(pipe_, &done, 1) == 1; }, Patience);
}

namespace {

/// Changing the account forgets the signal that the end of the parent sends.
void endWithParent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
}

} // namespace

void Crowd::_run(quint16 port, Accounts accounts, pid_t parent)
{
    endWithParent(parent);
    // The parent's descriptors, a server's connections among them, would take the room and keep those open.
    constexpr int Pipe = STDERR_FILENO + 1;
    pipe_ = ::dup2(pipe_, Pipe);
    ::close_range(Pipe + 1, ~0U, 0);
    const auto room = rlim_t(2 * sockets_.size() + 64);
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_NOFILE, &limit);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int listener = -1;
    if (port == 0) {
        // A listener of its own takes the connections in.
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        socklen_t length = sizeof(address);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
            ::listen(listener, SOMAXCONN) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ::_exit(1);
    }

    // A socket belongs to the account that makes it. Fewer are under way at a time than the server's queue holds:
    // the system forgets a connection that it made while the queue was full, until it sends, and then takes long to
    // retry. Each is done when the server's system has acknowledged its bytes, or when it has failed.
    constexpr std::size_t MostUnderWay = 32;
    constexpr int Recheck = 10;
    std::size_t next = 0;
    std::size_t underWay = 0;
    while (next < sockets_.size() || underWay > 0) {
        for (; next < sockets_.size() && underWay < MostUnderWay; ++next) {
            ::seteuid(FirstAccount + (accounts == AccountEach ? uid_t(next) : 0));
            const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::seteuid(0);
            endWithParent(parent);
            if (descriptor >= 0) {
                ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
                sockets_[next].fd = descriptor;
                ++underWay;
            }
        }
        if (::poll(sockets_.data(), next, Recheck) < 0)
            break;
        while (listener >= 0 && ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK) >= 0) {
        }

        for (std::size_t i = 0; i < next; ++i) {
            pollfd& socket = sockets_[i];
            if (socket.fd < 0)
                continue;
            bool isDone = (socket.revents & (POLLERR | POLLHUP)) != 0;
            if (!isDone && (socket.revents & POLLOUT) != 0) {
                const ssize_t count = ::send(socket.fd, bytes_.data() + sent_[i], bytes_.size() - std::size_t(sent_[i]),
                                             MSG_NOSIGNAL | MSG_DONTWAIT);
                if (count > 0)
                    sent_[i] += count;
                isDone = count < 0 && errno != EAGAIN;
                if (sent_[i] == qsizetype(bytes_.size()))
                    socket.events = 0;
            }
            int unacknowledged = 0;
            if (!isDone && socket.events == 0)
                isDone = ::ioctl(socket.fd, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
            if (isDone) {
                socket.fd = -socket.fd - 1; // poll skips a negative descriptor; the connection stays open
                --underWay;
            }
        }
    }

    const char done = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipe_, &done, 1);
    for (;;)
        ::pause();
}
