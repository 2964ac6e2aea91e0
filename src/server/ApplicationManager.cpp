#include "server/ApplicationManager.h"

#include "foundation/Debug.h"
#include "foundation/FileLock.h"
#include "foundation/XmlOptions.h"
#include "server/ServerSettings.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace Server {

namespace {

constexpr QLatin1StringView HostOption{"--server-host"};
constexpr QLatin1StringView PortOption{"--server-port"};

constexpr unsigned DefaultPort = 8090;

// In milliseconds.
constexpr int DefaultReplyTimeout = 2000;
constexpr int ShortestReconnectPause = 50;
constexpr int LongestReconnectPause = 60000;
constexpr int LastingConnectionAge = 1000;

/// An instance that is told to quit may be in the middle of a write, with its GUI thread waiting for the resource
/// file's lock, so that it cannot even read the request. Then it writes its records and its settings, and each of these
/// writes may first wait for the lock too.
constexpr int WritesOfAPredecessor = 3;

int replyTimeout()
{
    const Options& options = XmlOptions::get();
    const int delay =
        options.contains(Setting::SERVER_TIMEOUT_DELAY) ? options.get<int>(Setting::SERVER_TIMEOUT_DELAY) : 0;
    return delay > 0 ? delay : DefaultReplyTimeout;
}

/// How long a start that makes another instance quit waits for that one's end, from its first connection on.
int predecessorTimeout()
{
    return WritesOfAPredecessor * FileLock::longestWait() + replyTimeout();
}

/// True for a request that makes the running instance quit.
bool endsAnother(const CommandLineArguments& arguments)
{
    const CommandLineParser parser = ApplicationManager::commandLineParser(arguments);
    return parser.hasFlag(ApplicationManager::ReplaceFlag) || parser.hasFlag(ApplicationManager::AbortFlag);
}

/// The port that a text names: a whole number from 1 to 65535. 0 for none.
quint16 portOf(const QString& text)
{
    bool isNumber = false;
    const unsigned port = text.toUInt(&isNumber);
    return isNumber && port <= std::numeric_limits<quint16>::max() ? quint16(port) : 0;
}

/// True for the interface that a scope names, by its name or its number.
bool isNamedBy(const QNetworkInterface& interface, const QString& scope)
{
    bool isNumber = false;
    const int index = scope.toInt(&isNumber);
    return isNumber ? index == interface.index() : scope == interface.name();
}

/// True for an IPv4 address in IPv6 form, "::ffff:127.0.0.1". A server cannot listen at one.
bool isMappedIPv4(const QHostAddress& address)
{
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    constexpr int Prefix = 10;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return std::all_of(bytes.c, bytes.c + Prefix, [](quint8 byte) { return byte == 0; }) && bytes[Prefix] == 0xff &&
           bytes[Prefix + 1] == 0xff;
}

/// True for an address of this machine's own interfaces. A link-local address belongs to the interface that its
/// scope names.
bool isOfAnInterface(const QHostAddress& address)
{
    QHostAddress unscoped = address;
    unscoped.setScopeId(QString());
    const bool needsScope = address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (needsScope && !isNamedBy(interface, address.scopeId()))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            QHostAddress own = entry.ip();
            own.setScopeId(QString());
            if (own.isEqual(unscoped, QHostAddress::StrictConversion))
                return true;
        }
    }
    return false;
}

/// Why a server cannot listen at a host, in the words "is not ...", or empty when it can: at the loop-back and
/// wildcard addresses, and at those of this machine's interfaces. The IPv6 loop-back address is only there where the
/// machine speaks IPv6.
QString whyNoPlaceToServe(const QString& host)
{
    const QHostAddress address(host);
    if (address.isNull())
        return "an IP address";
    if (isMappedIPv4(address))
        return "an address that a server can listen at";
    const bool isIPv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if ((isIPv4 && address.isLoopback()) || address.isEqual(QHostAddress::AnyIPv4, QHostAddress::StrictConversion) ||
        address.isEqual(QHostAddress::AnyIPv6, QHostAddress::StrictConversion) || isOfAnInterface(address))
        return {};
    return "an address of this machine";
}

/// A warning about the command line, on standard error.
void warn(const QString& text)
{
    QTextStream(stderr, QIODevice::WriteOnly) << "ApplicationManager::storeAddress - " << text << Qt::endl;
}

} // namespace

ApplicationManager::ApplicationManager(QObject* parent)
    : QObject(parent),
      Counter("ApplicationManager"),
      client_(new Client(this, new QTcpSocket(this))),
      server_(new QTcpServer(this))
{
    Debug::entry();
    setApplicationName("Generic Application");

    QTcpSocket* socket = client_->socket();
    socket->setProxy(QNetworkProxy::NoProxy);
    server_->setProxy(QNetworkProxy::NoProxy);
    replyTimer_.setSingleShot(true);
    // Never shorter than it says: the wait for an instance that is told to quit covers its waits for the lock.
    replyTimer_.setTimerType(Qt::PreciseTimer);
    reconnectTimer_.setSingleShot(true);

    // Queued, so that this instance's own socket has its address by then, and is recognised.
    connect(server_, &QTcpServer::newConnection, this, &ApplicationManager::_newConnection, Qt::QueuedConnection);
    connect(socket, &QTcpSocket::errorOccurred, this, &ApplicationManager::_error);
    connect(socket, &QTcpSocket::connected, this, &ApplicationManager::_connected);
    connect(socket, &QTcpSocket::disconnected, this, &ApplicationManager::_serverConnectionClosed);
    connect(client_, &Client::commandAvailable, this, &ApplicationManager::_process);
    connect(&replyTimer_, &QTimer::timeout, this, &ApplicationManager::_replyTimedOut);
    connect(&reconnectTimer_, &QTimer::timeout, this, &ApplicationManager::_initializeClient);

    storeAddress(CommandLineArguments());
}

ApplicationManager::~ApplicationManager()
{
    Debug::entry();

    // The port is free by the time that anybody learns of the loss of this server.
    server_->close();
    for (Client* client : std::as_const(clients_))
        client->setInputBudget(nullptr);
    client_->socket()->disconnect(this);
    delete client_;
    delete server_;
}

CommandLineParser ApplicationManager::commandLineParser(const CommandLineArguments& arguments, bool ignoreWarnings)
{
    Debug::line(1, "ApplicationManager::commandLineParser");

    using Tag = CommandLineParser::Tag;
    CommandLineParser parser;
    parser.setGroup(CommandLineParser::serverGroup());
    parser.registerFlag(Tag(ReplaceFlag, "-r"), tr("replace existing application instance with new one"));
    parser.registerFlag(Tag(AbortFlag, "-q"), tr("exit existing instance"));
    parser.registerFlag(NoServerFlag, tr("ignore server mode. Run new application instance"));
    parser.registerOption(HostOption, tr("string"), tr("use specified host for server communication"));
    parser.registerOption(PortOption, tr("integer"), tr("use specified port for server communication"));
    if (!arguments.isEmpty())
        parser.parse(arguments, ignoreWarnings);
    return parser;
}

void ApplicationManager::storeAddress(const CommandLineArguments& arguments, bool ignoreWarnings)
{
    Options& options = XmlOptions::get();
    if (!options.contains(Setting::SERVER_HOST))
        options.setRaw(Setting::SERVER_HOST, QHostAddress(QHostAddress::LocalHost).toString(), true);
    if (!options.contains(Setting::SERVER_PORT))
        options.set(Setting::SERVER_PORT, DefaultPort, true);

    // A port or host that is none, or an address that this machine does not have, would leave this instance alone at
    // an address where no other start looks, or where nobody can listen.
    const CommandLineParser parser = commandLineParser(arguments);
    if (parser.hasOption(HostOption)) {
        const QString host = parser.option(HostOption);
        if (const QString why = whyNoPlaceToServe(host); why.isEmpty())
            options.setRaw(Setting::SERVER_HOST, host);
        else if (!ignoreWarnings)
            warn(QString(R"(value "%1" of option %2 is not %3. It is ignored; the host stays %4.)")
                     .arg(host, HostOption, why, options.text(Setting::SERVER_HOST)));
    }
    if (parser.hasOption(PortOption)) {
        const QString text = parser.option(PortOption);
        if (const quint16 port = portOf(text); port != 0)
            options.set(Setting::SERVER_PORT, unsigned{port});
        else if (!ignoreWarnings)
            warn(QString(R"(value "%1" of option %2 is not a port from 1 to 65535. It is ignored; the port stays %3.)")
                     .arg(text, PortOption, options.text(Setting::SERVER_PORT)));
    }
}

void ApplicationManager::setApplicationName(const QString& name)
{
    Debug::line(1, "ApplicationManager::setApplicationName - ", name);
    id_ = ApplicationId(name);
    id_.setPid(QCoreApplication::applicationPid());
}

void ApplicationManager::initialize(const CommandLineArguments& args)
{
    Debug::trace("ApplicationManager::init.\n");
    arguments_ = args;
    const CommandLineParser parser = commandLineParser(args);
    abortsOnly_ = parser.hasFlag(AbortFlag) && !parser.hasFlag(ReplaceFlag);

    storeAddress(args, false);
    host_ = QHostAddress(XmlOptions::get().text(Setting::SERVER_HOST));
    port_ = static_cast<quint16>(XmlOptions::get().get<unsigned>(Setting::SERVER_PORT));
    Debug::line(1, "ApplicationManager::initialize - port: ", port_);

    _initializeClient();
    Debug::trace("ApplicationManager::init. done.\n");
}

bool ApplicationManager::_setState(State state)
{
    return std::exchange(state_, state) != state;
}

void ApplicationManager::_initializeClient()
{
    if (Debug::isShown(1))
        Debug::line(1, "ApplicationManager::_initializeClient - connecting to host: ", host_.toString(),
                    " port: ", port_);

    client_->socket()->abort();
    reconnectTimer_.stop();
    emit initialized();
    _setState(AwaitingReply);

    // One time-out covers all attempts, so that no listener can put off the answer for ever.
    if (!replyTimer_.isActive())
        _startTimer();

    ServerCommand request(id_, ServerCommand::Request);
    request.setArguments(arguments_);
    client_->sendCommand(request);

    // Last, since it can fail before it returns.
    client_->socket()->connectToHost(host_, port_);
}

/// A start that makes another instance quit may have to wait for a server that is busy with a write, and then for its
/// predecessor's end. A plain start is answered at once by a server that is there, or not at all.
void ApplicationManager::_startTimer()
{
    replyTimer_.start(endsAnother(arguments_) ? predecessorTimeout() : replyTimeout());
}

void ApplicationManager::_connected()
{
    // Another account may run the server, and each name that it sends and this instance does not know would be a
    // line of the trace, shown by default.
    const bool isOwnServer = PeerAccount::of(*client_->socket()).isOwn();
    client_->setTraceAllowance(isOwnServer ? nullptr : &serverTraceAllowance_);

    // The server gets its whole time, however long this process took to reach its event loop.
    if (!connectionAge_.isValid())
        _startTimer();
    connectionAge_.start();
}

void ApplicationManager::_error(QAbstractSocket::SocketError error)
{
    const QString text = client_->socket()->errorString();
    Debug::line(1, "ApplicationManager::_error - error:", text);

    if (error != QAbstractSocket::ConnectionRefusedError)
        Debug::line(1, "ApplicationManager::_error - unhandled error:", text);

    // The end of a connection that was made comes as disconnected() too.
    if (state_ == Stopped || client_->socket()->state() == QAbstractSocket::ConnectedState)
        return;

    if (error == QAbstractSocket::RemoteHostClosedError) {
        _reconnectLater();
    } else if (error == QAbstractSocket::ConnectionRefusedError && !serverInitialized_) {
        _initializeServer();
        reconnectTimer_.start(0);
    } else {
        _proceedWithoutAnswer();
    }
}

void ApplicationManager::_serverConnectionClosed()
{
    Debug::trace("ApplicationManager::_serverConnectionClosed - lost connection to server.\n");

    // If a predecessor was the server, it has finished. An instance that is to run asks anew before it starts, which
    // leaves no moment without a server while it builds its window.
    awaitsPredecessor_ = false;
    if (state_ == Stopped) {
        _proceedWithoutAnswer();
        return;
    }
    if (std::exchange(heldAnswer_, std::nullopt))
        _setState(AwaitingReply);

    serverInitialized_ = false;
    if (connectionAge_.hasExpired(LastingConnectionAge))
        reconnectPause_ = 0;
    _reconnectLater();
}

void ApplicationManager::_reconnectLater()
{
    if (reconnectTimer_.isActive())
        return;
    reconnectTimer_.start(reconnectPause_);
    reconnectPause_ = std::clamp(2 * reconnectPause_, ShortestReconnectPause, LongestReconnectPause);
}

void ApplicationManager::_replyTimedOut()
{
    const int seconds = predecessorTimeout() / 1000;
    abortUnconfirmed_ = abortsOnly_ && (awaitsPredecessor_ || (state_ == AwaitingReply && endsAnother(arguments_)));
    if (awaitsPredecessor_) {
        Debug::error("ApplicationManager - the instance that was told to quit has not ended within ", seconds,
                     " s. This one goes on without waiting for it.");
    } else if (state_ == AwaitingReply && endsAnother(arguments_)) {
        Debug::error("ApplicationManager - the server has not answered within ", seconds,
                     " s. This one goes on without waiting for it.");
    }
    _proceedWithoutAnswer();
}

void ApplicationManager::_proceedWithoutAnswer()
{
    Debug::entry();
    replyTimer_.stop();
    awaitsPredecessor_ = false;

    if (heldAnswer_) {
        _report(*std::exchange(heldAnswer_, std::nullopt));
    } else if (state_ == AwaitingReply) {
        const CommandLineParser parser = commandLineParser(arguments_);
        if (parser.hasFlag(AbortFlag) && !parser.hasFlag(ReplaceFlag))
            _takeAnswer(ServerCommand(id_, ServerCommand::Denied), Stopped);
        else
            _takeAnswer(ServerCommand(id_, ServerCommand::Accepted), Running);
    }
}

void ApplicationManager::_process(const ServerCommand& command)
{
    Debug::line(1, "ApplicationManager::_process -  app:", command.id().name(), " command: ", command.commandName());
    if (!command.id().isValid() || command.id() != id_)
        return;

    switch (command.command()) {
    case ServerCommand::Accepted:
    case ServerCommand::Denied:
        if (state_ == AwaitingReply)
            _takeAnswer(command, command.command() == ServerCommand::Accepted ? Running : Stopped);
        break;

    case ServerCommand::Abort:
        if (state_ == Running) {
            heldAnswer_.reset();
            _setState(Stopped);
            _report(command);
        }
        break;

    case ServerCommand::Raise:
        if (state_ == Running) {
            client_->sendCommand(ServerCommand(id_, ServerCommand::Alive));
            emit commandRecieved(command);
        }
        break;

    case ServerCommand::Killed:
        emit commandRecieved(command);
        _notePredecessorKilled();
        break;

    default:
        emit commandRecieved(command);
    }
}

void ApplicationManager::_takeAnswer(const ServerCommand& answer, State state)
{
    _setState(state);
    if (state == Stopped)
        reconnectTimer_.stop();

    arguments_ = CommandLineArguments();
    if (awaitsPredecessor_)
        heldAnswer_ = answer;
    else
        _report(answer);
}

/// The server announces a predecessor's end twice: before the answer, when it tells it to quit, and after the answer,
/// when its connection closes. That is the last thing that an instance does, after it has written its files. The
/// reply time-out of such a start covers that already, and no notice puts it off: whoever sends them, the start comes.
void ApplicationManager::_notePredecessorKilled()
{
    if (heldAnswer_)
        _proceedWithoutAnswer();
    else if (state_ == AwaitingReply && endsAnother(arguments_))
        awaitsPredecessor_ = true;
}

void ApplicationManager::_report(const ServerCommand& answer)
{
    replyTimer_.stop();
    awaitsPredecessor_ = false;
    emit commandRecieved(answer);
}

} // namespace Server
