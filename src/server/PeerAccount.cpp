#include "server/PeerAccount.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace Server {

namespace {

/// The system forgets the owner of a socket that was closed. Such a peer gets an id that no account has, or else
/// sending a command and hanging up at once would pass every check.
constexpr unsigned Nobody = std::numeric_limits<unsigned>::max();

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
    enum Column { Local = 1, Remote = 2, UserId = 7, Inode = 9 };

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
            const bool isOpen = fields[Inode] != "0";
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

} // namespace

PeerAccount PeerAccount::of(const QTcpSocket& socket, const QTcpSocket& ownSocket)
{
    // A connection that was reset before it was accepted has no addresses left.
    if (socket.peerAddress().isNull())
        return PeerAccount(Nobody);
    if (isConnectedTo(socket, ownSocket) && isConnectedTo(ownSocket, socket))
        return PeerAccount(::geteuid());
    if (!isOnThisMachine(socket.peerAddress())) {
        PeerAccount elsewhere;
        elsewhere.isElsewhere_ = true;
        return elsewhere;
    }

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

} // namespace Server
