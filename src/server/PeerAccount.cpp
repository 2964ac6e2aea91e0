#include "server/PeerAccount.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

#if __has_include(<linux/inet_diag.h>)
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#define DRAVINOTE_SOCKET_DIAGNOSTICS 1
#endif

namespace Server {

namespace {

/// The system forgets the owner of a socket that was closed. Such a peer gets an id that no account has, or else
/// sending a command and hanging up at once would pass every check.
constexpr unsigned Nobody = std::numeric_limits<unsigned>::max();

/// The state of an open connection, as the system numbers it.
constexpr unsigned Established = 1;

/// True where the system's word on a socket's owner holds: for a socket that a process holds, which has an inode, and
/// for a connection that a listening socket keeps until its process accepts it, which has none yet and the listener's
/// owner. A socket that was closed has neither.
bool isOwned(unsigned long inode, unsigned state)
{
    return inode != 0 || state == Established;
}

/// The system's tables are read in pieces, and can leave out a row while other connections come and go.
constexpr int LookUpAttempts = 3;

constexpr int Hexadecimal = 16;

/// One end of a connection, in the form of the system's tables: "0100007F:1F9A".
class Endpoint
{
public:
    explicit Endpoint(const QByteArray& text)
        : digits_(text.left(text.indexOf(':'))), port_(text.mid(digits_.size() + 1).toUShort(nullptr, Hexadecimal))
    {
    }

    quint16 port() const { return port_; }

    bool is(const QHostAddress& address, quint16 port) const
    {
        return port == port_ && address.isEqual(_address(), QHostAddress::ConvertV4MappedToIPv4);
    }

private:
    /// The digits spell the address as 32-bit words in the processor's byte order.
    QHostAddress _address() const
    {
        QByteArray bytes = QByteArray::fromHex(digits_);
        qFromBigEndian<quint32>(bytes.constData(), bytes.size() / qsizetype(sizeof(quint32)), bytes.data());
        if (bytes.size() == sizeof(quint32))
            return QHostAddress(qFromBigEndian<quint32>(bytes.constData()));
        if (bytes.size() == sizeof(Q_IPV6ADDR))
            return QHostAddress(reinterpret_cast<const quint8*>(bytes.constData()));
        return {};
    }

    QByteArray digits_;
    quint16 port_;
};

struct SocketRow
{
    Endpoint local;
    Endpoint remote;
    unsigned owner;
};

/// The TCP sockets of this machine. Empty on a system that has no such tables.
QList<SocketRow> readSocketTables()
{
    enum Column { Local = 1, Remote = 2, State = 3, UserId = 7, Inode = 9 };

    QList<SocketRow> rows;
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile table(path);
        if (!table.open(QIODevice::ReadOnly))
            continue;
        table.readLine(); // the column titles
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QByteArrayList fields = line.simplified().split(' ');
            if (fields.size() <= Inode)
                continue;
            const bool isOpen = isOwned(fields[Inode].toULong(), fields[State].toUInt(nullptr, Hexadecimal));
            rows.append({Endpoint(fields[Local]), Endpoint(fields[Remote]), isOpen ? fields[UserId].toUInt() : Nobody});
        }
    }
    return rows;
}

bool isOnThisMachine(const QHostAddress& address)
{
    const auto isSame = [&](const QHostAddress& own) {
        return own.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    };
    return address.isLoopback() || std::ranges::any_of(QNetworkInterface::allAddresses(), isSame);
}

bool isConnectedTo(const QTcpSocket& socket, const QTcpSocket& other)
{
    return socket.peerPort() == other.localPort() && socket.peerAddress() == other.localAddress();
}

#ifdef DRAVINOTE_SOCKET_DIAGNOSTICS

/// One question to the kernel's socket diagnostics: the TCP socket that sends from one end to the other.
class SocketQuestion
{
public:
    SocketQuestion(const QHostAddress& from, quint16 fromPort, const QHostAddress& to, quint16 toPort)
    {
        bool isV4 = false;
        const quint32 fromV4 = from.toIPv4Address(&isV4);
        bool isToV4 = false;
        const quint32 toV4 = to.toIPv4Address(&isToV4);
        // An IPv6 socket that speaks to an IPv4 address is found by its IPv4 addresses too.
        isV4 = isV4 && (isToV4 || to.isNull());

        request_.header.nlmsg_len = sizeof(request_);
        request_.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
        request_.header.nlmsg_flags = NLM_F_REQUEST;
        inet_diag_req_v2& body = request_.body;
        body.sdiag_family = isV4 ? AF_INET : AF_INET6;
        body.sdiag_protocol = IPPROTO_TCP;
        body.idiag_states = ~0U;
        body.id.idiag_sport = qToBigEndian(fromPort);
        body.id.idiag_dport = qToBigEndian(toPort);
        body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
        body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
        if (isV4) {
            body.id.idiag_src[0] = qToBigEndian(fromV4);
            body.id.idiag_dst[0] = qToBigEndian(toV4);
        } else {
            const Q_IPV6ADDR fromV6 = from.toIPv6Address();
            const Q_IPV6ADDR toV6 = to.toIPv6Address();
            std::memcpy(body.id.idiag_src, &fromV6, sizeof(fromV6));
            std::memcpy(body.id.idiag_dst, &toV6, sizeof(toV6));
            body.id.idiag_if = QNetworkInterface::interfaceIndexFromName(from.scopeId());
        }
    }

    const void* data() const { return &request_; }
    std::size_t size() const { return sizeof(request_); }

    /// True for the socket that was asked about: the kernel gives a listening socket where it finds no other. For a
    /// listening socket, which may listen at any address, the port tells.
    bool isAnsweredBy(const inet_diag_msg& answer) const
    {
        const inet_diag_sockid& asked = request_.body.id;
        if (asked.idiag_dport == 0)
            return answer.id.idiag_sport == asked.idiag_sport && answer.id.idiag_dport == 0;
        return answer.id.idiag_sport == asked.idiag_sport && answer.id.idiag_dport == asked.idiag_dport &&
               _address(answer.idiag_family, answer.id.idiag_src)
                   .isEqual(_address(request_.body.sdiag_family, asked.idiag_src),
                            QHostAddress::ConvertV4MappedToIPv4) &&
               _address(answer.idiag_family, answer.id.idiag_dst)
                   .isEqual(_address(request_.body.sdiag_family, asked.idiag_dst), QHostAddress::ConvertV4MappedToIPv4);
    }

private:
    static QHostAddress _address(int family, const quint32* words)
    {
        if (family == AF_INET)
            return QHostAddress(qFromBigEndian(words[0]));
        return QHostAddress(reinterpret_cast<const quint8*>(words));
    }

    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request_{};
};

/// A descriptor that is closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

enum class Finding { Found, Missing, Unanswered };

/// The kernel answers while it is asked, so the answer is there when the question has been sent.
Finding ask(const SocketQuestion& question, unsigned& owner)
{
    const Descriptor link(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (link.get() < 0)
        return errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM ? Finding::Missing
                                                                                         : Finding::Unanswered;
    // Connected to the kernel, the socket takes no message from another process. Only the kernel's word counts.
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::connect(link.get(), reinterpret_cast<const sockaddr*>(&kernel), sizeof(kernel)) != 0 ||
        ::send(link.get(), question.data(), question.size(), 0) < 0)
        return Finding::Unanswered;

    alignas(nlmsghdr) std::array<char, 8192> buffer{};
    sockaddr_nl sender{};
    socklen_t senderSize = sizeof(sender);
    auto length = static_cast<int>(::recvfrom(link.get(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                              reinterpret_cast<sockaddr*>(&sender), &senderSize));
    if (length < 0 || senderSize != sizeof(sender) || sender.nl_pid != 0)
        return Finding::Unanswered;
    for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data()); NLMSG_OK(message, length);
         message = NLMSG_NEXT(message, length)) {
        if (message->nlmsg_type == NLMSG_ERROR) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
            return error->error == -ENOENT ? Finding::Missing : Finding::Unanswered;
        }
        if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY || message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            continue;
        const auto* answer = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
        if (!question.isAnsweredBy(*answer))
            return Finding::Missing;
        owner = isOwned(answer->idiag_inode, answer->idiag_state) ? answer->idiag_uid : Nobody;
        return Finding::Found;
    }
    return Finding::Unanswered;
}

/// The owner of the peer's socket, asked of the kernel about that one socket, at a cost that does not grow with the
/// sockets of the machine. None where the kernel cannot be asked.
std::optional<unsigned> askKernel(const QTcpSocket& socket)
{
    unsigned owner = Nobody;
    switch (ask(SocketQuestion(socket.peerAddress(), socket.peerPort(), socket.localAddress(), socket.localPort()),
                owner)) {
    case Finding::Found:
        return owner;
    case Finding::Unanswered:
        return std::nullopt;
    case Finding::Missing:
        break;
    }

    // The peer has closed, or the kernel knows no sockets at all: it knows the listening one, if any.
    unsigned listener = Nobody;
    const SocketQuestion listening(socket.localAddress(), socket.localPort(), QHostAddress(), 0);
    if (ask(listening, listener) == Finding::Found)
        return Nobody;
    return std::nullopt;
}

#else

std::optional<unsigned> askKernel(const QTcpSocket&)
{
    return std::nullopt;
}

#endif

} // namespace

PeerAccount::PeerAccount(unsigned userId) : userId_(userId), isOwn_(userId == ::geteuid()) {}

PeerAccount PeerAccount::of(const QTcpSocket& socket, const QTcpSocket& ownSocket)
{
    if (!socket.peerAddress().isNull() && isConnectedTo(socket, ownSocket) && isConnectedTo(ownSocket, socket))
        return PeerAccount(::geteuid());
    return of(socket);
}

PeerAccount PeerAccount::of(const QTcpSocket& socket)
{
    // A connection that was reset before it was accepted has no addresses left.
    if (socket.peerAddress().isNull())
        return PeerAccount(Nobody);
    if (!isOnThisMachine(socket.peerAddress())) {
        PeerAccount elsewhere;
        elsewhere.isElsewhere_ = true;
        return elsewhere;
    }

    if (const std::optional<unsigned> owner = askKernel(socket))
        return PeerAccount(*owner);

    bool systemTells = false;
    for (int attempt = 0; attempt < LookUpAttempts; ++attempt) {
        for (const SocketRow& row : readSocketTables()) {
            if (row.local.is(socket.peerAddress(), socket.peerPort()) &&
                row.remote.is(socket.localAddress(), socket.localPort()))
                return PeerAccount(row.owner);
            // Tables that are any good list the listening socket.
            systemTells = systemTells || row.local.port() == socket.localPort();
        }
    }
    return systemTells ? PeerAccount(Nobody) : PeerAccount();
}

std::optional<unsigned> PeerAccount::userId() const
{
    return userId_ == Nobody ? std::nullopt : userId_;
}

} // namespace Server
