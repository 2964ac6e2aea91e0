#pragma once

#include "foundation/Counter.h"
#include "server/PeerAccount.h"
#include "server/ServerCommand.h"

#include <QObject>
#include <QTcpSocket>

#include <limits>

namespace Server {

class InputBudget;

/// One end of one connection of the single-instance channel. A message is an XML document in UTF-8 that holds the
/// commands sent together.
class Client : public QObject, private Counter
{
    Q_OBJECT

public:
    /// The connection is closed when more bytes than this arrive without completing a message.
    static constexpr qsizetype MaximumMessageSize = 1 << 20;
    /// Of a connection of another account, or of one that cannot be told, a message hands on no more of its elements
    /// than this, and once a read has handed on so many, counting each message once and each element after its first
    /// once more, the messages that follow wait for the next turn of the event loop.
    static constexpr int MaximumElementsPerRead = 16;
    /// Of such a connection, an element of a message that holds more elements than this is not handed on, nor is what
    /// follows it in its message: that is far more than the arguments of a command line. A message that holds an
    /// element of more attributes than a document may have, or markup that the channel does not follow, is not read at
    /// all. The bounds are found by a scan of the channel's own, before any parser reads the message, so that the parse
    /// reads only what they admit. However another account packs its messages, it then costs the server a bounded time
    /// at a time, linear in what it sends.
    static constexpr int MaximumElementsPerCommand = 256;
    /// Of such a connection, an identity whose name and user together are longer than this is not registered: every
    /// Identify of its account is answered with all that the account registered, and a short command would otherwise
    /// have the server write megabytes.
    static constexpr qsizetype MaximumIdentitySize = 1024;

    /// The socket is not owned, and must live as long as this is used.
    Client(QObject* parent, QTcpSocket* socket);
    ~Client() override;

    /// No two connections of a process have the same number.
    int id() const { return id_; }
    QTcpSocket* socket() const { return socket_; }

    /// Who is at the other end, where the server has found that out. What another account sends is bounded.
    const PeerAccount& account() const { return account_; }
    void setAccount(const PeerAccount& account);
    /// Of a connection of another account, or of one that cannot be told, the traces that its input causes add no
    /// more than this to the output, whatever the trace level and whatever they name: while the connection lasts,
    /// or for as long as the allowance lasts that it shares with others.
    static constexpr qint64 MaximumTraceSize = 2048;
    /// Lets the input of such a connection trace within an allowance that others share, which must outlive this.
    void shareTraceAllowance(qint64* allowance);
    /// What the traces of such a connection may still write, for a Debug::Allowance; null for the user's own.
    qint64* traceAllowance() const { return traceAllowance_; }
    /// Lets the input trace within an allowance, which must outlive this, or in full for null, and bounds nothing
    /// else: for an instance's connection to its server, which it obeys whoever runs it.
    void setTraceAllowance(qint64* allowance) { traceAllowance_ = allowance; }

    /// Writes the command now, or as soon as the socket is connected. Always true.
    bool sendCommand(const ServerCommand& command);

    /// Unfinished messages are held within the budget, which must outlive this.
    void setInputBudget(InputBudget* budget);
    /// The bytes received since the end of the last message.
    qsizetype pendingSize() const { return pendingSize_; }
    /// True once a whole message has arrived.
    bool hasSpoken() const { return hasSpoken_; }
    /// The bytes that the search for the ends of messages has looked at since the connection was made. It looks at
    /// each byte that arrives about once, however slowly a message comes.
    qint64 searchedBytes() const { return searchedBytes_; }
    /// The bytes that the scan of another account's messages has looked at, and those that the parser has been given,
    /// since the connection was made. The scan looks at each byte of a message about once, and gives the parser
    /// nothing beyond the bounds.
    qint64 scannedBytes() const { return scannedBytes_; }
    qint64 parsedBytes() const { return parsedBytes_; }
    bool isOpen() const { return socket_->state() == QAbstractSocket::ConnectedState; }
    /// Forgets what has arrived and closes the connection at once.
    void close();

    /// True for a connection whose socket is in a state.
    class SameStateFTor
    {
    public:
        explicit SameStateFTor(QAbstractSocket::SocketState state) : state_(state) {}
        bool operator()(const Client* client) const { return client->socket()->state() == state_; }

    private:
        QAbstractSocket::SocketState state_;
    };

    /// True for the connection with a number.
    class SameIdFTor
    {
    public:
        explicit SameIdFTor(int id) : id_(id) {}
        bool operator()(const Client* client) const { return client->id() == id_; }

    private:
        int id_;
    };

signals:
    /// Nothing more is read until the receiver returns, so it must not run a dialog.
    void commandAvailable(const Server::ServerCommand& command);

private:
    void _sendCommands();
    bool _readMessage();
    void _readLater();
    bool _mayHandOn() const { return handedOn_ < elementsPerRead_; }
    void _deliverCompleteMessages();
    qsizetype _search(QByteArrayView marker);
    void _deliver(const QByteArray& message);
    QByteArray _admitted(const QByteArray& message);
    void _forgetInput();
    void _setPendingSize(qsizetype size);

    int id_;
    QTcpSocket* socket_;
    PeerAccount account_;
    QList<ServerCommand> commands_;
    /// Stays bytes until a message is whole: a read can end in the middle of a character.
    QByteArray buffer_;
    /// The bytes received since the end of the last message, those that were dropped included.
    qsizetype pendingSize_ = 0;
    /// Where the unfinished message starts in the buffer, or -1 while its start marker has not come.
    qsizetype messageStart_ = -1;
    /// The buffer has been searched for the next marker up to here.
    qsizetype searched_ = 0;
    qint64 searchedBytes_ = 0;
    qint64 scannedBytes_ = 0;
    qint64 parsedBytes_ = 0;
    /// The elements of messages that the current read has handed on, and the most that it may.
    int handedOn_ = 0;
    int elementsPerRead_ = std::numeric_limits<int>::max();
    /// A read was put off to the next turn of the event loop.
    bool readsLater_ = false;
    InputBudget* budget_ = nullptr;
    bool hasSpoken_ = false;
    /// What the traces that the input causes may still write, where that is bounded.
    qint64 ownTraceAllowance_ = MaximumTraceSize;
    qint64* traceAllowance_ = nullptr;
};

} // namespace Server
