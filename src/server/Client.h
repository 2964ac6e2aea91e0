#pragma once

#include "foundation/Counter.h"
#include "server/PeerAccount.h"
#include "server/ServerCommand.h"

#include <QObject>
#include <QTcpSocket>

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

    /// The socket is not owned, and must live as long as this is used.
    Client(QObject* parent, QTcpSocket* socket);
    ~Client() override;

    /// No two connections of a process have the same number.
    int id() const { return id_; }
    QTcpSocket* socket() const { return socket_; }

    /// Who is at the other end, where the server has found that out.
    const PeerAccount& account() const { return account_; }
    void setAccount(const PeerAccount& account) { account_ = account; }

    /// Writes the command now, or as soon as the socket is connected. Always true.
    bool sendCommand(const ServerCommand& command);

    /// Unfinished messages are held within the budget, which must outlive this.
    void setInputBudget(InputBudget* budget);
    /// The bytes received since the end of the last message.
    qsizetype pendingSize() const { return pendingSize_; }
    /// True once a whole message has arrived.
    bool hasSpoken() const { return hasSpoken_; }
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
    void _deliverCompleteMessages();
    void _deliver(const QByteArray& message);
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
    InputBudget* budget_ = nullptr;
    bool hasSpoken_ = false;
};

} // namespace Server
