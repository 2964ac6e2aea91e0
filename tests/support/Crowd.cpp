#include "support/Crowd.h"

#include "support/ChildProcess.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

Crowd::Crowd(quint16 port, int connections, Accounts accounts, qsizetype bytesEach)
    : sockets_(std::size_t(connections), pollfd{-1, POLLOUT, 0}),
      sent_(std::size_t(connections), 0),
      bytes_(std::size_t(bytesEach), ' ')
{
    if (::geteuid() != 0)
        return;
    const QByteArrayView start = "<_t>";
    std::copy_n(start.begin(), std::min(start.size(), bytesEach), bytes_.begin());

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ends[0]);
        pipe_ = ends[1];
        _run(port, accounts, bytesEach);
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

void Crowd::_run(quint16 port, Accounts accounts, qsizetype bytesEach)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto room = rlim_t(sockets_.size() + 64);
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_NOFILE, &limit);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    // A socket belongs to the account that makes it.
    std::size_t left = 0;
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        ::seteuid(FirstAccount + (accounts == AccountEach ? uid_t(i) : 0));
        sockets_[i].fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::seteuid(0);
        if (sockets_[i].fd >= 0) {
            ::connect(sockets_[i].fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
            ++left;
        }
    }

    // A socket is writable once it is connected. Each is done when it has sent its bytes, or failed.
    while (left > 0 && ::poll(sockets_.data(), sockets_.size(), -1) >= 0) {
        for (std::size_t i = 0; i < sockets_.size(); ++i) {
            pollfd& socket = sockets_[i];
            if (socket.fd < 0 || socket.revents == 0)
                continue;
            bool isDone = (socket.revents & (POLLERR | POLLHUP)) != 0;
            if (!isDone && sent_[i] < bytesEach) {
                const ssize_t count =
                    ::send(socket.fd, bytes_.data() + sent_[i], std::size_t(bytesEach - sent_[i]), MSG_NOSIGNAL);
                if (count > 0)
                    sent_[i] += count;
                isDone = count < 0 && errno != EAGAIN;
            }
            if (isDone || sent_[i] >= bytesEach) {
                socket.fd = -socket.fd - 1; // poll skips a negative descriptor; the connection stays open
                --left;
            }
        }
    }

    const char done = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipe_, &done, 1);
    for (;;)
        ::pause();
}
