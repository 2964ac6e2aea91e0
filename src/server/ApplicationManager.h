#pragma once

#include "foundation/CommandLineParser.h"
#include "foundation/Counter.h"
#include "server/Client.h"
#include "server/InputBudget.h"
#include "server/ServerCommand.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

class QTcpServer;

namespace Server {

/// Sees to it that an application runs only once for each user and display.
///
/// Every instance asks the server at SERVER_HOST and SERVER_PORT whether it may run. When nobody listens there, it
/// becomes the server itself, and then asks like any other. The asking side is in ApplicationManager.cpp, the
/// answering side in ApplicationManagerServer.cpp.
class ApplicationManager : public QObject, private Counter
{
    Q_OBJECT

public:
    enum State { AwaitingReply = 1, Running = 2, Stopped = 3 };

    static constexpr QLatin1StringView ReplaceFlag{"--replace"};
    static constexpr QLatin1StringView AbortFlag{"--abort"};
    static constexpr QLatin1StringView NoServerFlag{"--no-server"};

    explicit ApplicationManager(QObject* parent = nullptr);
    ~ApplicationManager() override;

    static CommandLineParser commandLineParser(const CommandLineArguments& arguments = CommandLineArguments(),
                                               bool ignoreWarnings = true);

    /// Puts the server's address into the settings: what the arguments give, and the defaults where it is missing.
    /// A port that is not one from 1 to 65535, or a host that is not an IP address of this machine (a loop-back or
    /// wildcard address, or one of its interfaces'), leaves its setting as it is, with a warning on standard error
    /// unless warnings are ignored.
    static void storeAddress(const CommandLineArguments& arguments, bool ignoreWarnings = true);

    void setApplicationName(const QString& name);

    State state() const { return state_; }
    /// True when a start with --abort gave up waiting for the instance that it was to end, which may still run.
    bool abortUnconfirmed() const { return abortUnconfirmed_; }
    const ApplicationId& _id() const { return id_; }
    /// This instance's own connection to the server.
    Client* _client() const { return client_; }
    QTcpServer* _server() const { return server_; }

    using SameStateFTor = Client::SameStateFTor;

    /// True for the very same connection.
    class SameClientFTor
    {
    public:
        explicit SameClientFTor(const Client* client) : client_(client) {}
        bool operator()(const Client* client) const { return client == client_; }

    private:
        const Client* client_;
    };

public slots:
    /// Asks whether this instance may run. Accepted or Denied follows within about SERVER_TIMEOUT_DELAY, whatever is
    /// at the address. Where the request makes another instance quit, the answer comes when that one has gone, or once
    /// it has had the time that writing its files may take: three waits for the lock and SERVER_TIMEOUT_DELAY, from
    /// the first connection to the server on, however many notices come meanwhile.
    void initialize(const CommandLineArguments& args = CommandLineArguments());

signals:
    /// An answer or a notice about this instance. Emitted while the socket is read: queue what may run a dialog.
    void commandRecieved(const Server::ServerCommand& command);
    /// The own connection starts connecting.
    void initialized();

private:
    /// Each account registers identities of its own, whatever name and user they give: one identity may be
    /// registered once by each account.
    using Registry = QMultiMap<ApplicationId, Client*>;

    /// @name The asking side
    /// @{
    bool _setState(State state);
    void _initializeClient();
    void _startTimer();
    void _connected();
    void _error(QAbstractSocket::SocketError error);
    void _serverConnectionClosed();
    void _reconnectLater();
    void _replyTimedOut();
    void _proceedWithoutAnswer();
    void _process(const ServerCommand& command);
    void _takeAnswer(const ServerCommand& answer, State state);
    void _notePredecessorKilled();
    void _report(const ServerCommand& answer);
    /// @}

    /// @name The answering side
    /// @{
    void _initializeServer();
    void _newConnection();
    bool _admit(const PeerAccount& account, qintptr descriptor);
    bool _closeOldestSilent(const QList<Client*>& candidates);
    void _clientConnectionClosed(Client* client);
    void _redirect(const ServerCommand& command);
    void _redirect(const ServerCommand& command, Client* sender);
    Registry::const_iterator _entryOf(const ApplicationId& id, const PeerAccount& account) const;
    bool _isLeaving(const ApplicationId& id, const PeerAccount& account) const;
    bool _isLeavingAnother(const Client* client, const ApplicationId& id) const;
    void _listInstances(Client* sender);
    void _decide(const ServerCommand& request, Client* sender);
    void _passOn(const ServerCommand& command, const Client* sender);
    Registry::const_iterator _register(const ApplicationId& id, Client* client, bool forced = false);
    void _broadcast(const ServerCommand& command, const Client* sender, const PeerAccount& audience = PeerAccount());
    /// @}

    QHostAddress host_{QHostAddress::LocalHost};
    quint16 port_ = 0;
    /// Sent with each request until one is answered.
    CommandLineArguments arguments_;
    ApplicationId id_;
    State state_ = AwaitingReply;
    Client* client_;
    QTimer replyTimer_;
    QTimer reconnectTimer_;
    int reconnectPause_ = 0;
    /// Invalid until the first connection is made.
    QElapsedTimer connectionAge_;
    /// What the traces of servers that are not known to be the user's may still write while this instance runs,
    /// however often it connects anew.
    qint64 serverTraceAllowance_ = Client::MaximumTraceSize;
    /// The instance that this start has told to quit is still there, and may be writing its files. The answer waits
    /// for its end, and the reply time-out is then as long as that may take.
    bool awaitsPredecessor_ = false;
    /// Whether the start has --abort without --replace, which the answer makes forget its arguments.
    bool abortsOnly_ = false;
    bool abortUnconfirmed_ = false;
    std::optional<ServerCommand> heldAnswer_;

    QTcpServer* server_;
    bool serverInitialized_ = false;
    QList<Client*> clients_;
    /// The connections of each other account, in order of arrival, so that admitting one costs the same however
    /// many are held. Those whose account is not known share one list.
    QHash<unsigned, QList<Client*>> strangers_;
    InputBudget inputBudget_;
    /// What the traces of each other account's input may still write while the server runs, however often it
    /// connects anew. Node-based, so that the connections can hold on to their account's.
    std::map<unsigned, qint64> traceAllowances_;
    Registry registry_;
    /// The instances that were told to quit and are still connected.
    QMultiMap<ApplicationId, Client*> leaving_;
};

} // namespace Server
