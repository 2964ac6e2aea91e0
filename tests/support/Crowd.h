#pragma once

#include <QtGlobal>

#include <vector>

#include <poll.h>
#include <sys/types.h>

/// Connections to a local port that other accounts hold, made by a process of their own that ends with this object.
/// Only root can act as other accounts.
class Crowd
{
public:
    enum Accounts { OneAccount, AccountEach };

    static constexpr uid_t FirstAccount = 54321;

    /// @param port is 0 for a listener of the crowd's own, so that the machine has many sockets
    /// @param bytesEach are sent on each connection, without ever completing a message. An idle connection sends a
    /// blank, which the channel ignores, so that the server's system does not forget it.
    Crowd(quint16 port, int connections, Accounts accounts = OneAccount, qsizetype bytesEach = 0);
    ~Crowd();
    Q_DISABLE_COPY_MOVE(Crowd)

    /// False where the process cannot act as other accounts.
    bool isValid() const { return pid_ > 0; }
    /// Waits, with the event loop running, until the server's system has every connection, or has refused it, and
    /// has what it sent. The server may still have some of them to take in.
    bool waitUntilDone();

private:
    [[noreturn]] void _run(quint16 port, Accounts accounts, pid_t parent);

    pid_t pid_ = -1;
    int pipe_ = -1;
    /// Made before the process divides, which then only calls the system.
    std::vector<pollfd> sockets_;
    std::vector<qsizetype> sent_;
    std::vector<char> bytes_;
};
