// What connections of another account cost the GUI thread of the single-instance server, which runs in this process.

#include "Groups.h"
#include "Report.h"
#include "Timing.h"
#include "foundation/XmlOptions.h"
#include "server/ApplicationManager.h"
#include "server/ServerSettings.h"
#include "support/Crowd.h"

#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <ctime>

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
}
