#include "server/ApplicationManager.h"

#include "foundation/Debug.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <limits>
#include <utility>

#include <sys/resource.h>

namespace Server {

namespace {

/// Another account has an instance for each of its displays, and a start now and then.
constexpr qsizetype MaximumConnectionsPerAccount = 8;

/// Descriptors that the channel leaves to the rest of the program, to save and open files and to show dialogs.
constexpr qintptr DescriptorReserve = 128;

/// Connections that the system may hold until the server takes them.
constexpr int ListenBacklog = 4096;

/// The system gives the lowest descriptor that is free, so all below a new one are taken.
bool isInReserve(qintptr descriptor)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    return descriptor >= static_cast<qintptr>(limit.rlim_cur) - DescriptorReserve;
}

/// Connections of accounts that are not known share one bound, like those of one account.
unsigned strangerKey(const PeerAccount& account)
{
    return account.userId().value_or(std::numeric_limits<unsigned>::max());
}

/// True for the commands that make an instance run, stop or answer. A successor starts when it hears that its
/// predecessor was killed.
bool isOrder(const ServerCommand& command)
{
    const ServerCommand::CommandType type = command.command();
    return type == ServerCommand::Accepted || type == ServerCommand::Denied || type == ServerCommand::Abort ||
           type == ServerCommand::Raise || type == ServerCommand::Killed;
}

} // namespace

void ApplicationManager::_initializeServer()
{
    Debug::entry();
    serverInitialized_ = true;

    // A failure shows at the next attempt to connect: either another instance was faster, or that is refused too.
    // Room for a burst of connections that the server has not taken yet, so that the user's own start finds a place
    // while other accounts connect. The system may give less.
    if (!server_->isListening()) {
        server_->setListenBacklogSize(ListenBacklog);
        server_->listen(host_, port_);
    }
}

void ApplicationManager::_newConnection()
{
    Debug::entry();
    QTcpSocket* socket = server_->nextPendingConnection();
    if (!socket)
        return;

    const PeerAccount account = PeerAccount::of(*socket, *client_->socket());
    if (!_admit(account, socket->socketDescriptor())) {
        Debug::line(1, "ApplicationManager::_newConnection - no room for another account's connection. Closed.");
        socket->abort();
        socket->deleteLater();
        return;
    }

    auto* client = new Client(this, socket);
    client->setAccount(account);
    client->setInputBudget(&inputBudget_);
    clients_.append(client);
    if (!account.isOwn()) {
        strangers_[strangerKey(account)].append(client);
        client->shareTraceAllowance(
            &traceAllowances_.try_emplace(strangerKey(account), Client::MaximumTraceSize).first->second);
    }

    connect(client, &Client::commandAvailable, this, qOverload<const ServerCommand&>(&ApplicationManager::_redirect));
    // Queued, since any write can find a socket closed: also one in the middle of a loop over the connections.
    connect(
        socket, &QTcpSocket::disconnected, client, [this, client] { _clientConnectionClosed(client); },
        Qt::QueuedConnection);
}

/// Whether a new connection may stay. The connections of each other account are bounded, and so are those whose
/// account is not known; together they leave the descriptors in reserve to the rest of the program. Where a bound is
/// reached, the oldest connection that has said nothing makes way, if there is one. The user's own connections always
/// get in: others make way for them.
bool ApplicationManager::_admit(const PeerAccount& account, qintptr descriptor)
{
    const bool isShort = isInReserve(descriptor);
    if (account.isOwn()) {
        if (isShort) {
            QList<Client*> strangers;
            std::ranges::copy_if(clients_, std::back_inserter(strangers),
                                 [](const Client* client) { return !client->account().isOwn(); });
            _closeOldestSilent(strangers);
        }
        return true;
    }
    if (isShort)
        return false;

    const QList<Client*> peers = strangers_.value(strangerKey(account));
    return std::ranges::count_if(peers, &Client::isOpen) < MaximumConnectionsPerAccount || _closeOldestSilent(peers);
}

bool ApplicationManager::_closeOldestSilent(const QList<Client*>& candidates)
{
    const auto isSilent = [](const Client* client) { return client->isOpen() && !client->hasSpoken(); };
    const auto oldest = std::ranges::find_if(candidates, isSilent);
    if (oldest == candidates.end())
        return false;
    (*oldest)->close();
    return true;
}

void ApplicationManager::_clientConnectionClosed(Client* client)
{
    // The notices name what the connection registered, which its account chose.
    const Debug::Allowance allowance(client->traceAllowance());
    Debug::trace("ApplicationManager::_clientConnectionClosed - client has disconnected.\n");
    if (!clients_.removeOne(client))
        return;

    client->setInputBudget(nullptr);
    const auto peers = strangers_.find(strangerKey(client->account()));
    if (!client->account().isOwn() && peers != strangers_.end()) {
        peers->removeOne(client);
        if (peers->isEmpty())
            strangers_.erase(peers);
    }

    const QList<ApplicationId> ids = registry_.keys(client) + leaving_.keys(client);
    const auto isOfClient = [client](const auto& entry) { return entry.value() == client; };
    registry_.removeIf(isOfClient);
    leaving_.removeIf(isOfClient);

    // A successor takes this notice as its signal to start, so it comes when the last predecessor has gone. It
    // concerns the identities of the connection's account, which no other account shares.
    for (const ApplicationId& id : ids) {
        if (!_isLeaving(id, client->account()))
            _broadcast(ServerCommand(id, ServerCommand::Killed), client, client->account());
    }

    client->deleteLater();
    client->socket()->deleteLater();

    // The server pauses by itself when the process runs out of file descriptors.
    if (server_->isListening())
        server_->resumeAccepting();
}

void ApplicationManager::_redirect(const ServerCommand& command)
{
    Debug::entry();
    const auto sender = std::ranges::find_if(clients_, Client::SameIdFTor(command.clientId()));
    if (sender != clients_.end())
        _redirect(command, *sender);
}

void ApplicationManager::_redirect(const ServerCommand& command, Client* sender)
{
    Debug::line(1, "ApplicationManager::_redirect - application:", command.id().name(),
                " command: ", command.commandName());

    // It reaches a server that listens at an address that other machines can reach, and has no say in this one.
    if (sender->account().isElsewhere()) {
        Debug::line(1, "ApplicationManager::_redirect - sent from another machine. Ignored.");
        return;
    }

    if (command.command() == ServerCommand::Unlock) {
        registry_.removeIf([sender](const auto& entry) { return entry.value()->account().matches(sender->account()); });
        return;
    }

    // A command is about an identity of the sender's own account, whoever else has registered the same. So what
    // another account hears in answer does not tell whether the user runs an instance.
    switch (command.command()) {
    case ServerCommand::Request:
        _decide(command, sender);
        break;
    case ServerCommand::Identify:
        _listInstances(sender);
        break;
    case ServerCommand::Alive:
        _broadcast(ServerCommand(command.id(), ServerCommand::Denied), nullptr, sender->account());
        break;
    default:
        _passOn(command, sender);
    }
}

/// The registration of an identity by an account, or the registry's end.
ApplicationManager::Registry::const_iterator ApplicationManager::_entryOf(const ApplicationId& id,
                                                                          const PeerAccount& account) const
{
    const auto [first, last] = registry_.equal_range(id);
    const auto entry =
        std::find_if(first, last, [&account](Client* client) { return client->account().matches(account); });
    return entry == last ? registry_.cend() : entry;
}

/// Whether an instance of the account, with the identity, was told to quit and is still connected.
bool ApplicationManager::_isLeaving(const ApplicationId& id, const PeerAccount& account) const
{
    const auto [first, last] = leaving_.equal_range(id);
    return std::any_of(first, last, [&account](const Client* client) { return client->account().matches(account); });
}

/// Whether the connection was told to quit as an instance of another identity than this. Until it closes, it holds
/// that identity for the instance that took its place, which hears of its end then.
bool ApplicationManager::_isLeavingAnother(const Client* client, const ApplicationId& id) const
{
    const auto isOther = [client, &id](const auto& entry) { return entry.second == client && !(entry.first == id); };
    return std::ranges::any_of(leaving_.asKeyValueRange(), isOther);
}

/// Another account's instances are none of the sender's business, and neither is the server's own identity, which is
/// often the user's first instance.
void ApplicationManager::_listInstances(Client* sender)
{
    ApplicationId server = id_;
    if (!sender->account().isOwn())
        server = ApplicationId(QDomElement()); // names nobody
    sender->sendCommand(ServerCommand(server, ServerCommand::Server));
    for (auto entry = registry_.cbegin(); entry != registry_.cend(); ++entry) {
        if (entry.value()->account().matches(sender->account()))
            sender->sendCommand(ServerCommand(entry.key(), ServerCommand::Identify));
    }
}

void ApplicationManager::_decide(const ServerCommand& request, Client* sender)
{
    const ApplicationId& id = request.id();
    if (_isLeavingAnother(sender, id)) {
        Debug::line(1, "ApplicationManager::_decide - the instance was told to quit, and takes no other identity.");
        return;
    }
    if (!sender->account().isOwn() && id.name().size() + id.user().size() > Client::MaximumIdentitySize) {
        Debug::line(1, "ApplicationManager::_decide - another account's identity is too long to register.");
        return;
    }

    const Registry::const_iterator entry = _register(id, sender);
    if (entry == registry_.cend())
        return;

    const CommandLineParser parser = commandLineParser(request.arguments());
    Client* owner = entry.value();
    bool mayRun = !parser.hasFlag(AbortFlag);

    if (owner != sender) {
        if (!parser.hasFlag(ReplaceFlag) && !parser.hasFlag(AbortFlag)) {
            // The sender is denied when the owner shows that it is alive, and runs after its time-out otherwise.
            ServerCommand raise(id, ServerCommand::Raise);
            raise.setArguments(request.arguments());
            owner->sendCommand(raise);
            return;
        }

        owner->sendCommand(ServerCommand(id, ServerCommand::Abort));
        _broadcast(ServerCommand(id, ServerCommand::Killed), owner, sender->account());
        leaving_.insert(entry.key(), owner);
        mayRun = parser.hasFlag(ReplaceFlag);
    }

    sender->sendCommand(ServerCommand(id, mayRun ? ServerCommand::Accepted : ServerCommand::Denied));
    _broadcast(ServerCommand(id, ServerCommand::Identify), sender, sender->account());
    _register(id, sender, true);
}

/// Orders stay within the sender's account whatever the registry says: an instance may be missing from it, or
/// somebody else may have registered its identity first. So does all that another account sends, which is about its
/// own instances, so that it is written to a few connections at most, however many are held.
void ApplicationManager::_passOn(const ServerCommand& command, const Client* sender)
{
    const bool staysWithAccount = isOrder(command) || !sender->account().isOwn();
    _broadcast(command, sender, staysWithAccount ? sender->account() : PeerAccount());
}

/// The connection's account registers the identity, unless the account has registered it already. A connection
/// stands for one instance, and so for one identity, registered or leaving: one that takes another's place gives up
/// what it held, and one that was told to quit takes no other (see _isLeavingAnother), or one connection could gather
/// identities without end, which every later registration and list goes through. One that registers the identity
/// that it was told to leave runs it again.
ApplicationManager::Registry::const_iterator ApplicationManager::_register(const ApplicationId& id, Client* client,
                                                                           bool forced)
{
    Debug::entry();
    if (forced) {
        registry_.removeIf([client](const auto& entry) { return entry.value() == client; });
        if (const Registry::const_iterator entry = _entryOf(id, client->account()); entry != registry_.cend())
            registry_.erase(entry); // or the key would keep its old process id
        leaving_.remove(id, client);
        return registry_.insert(id, client);
    }

    const Registry::const_iterator entry = _entryOf(id, client->account());
    if (entry == registry_.cend() && std::ranges::none_of(std::as_const(registry_), SameClientFTor(client))) {
        leaving_.remove(id, client);
        return registry_.insert(id, client);
    }
    return entry;
}

void ApplicationManager::_broadcast(const ServerCommand& command, const Client* sender, const PeerAccount& audience)
{
    Debug::line(1, "ApplicationManager::_Broadcast - id: ", command.id().name(), " command: ", command.commandName());
    for (Client* client : std::as_const(clients_)) {
        if (client != sender && client->account().matches(audience))
            client->sendCommand(command);
    }
}

} // namespace Server
