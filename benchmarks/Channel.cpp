// What connections of another account cost the GUI thread of the single-instance server, which runs in this process.

#include "Groups.h"
#include "Report.h"
#include "Timing.h"
#include "foundation/XmlOptions.h"
#include "server/ApplicationManager.h"
#include "server/ServerSettings.h"
#include "support/Crowd.h"

#include <QDomDocument>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <ctime>
#include <memory>

#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int Connections = 1000;

/// Before the look-up of an owner was cheap, a thousand took minutes.
constexpr std::chrono::minutes Patience(15);

double threadMilliseconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The GUI thread's time from the first connection of the crowd until the server has dealt with the last. The crowd
/// holds its connections until the next round.
double timeCrowd(std::unique_ptr<Crowd>& crowd, quint16 port, const std::function<bool()>& hasDealtWithAll)
{
    crowd.reset();
    const double start = threadMilliseconds();
    crowd = std::make_unique<Crowd>(port, Connections);
    bool isDone = false;
    for (int attempt = 0; attempt < 15 && !isDone; ++attempt)
        isDone = crowd->waitUntilDone();
    require(isDone, "the server's system to have every connection of the crowd");
    waitFor("the server to deal with every connection", hasDealtWithAll, Patience);
    return threadMilliseconds() - start;
}

/// True once the server has answered on a connection of its own, which waited behind those that it had taken before.
bool answers(quint16 port)
{
    QTcpSocket socket;
    Server::Client client(nullptr, &socket);
    bool hasAnswered = false;
    QObject::connect(&client, &Server::Client::commandAvailable, [&] { hasAnswered = true; });
    client.sendCommand(Server::ServerCommand(Server::ApplicationId(), Server::ServerCommand::Identify));
    socket.connectToHost(QHostAddress::LocalHost, port);
    waitFor(
        "the server to answer", [&] { return hasAnswered; }, Patience);
    return true;
}

/// The same for a server that answers nothing: it takes a connection of its own, which comes from a known port.
bool takes(quint16 port, const QSet<quint16>& takenFrom)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    waitFor(
        "the connection to be made", [&] { return socket.state() == QAbstractSocket::ConnectedState; }, Patience);
    waitFor(
        "the server to take it", [&] { return takenFrom.contains(socket.localPort()); }, Patience);
    return true;
}

/// A connection made by another account than those of the crowds.
std::unique_ptr<QTcpSocket> strangerAt(quint16 port)
{
    constexpr uid_t Stranger = Crowd::FirstAccount + 5000;
    require(::seteuid(Stranger) == 0, "to act as another account");
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    require(::seteuid(0) == 0, "to act as root again");
    require(socket->waitForConnected(), "a connection to the server");
    return socket;
}

/// The server's end of a connection.
Server::Client* serverEndOf(const Server::ApplicationManager& manager, const QTcpSocket& socket)
{
    Server::Client* found = nullptr;
    waitFor("the server to take the connection", [&] {
        for (Server::Client* client : manager.findChildren<Server::Client*>()) {
            if (client->socket()->peerPort() == socket.localPort())
                found = client;
        }
        return found != nullptr;
    });
    return found;
}

/// True when the server has read and handled everything that has arrived on the connection.
bool hasHandledAll(const Server::Client& client)
{
    int waiting = 0;
    return client.pendingSize() == 0 && client.socket()->bytesAvailable() == 0 &&
           ::ioctl(int(client.socket()->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting == 0;
}

/// One message of many commands that are passed on to every connection, each about an instance of its own.
QByteArray manyCommands(int count)
{
    QByteArray message = "<_t>";
    for (int number = 0; number < count; ++number)
        message += R"(<c t="11"><i n="s)" + QByteArray::number(number).rightJustified(5, '0') + R"(" u="x"/></c>)";
    return message + "</_t>";
}

/// One message of one command whose identity carries many attributes.
QByteArray manyAttributes(int count)
{
    constexpr int Letters = 26;
    QByteArray message = R"(<_t><c t="11"><i)";
    for (int number = 0; number < count; ++number) {
        // Four letters name each of them, as a number of base 26.
        QByteArray name(4, 'a');
        for (int place = 3, rest = number; place >= 0; --place, rest /= Letters)
            name[place] = char('a' + rest % Letters);
        message += ' ' + name + "=''";
    }
    return message + "/></c></_t>";
}

/// One message of many commands behind an element whose prefix no namespace declares.
QByteArray behindPrefix(int count)
{
    return "<_t><x:y/>" + QByteArray(R"(<c t="12"/>)").repeated(count) + "</_t>";
}

/// A message of as many commands as fit in a size.
QByteArray commandsOfSize(qsizetype size)
{
    const qsizetype each = manyCommands(1).size() - manyCommands(0).size();
    return manyCommands(int((size - manyCommands(0).size()) / each));
}

/// The GUI thread's time from the message until the server has handled all of it and answers the user.
double timeMessage(const Server::ApplicationManager& manager, quint16 port, const QByteArray& message)
{
    const std::unique_ptr<QTcpSocket> sender = strangerAt(port);
    const Server::Client* serverEnd = serverEndOf(manager, *sender);
    const double start = threadMilliseconds();
    sender->write(message);
    waitFor(
        "the server to handle the message",
        [&] { return sender->bytesToWrite() == 0 && serverEnd->hasSpoken() && hasHandledAll(*serverEnd); }, Patience);
    require(answers(port), "an answer");
    return threadMilliseconds() - start;
}

double timeParsing(const QByteArray& message)
{
    const double start = threadMilliseconds();
    QDomDocument document;
    require(bool(document.setContent(message)), "a message that parses");
    return threadMilliseconds() - start;
}

/// The GUI thread's time for bytes that arrive one at a time behind the start of a message.
double timeTrickle(const Server::ApplicationManager& manager, quint16 port, qsizetype held)
{
    constexpr int Bytes = 1000;
    const std::unique_ptr<QTcpSocket> sender = strangerAt(port);
    const Server::Client* serverEnd = serverEndOf(manager, *sender);
    sender->write("<_t>" + QByteArray(held, ' '));
    qsizetype expected = held + 4;
    waitFor(
        "the server to read the start", [&] { return serverEnd->pendingSize() == expected; }, Patience);

    const double start = threadMilliseconds();
    for (int count = 0; count < Bytes; ++count) {
        sender->write(" ");
        sender->flush();
        ++expected;
        waitFor(
            "the server to read the byte", [&] { return serverEnd->pendingSize() == expected; }, Patience);
    }
    return threadMilliseconds() - start;
}

/// The server's end of each open connection, its own included.
qsizetype connectionsHeld(const Server::ApplicationManager& manager)
{
    const QList<QTcpSocket*> sockets = manager._server()->findChildren<QTcpSocket*>();
    return std::ranges::count_if(
        sockets, [](const QTcpSocket* socket) { return socket->state() == QAbstractSocket::ConnectedState; });
}

/// A crowd of other accounts, one connection each, and the server has taken all of it in.
std::unique_ptr<Crowd> crowdAt(quint16 port, int connections)
{
    auto crowd = std::make_unique<Crowd>(port, connections, Crowd::AccountEach);
    bool isDone = false;
    for (int attempt = 0; attempt < 15 && !isDone; ++attempt)
        isDone = crowd->waitUntilDone();
    require(isDone, "the server's system to have every connection of the crowd");
    waitFor(
        "the server to deal with every connection", [&] { return answers(port); }, Patience);
    return crowd;
}

/// The GUI thread's time to admit a crowd of other accounts' connections while it holds some already, all of
/// accounts that may hold more.
double timeAdmission(const Server::ApplicationManager& manager, quint16 port, int held)
{
    constexpr int Newcomers = 500;
    const std::unique_ptr<Crowd> holders = held > 0 ? crowdAt(port, held) : nullptr;
    require(connectionsHeld(manager) > held, "the server to hold the crowd");

    const double start = threadMilliseconds();
    const std::unique_ptr<Crowd> newcomers = crowdAt(port, Newcomers);
    const double time = threadMilliseconds() - start;
    require(connectionsHeld(manager) > held + Newcomers, "the server to admit every newcomer");
    return time;
}

void measureAdmission(Report& report, const Server::ApplicationManager& manager, quint16 port)
{
    constexpr int Held = 2000;
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    require(::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > 3 * Held, "room for the crowds' connections");

    constexpr int rounds = 3;
    const Report::Row row{"Admitting 500 connections of other accounts while 2,000 are held: the server's GUI thread",
                          "the same while none are held", 1.5};
    for (int round = 0; round < rounds; ++round) {
        const double floor = timeAdmission(manager, port, 0);
        waitFor(
            "the server to see the crowd go", [&] { return connectionsHeld(manager) <= 1; }, Patience);
        const double work = timeAdmission(manager, port, Held);
        waitFor(
            "the server to see the crowds go", [&] { return connectionsHeld(manager) <= 1; }, Patience);
        report.add(row, work, floor);
    }
}

} // namespace

void measureChannel(Report& report)
{
    if (::geteuid() != 0) {
        QTextStream(stderr) << "Skipped: only root can act as another account.\n";
        return;
    }

    QTcpServer bare;
    QSet<quint16> takenFrom;
    QObject::connect(&bare, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = bare.nextPendingConnection()) {
            takenFrom.insert(socket->peerPort());
            socket->abort();
            socket->deleteLater();
        }
    });
    require(bare.listen(QHostAddress::LocalHost), "a port");

    QTcpServer probe;
    require(probe.listen(QHostAddress::LocalHost), "another port");
    const quint16 port = probe.serverPort();
    probe.close();
    XmlOptions::get().set(Setting::SERVER_PORT, unsigned{port});
    Server::ApplicationManager manager;
    manager.setApplicationName("benchmark");
    manager.initialize();
    waitFor("the server to run", [&] { return manager.state() == Server::ApplicationManager::Running; });

    constexpr int rounds = 3;
    const Report::Row row{"1,000 idle connections of another account: the server's GUI thread",
                          "a server that closes them", 4};
    std::unique_ptr<Crowd> crowd;
    for (int round = 0; round < rounds; ++round) {
        const double floor = timeCrowd(crowd, bare.serverPort(), [&] { return takes(bare.serverPort(), takenFrom); });
        const double work = timeCrowd(crowd, port, [&] { return answers(port); });
        report.add(row, work, floor);
    }
    crowd.reset();

    // Each command of another account was once passed on to every connection, each copy written on its own.
    const Report::Row many{"A message of 25,000 commands from another account, with 40 idle connections of other "
                           "accounts held: the server's GUI thread",
                           "parsing the message", 1};
    const QByteArray message = manyCommands(25000);
    crowd = std::make_unique<Crowd>(port, 40, Crowd::AccountEach);
    require(crowd->waitUntilDone() && answers(port), "the server to hold the idle connections");
    for (int round = 0; round < rounds; ++round)
        report.add(many, timeMessage(manager, port, message), timeParsing(message));

    // The pass that cut another account's messages once read them with Qt's stream reader, whose check for duplicate
    // attributes takes time by the square of their number, before the attributes were counted.
    const Report::Row attributes{"A message of one command of 120,000 attributes (960 KB) from another account, with "
                                 "40 idle connections of other accounts held: the server's GUI thread",
                                 "parsing a message of its size", 1};
    const QByteArray flood = manyAttributes(120000);
    const QByteArray floodSized = commandsOfSize(flood.size());
    for (int round = 0; round < rounds; ++round)
        report.add(attributes, timeMessage(manager, port, flood), timeParsing(floodSized));

    // That reader also stopped at a prefix that no namespace declares, and then the message was handed on whole.
    const Report::Row prefix{"A 1 MB message of 95,000 commands behind an element of an undeclared prefix from "
                             "another account, with 40 idle connections of other accounts held: the server's GUI "
                             "thread",
                             "parsing the message", 1};
    const QByteArray prefixed = behindPrefix(95000);
    for (int round = 0; round < rounds; ++round)
        report.add(prefix, timeMessage(manager, port, prefixed), timeParsing(prefixed));
    crowd.reset();

    // The end of a message was once looked for in all that had arrived of it, at every read.
    const Report::Row trickle{"A 1 MB message of another account that trickles in: the server's GUI thread for its "
                              "last 1,000 bytes",
                              "the same behind 100 bytes", 1.5};
    for (int round = 0; round < rounds; ++round) {
        const double floor = timeTrickle(manager, port, 100);
        report.add(trickle, timeTrickle(manager, port, 1040000), floor);
    }

    waitFor(
        "the server to see the crowd go", [&] { return connectionsHeld(manager) <= 1; }, Patience);

    measureAdmission(report, manager, port);
}
