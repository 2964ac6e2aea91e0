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

    /// @param bytesEach are sent on each connection, without ever completing a message
    Crowd(quint16 port, int connections, Accounts accounts = OneAccount, qsizetype bytesEach = 0);
    ~Crowd();
    Q_DISABLE_COPY_MOVE(Crowd)

    /// False where the process cannot act as other accounts.
    bool isValid() const { return pid_ > 0; }
    /// Waits, with the event loop running, until every connection is made, or refused, and has sent what it could.
    bool waitUntilDone();

private:
    void _run(quint16 port, Accounts accounts, qsizetype bytesEach);

    pid_t pid_ = -1;
    int pipe_ = -1;
    /// Made before the process divides, which then only calls the system.
    std::vector<pollfd> sockets_;
    std::vector<qsizetype> sent_;
    std::vector<char> bytes_;
};
