#pragma once

#include <optional>

class QTcpSocket;

namespace Server {

/// The system account at the other end of a connection. Unlike the user name in a command, it cannot be made up.
class PeerAccount
{
public:
    /// An account that cannot be told.
    PeerAccount() = default;

    /// Asks the system about the other end of a connection of this process: one that a listening socket has just
    /// accepted, or one that it has made, whose other end is then the socket that the server accepted. It cannot tell
    /// on a system other than Linux. A peer on another machine has no account here.
    ///
    /// Where the kernel cannot be asked about the one socket, the system's tables are read whole, which takes tens of
    /// milliseconds.
    static PeerAccount of(const QTcpSocket& socket);
    /// The same, spared when the other end is this process's own socket.
    static PeerAccount of(const QTcpSocket& socket, const QTcpSocket& ownSocket);

    /// False when both accounts can be told, and differ, and for a peer on another machine, whatever the other.
    bool matches(const PeerAccount& other) const
    {
        return !isElsewhere_ && !other.isElsewhere_ && (!userId_ || !other.userId_ || userId_ == other.userId_);
    }

    /// True for a peer on another machine.
    bool isElsewhere() const { return isElsewhere_; }

    /// The account's number, where the system has told it.
    std::optional<unsigned> userId() const;
    /// True only where the system has told that it is the account of this process. Asks nothing of the system,
    /// which answered when the connection was accepted.
    bool isOwn() const { return isOwn_; }

private:
    explicit PeerAccount(unsigned userId);

    std::optional<unsigned> userId_;
    bool isOwn_ = false;
    bool isElsewhere_ = false;
};

} // namespace Server
