#pragma once

#include "server/Client.h"
#include "server/ServerCommand.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <utility>

/// A loop-back port on which nobody listens.
inline quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// A connection to the single-instance server that does only what the test tells it, and notes what it hears.
class Peer : public QObject
{
public:
    using Command = Server::ServerCommand;

    explicit Peer(quint16 port, const QHostAddress& host = QHostAddress(QHostAddress::LocalHost))
    {
        connect(&client_, &Server::Client::commandAvailable, this,
                [this](const Command& command) { received.append(command); });
        socket.connectToHost(host, port);
        socket.waitForConnected();
    }

    void send(Command::CommandType type, const Server::ApplicationId& id, const QStringList& arguments = {})
    {
        Command command(id, type);
        command.setArguments(CommandLineArguments(arguments));
        client_.sendCommand(command);
    }

    /// What has arrived since the last call, as "Accepted name". The server is asked for its list of instances, and
    /// the answer shows that it has dealt with all that was sent before.
    QStringList news()
    {
        QStringList lines;
        for (const Command& command : _takeUpToList())
            lines.append(command.commandName() + ' ' + command.id().name());
        return lines;
    }

    /// The identities that the server has registered.
    QList<Server::ApplicationId> instances()
    {
        _takeUpToList();
        QList<Server::ApplicationId> ids;
        for (const Command& command : std::exchange(listed_, {}))
            ids.append(command.id());
        return ids;
    }

    QTcpSocket socket;
    QList<Command> received;

private:
    /// Asks twice, since only the head of the second list shows where the first ends.
    QList<Command> _takeUpToList()
    {
        const auto isHead = [](const Command& command) { return command.command() == Command::Server; };
        send(Command::Identify, Server::ApplicationId());
        send(Command::Identify, Server::ApplicationId());

        qsizetype first = 0;
        qsizetype second = 0;
        const bool answered = QTest::qWaitFor(
            [&] {
                first = std::ranges::find_if(received, isHead) - received.begin();
                if (first == received.size())
                    return false;
                second = std::find_if(received.begin() + first + 1, received.end(), isHead) - received.begin();
                return received.size() >= second + (second - first);
            },
            Patience);
        if (!answered) {
            QTest::qFail("the server does not answer", __FILE__, __LINE__);
            return {};
        }

        listed_ = received.mid(first + 1, second - first - 1);
        const QList<Command> before = received.first(first);
        received.remove(0, second + (second - first));
        return before;
    }

    static constexpr int Patience = 30000;

    Server::Client client_{nullptr, &socket};
    QList<Command> listed_;
};
