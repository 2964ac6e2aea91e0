#include "foundation/Debug.h"
#include "foundation/FileLock.h"
#include "foundation/XmlOptions.h"
#include "server/ApplicationManager.h"
#include "server/OtherMachine.h"
#include "server/Peer.h"
#include "server/ServerSettings.h"
#include "support/Crowd.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"
#include "support/XmlMutator.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <optional>

#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// Of the sanitizer's run-time, which keeps freed memory for a while and so hides what is given back.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Server;
using Command = ServerCommand;

namespace {

/// Longer than any test runs: an answer that comes did not come from the time-out.
constexpr int Never = 600000;

/// How long a write waits here for the lock of a file, so that a start that waits as long as another instance's writes
/// may take does not take many seconds.
constexpr int ShortLockWait = 100;

/// A manager, and the names of the commands that it has reported.
struct Instance : ApplicationManager
{
    explicit Instance(const QStringList& switches = {}, const QString& name = "app")
    {
        connect(this, &ApplicationManager::commandRecieved, this, [this](const Command& command) {
            if (command.command() != Command::Killed && command.command() != Command::Identify)
                reports.append(command.commandName());
            last = command;
        });
        setApplicationName(name);
        initialize(CommandLineArguments(QStringList{name} + switches));
    }

    QStringList reports;
    Command last;
};

/// A Client on the accepting end of a connection, and the bare socket at the other.
struct Link : QObject
{
    Link()
    {
        server.listen(QHostAddress::LocalHost);
        socket.connectToHost(server.serverAddress(), server.serverPort());
        server.waitForNewConnection(Never);
        socket.waitForConnected();
        client = new Client(this, server.nextPendingConnection());
        connect(client, &Client::commandAvailable, this, [this](const Command& command) { received.append(command); });
    }

    /// Returns when the client has read the bytes, so that the next ones come in another read.
    void write(const QByteArray& bytes)
    {
        QSignalSpy read(client->socket(), &QTcpSocket::readyRead);
        socket.write(bytes);
        QVERIFY(read.wait());
    }

    /// Gives the server's end the account of this process, or one that is not known, and notes after each read how
    /// many commands have been handed on by then.
    void countReadsAs(bool isOwn)
    {
        client->setAccount(isOwn ? PeerAccount::of(*client->socket(), socket) : PeerAccount());
        connect(client->socket(), &QTcpSocket::readyRead, this, [this] { handedOnByRead.append(received.size()); });
    }

    QTcpServer server;
    QTcpSocket socket;
    Client* client;
    QList<Command> received;
    QList<qsizetype> handedOnByRead;
};

/// The server's end of each open connection, its own included.
QList<QTcpSocket*> openConnections(const ApplicationManager& server)
{
    QList<QTcpSocket*> sockets = server._server()->findChildren<QTcpSocket*>();
    sockets.removeIf([](const QTcpSocket* socket) { return socket->state() != QAbstractSocket::ConnectedState; });
    return sockets;
}

/// True when the server has read all that has arrived.
bool hasReadAll(const ApplicationManager& server)
{
    return std::ranges::all_of(openConnections(server), [](QTcpSocket* socket) {
        int waiting = 0;
        return socket->bytesAvailable() == 0 && ::ioctl(int(socket->socketDescriptor()), FIONREAD, &waiting) == 0 &&
               waiting == 0;
    });
}

/// The bytes that the process has allocated and not freed.
qint64 allocatedBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 usage = ::mallinfo2();
    return qint64(usage.uordblks + usage.hblkhd);
#endif
}

/// One message that holds the commands.
QByteArray messageOf(const QList<Command>& commands)
{
    QDomDocument document;
    QDomElement message = document.createElement("_t");
    document.appendChild(message);
    for (const Command& command : commands)
        message.appendChild(command.domElement(document));
    return document.toString(-1).toUtf8();
}

/// Commands of a type about instances named by a prefix and a number.
QList<Command> numbered(Command::CommandType type, const QString& prefix, int count)
{
    QList<Command> commands;
    for (int number = 0; number < count; ++number)
        commands.append(Command(ApplicationId(prefix + QString::number(number)), type));
    return commands;
}

/// A message of one command whose identity carries attributes of distinct names.
QByteArray withAttributes(int count)
{
    constexpr int Letters = 26;
    QByteArray attributes;
    for (int number = 0; number < count; ++number) {
        QByteArray name(4, 'a');
        for (int place = 3, rest = number; place >= 0; --place, rest /= Letters)
            name[place] = char('a' + rest % Letters);
        attributes += ' ' + name + "=''";
    }
    return R"(<_t><c t="12"><i)" + attributes + "/></c></_t>";
}

/// Messages that other accounts have been seen to send, or that could be read otherwise than the channel reads them,
/// with the number of commands that the channel hands on of another account's.
QList<std::tuple<const char*, QByteArray, int>> hostileMessages()
{
    const int most = Client::MaximumElementsPerRead;
    const QByteArray command = R"(<c t="12"><i n="s" u="x@0"/></c>)";
    const QByteArray commands = command.repeated(100);
    const auto message = [](const QByteArray& content) { return "<_t>" + content + "</_t>"; };
    const QByteArray arguments = QByteArray("<c>x</c>").repeated(Client::MaximumElementsPerCommand);
    return {
        {"many commands", message(commands), most},
        {"many messages", message(command).repeated(100), 100},
        {"many attributes", withAttributes(300), 0},
        {"many attributes after commands", "<_t>" + command.repeated(3) + withAttributes(300).mid(4), 0},
        {"deep", message("<c t='12'>" + QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300) + "</c>"),
         0},
        {"wide", message(R"(<c t="9"><i n="w"/><a>)" + arguments + "</a></c>" + command), 0},
        {"prefix first", message("<x:y/>" + commands), most - 1},
        {"prefix as the 17th element", message(command.repeated(16) + "<x:y/>" + commands), most},
        {"prefixed attribute", message(R"(<c t="12" q:z="1"/>)" + commands), most},
        {"empty namespace", message(R"(<c t="12" xmlns:x=""/>)" + commands), most},
        {"duplicate once expanded", message(R"(<c t="12" xmlns:p="u" xmlns:q="u" p:n="1" q:n="2"/>)" + commands), most},
        {"prefix in a request", message(R"(<c t="9"><i n="p"/><a><x:y/>)" + arguments + "</a></c>" + commands), 0},
        {"comments", message(("<!-- <c t='12'/> -->" + command).repeated(20)), most},
        {"character data", message(("<![CDATA[<c t='12'/>]]>" + command).repeated(20)), most},
        {"instructions", message(("<?p <c t='12'/>?>" + command).repeated(20)), most},
        {"quoted markup", message(R"(<c t="12"><i n="a/>b>" u='"/>'/></c>)" + commands), most},
        {"declaration", message(R"(<!DOCTYPE _t [<!ENTITY e "<c t='12'/>">]>&e;&e;)"), 0},
        {"declaration of the encoding", message(R"(<?xml version="1.0" encoding="UTF-16"?>)" + command), 0},
        {"other encoding", message("<c t='12'><i n='\xe9t\xe9'/></c>\xef\xbb\xbf" + commands), most},
        {"empty", message({}).repeated(20), 0},
        {"unparsable", message(R"(<c t="12">)").repeated(20), 0},
    };
}

/// A connection that belongs to another account. Only root can make one.
std::unique_ptr<Peer> strangerAt(quint16 port)
{
    constexpr uid_t OtherAccount = Crowd::FirstAccount;
    if (::seteuid(OtherAccount) != 0)
        return nullptr;
    auto peer = std::make_unique<Peer>(port);
    return ::seteuid(0) == 0 ? std::move(peer) : nullptr;
}

} // namespace

class ChannelTest : public SandboxTest
{
    Q_OBJECT

    quint16 port_ = 0;

    void init() override
    {
        SandboxTest::init();
        port_ = freePort();
        XmlOptions::get().set(Setting::SERVER_PORT, port_);
        setReplyTimeout(Never);
        FileLock::setLongestWait(ShortLockWait);
    }

    void cleanup() override
    {
        FileLock::setLongestWait(FileLock::DefaultLongestWaitMilliseconds);
        SandboxTest::cleanup();
    }

    static void setReplyTimeout(int delay) { XmlOptions::get().set(Setting::SERVER_TIMEOUT_DELAY, delay); }

private slots:
    void identityComesFromTheEnvironment()
    {
        const auto restore = qScopeGuard([display = qgetenv("DISPLAY")] { qputenv("DISPLAY", display); });
        qputenv("USERNAME", "ann");
        qputenv("DISPLAY", "host:1.0");
        QCOMPARE(ApplicationId("app").user(), "ann@host1.0");
        qunsetenv("DISPLAY");
        QCOMPARE(ApplicationId("app").user(), "ann@0.0");

        ApplicationId other("app");
        other.setPid(7);
        QVERIFY(other == ApplicationId("app"));
        QVERIFY(ApplicationId("app", "zed") < ApplicationId("bpp", "ann"));
        QVERIFY(!ApplicationId().isValid());
    }

    void commandsHaveTheirWireForm()
    {
        Link link;
        ApplicationId id("app", "ann", "0");
        id.setPid(5000000000);
        Command request(id, Command::Request);
        request.setArguments(CommandLineArguments(QStringList{"a<b"}));
        request.setOption(XmlOption("IGNORED", Option("1")));
        link.client->sendCommand(request);
        link.client->sendCommand(Command(ApplicationId(QString(), "ann", "0"), Command::Option));

        QByteArray bytes;
        QTRY_COMPARE((bytes += link.socket.readAll()).count("</_t>\n"), 2);
        const QString text = QString::fromUtf8(bytes).remove(QRegularExpression("\n *"));
        for (const char* attribute : {R"( n="app")", R"( u="ann@0")", R"( p="5000000000")"})
            QVERIFY2(text.contains(attribute), attribute);
        QVERIFY(text.startsWith(R"(<_t><c t="9"><i )"));
        QVERIFY(text.endsWith(R"(/><a><c>aXML_LTb</c></a></c></_t><_t><c t="13"><i u="ann@0"/></c></_t>)"));
    }

    void whatWaitsForTheConnectionLeavesInOneMessage()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTcpSocket socket;
        Client client(nullptr, &socket);
        for (const char* name : {"first", "second"})
            client.sendCommand(Command(ApplicationId(name), Command::Request));

        socket.connectToHost(server.serverAddress(), server.serverPort());
        QVERIFY(server.waitForNewConnection(Never));
        QTcpSocket* accepted = server.nextPendingConnection();
        QByteArray bytes;
        QTRY_VERIFY((bytes += accepted->readAll()).contains("</_t>"));
        QCOMPARE(bytes.count("<_t>"), 1);
        QVERIFY(bytes.indexOf(R"(n="first")") < bytes.indexOf(R"(n="second")"));
    }

    void textArrivesUnchangedHoweverItIsSplit()
    {
        Link link;
        Command sent(ApplicationId("größe </_t>", "日本", "0"), Command::Option);
        sent.setArguments(CommandLineArguments(QStringList{"é日本語😀", "<&>\n\t", " ", "XML_LT", "</_t>"}));
        sent.setOption(XmlOption("FONT", Option("Größe 12")));
        link.client->sendCommand(sent);
        QByteArray bytes;
        QTRY_VERIFY((bytes += link.socket.readAll()).contains("</_t>"));

        for (const char byte : bytes)
            link.write(QByteArray(1, byte));

        QCOMPARE(link.received.size(), 1);
        const Command& got = link.received.front();
        QVERIFY(got.id() == sent.id());
        QCOMPARE(QStringList(got.arguments()), QStringList(sent.arguments()));
        QCOMPARE(got.option().name() + '=' + got.option().text(), "FONT=Größe 12");
        QCOMPARE(got.clientId(), link.client->id());
    }

    void whatIsNotUnderstoodIsSkipped()
    {
        Link link;
        const QString output = outputOf([&] {
            link.write(R"(junk</_t><_t><c></_t><_t><c t="x"/><odd/><c t="42" z="1"/></_t><_t><c t="2"/></_t>)");
            link.write(QByteArray("\0<_t><c t='4'/></_t>", 20));
        });
        QCOMPARE(output, "ServerCommand::_readMessage - unrecognized tagname: odd\n"
                         "ServerCommand::ServerCommand - unrecognized attribute: z\n");

        QCOMPARE(link.received.size(), 3);
        QCOMPARE(link.received[0].command(), Command::None);
        QCOMPARE(unsigned(link.received[1].command()), 42u);
        QCOMPARE(link.received[1].commandName(), QString());
        QCOMPARE(link.received[2].commandName(), "Alive");
        QVERIFY(!link.received[2].id().isValid());
    }

    /// Each unknown name is a line of the trace, shown by default. Those that another account sends are few, however
    /// many it sends and however long they are; the user's own are all written.
    void anotherAccountsInputWritesLittleOutput_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("linesEach");
        QByteArray attributes;
        for (int number = 0; number < 100; ++number)
            attributes += " z" + QByteArray::number(number) + "='1'";
        QTest::newRow("attributes of a command") << "<_t><c t='12'" + attributes + "/></_t>" << 100;
        QTest::newRow("children of a message") << "<_t>" + QByteArray("<odd/>").repeated(15) + "</_t>" << 15;
        QTest::newRow("fields of an option")
            << "<_t><c t='13'><Option" + attributes + ">" + QByteArray("<odd/>").repeated(50) + "</Option></c></_t>"
            << 150;
        QTest::newRow("a long name") << "<_t><c t='12' " + QByteArray(1000, 'z') + "='1'/></_t>" << 1;
    }

    void anotherAccountsInputWritesLittleOutput()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, linesEach);
        constexpr int Messages = 50;
        for (const bool isOwn : {true, false}) {
            Link link;
            link.countReadsAs(isOwn);
            const QString output = outputOf([&] {
                for (int count = 0; count < Messages; ++count)
                    link.socket.write(message);
                link.socket.write("<_t><c t='2'/></_t>");
                QTRY_VERIFY(!link.received.isEmpty() && link.received.back().command() == Command::Alive);
            });
            if (isOwn) {
                QCOMPARE(output.count('\n'), Messages * linesEach);
            } else {
                QVERIFY2(output.toUtf8().size() <= Client::MaximumTraceSize + 100, qPrintable(output.left(300)));
                QVERIFY(output.endsWith("the rest of these traces is left out.\n"));
            }
        }
    }

    void anElementWithAFloodOfAttributesIsNotRead()
    {
        QByteArray attributes;
        for (int number = 0; number < 200; ++number)
            attributes += " a" + QByteArray::number(number) + "='\">'";

        Link link;
        link.write("<_t><c t='4'><i" + attributes + "/></c></_t><_t><c t='2'><a><c>" + attributes +
                   "</c></a></c></_t>");
        QTRY_VERIFY(!link.received.isEmpty());
        QCOMPARE(link.received.front().commandName(), "Alive");
        QCOMPARE(link.received.front().arguments().value(0), attributes);
    }

    void endlessInputClosesOnlyItsConnection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const qsizetype size = Client::MaximumMessageSize + 1;
        QTest::newRow("no marker") << QByteArray(size, 'x');
        QTest::newRow("no end") << "<_t>" + QByteArray(size, ' ');
        QTest::newRow("only ends") << QByteArray("</_t>").repeated(size / 4);
        QTest::newRow("zeros") << QByteArray(size, '\0');
    }

    void endlessInputClosesOnlyItsConnection()
    {
        QFETCH(QByteArray, bytes);
        Instance server;
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});

        Peer flood(port_);
        flood.socket.write(bytes);
        QTRY_COMPARE(flood.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(server._server()->findChildren<QTcpSocket*>().size(), 1);

        // The limit is for one message, not for the connection.
        Peer talker(port_);
        const QByteArray large = "<_t>" + QByteArray(Client::MaximumMessageSize - 100, ' ') + "</_t>";
        talker.socket.write(large.repeated(3));
        QCOMPARE(talker.instances().size(), 1);
    }

    void anotherAccountsMessagesHandOnAFewCommandsAtATime_data()
    {
        QTest::addColumn<bool>("isOwn");
        QTest::addColumn<int>("firstRead");
        QTest::addColumn<int>("inAll");

        // One message of ten times the bound, then ten times the bound of messages that hold one each.
        const int most = Client::MaximumElementsPerRead;
        QTest::newRow("own account") << true << 20 * most << 20 * most;
        QTest::newRow("account not known") << false << most << 11 * most;
    }

    void anotherAccountsMessagesHandOnAFewCommandsAtATime()
    {
        QFETCH(bool, isOwn);
        QFETCH(int, inAll);
        Link link;
        link.countReadsAs(isOwn);

        const int most = Client::MaximumElementsPerRead;
        const QByteArray command = R"(<c t="12"/>)";
        link.write("<_t>" + command.repeated(10 * most) + "</_t>" + ("<_t>" + command + "</_t>").repeated(10 * most));
        QTEST(int(link.handedOnByRead.value(0)), "firstRead");

        // The messages that waited are all handed on, in order.
        link.socket.write(R"(<_t><c t="2"/></_t>)");
        QTRY_COMPARE(link.received.size(), inAll + 1);
        QCOMPARE(link.received.back().command(), Command::Alive);
    }

    /// What costs a parse counts against the bound whatever it holds, and a command of more elements than a command
    /// line needs is not handed on.
    void anotherAccountsMessagesCountWhateverTheyHold_data()
    {
        QTest::addColumn<bool>("isOwn");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<int>("firstRead");
        QTest::addColumn<int>("arguments");

        const int most = Client::MaximumElementsPerRead;
        const QByteArray empty = QByteArray("<_t></_t>").repeated(10 * most);
        const QByteArray broken = QByteArray(R"(<_t><c t="12"></_t>)").repeated(10 * most);
        // Within the command, its identity and the element of its arguments come first.
        const auto request = [](int arguments) {
            return R"(<_t><c t="9"><i n="stranger" u="s@1"/><a>)" + QByteArray("<c>x</c>").repeated(arguments) +
                   "</a></c></_t>";
        };
        const int largest = Client::MaximumElementsPerCommand - 2;
        QTest::newRow("messages without commands") << false << empty << 0 << -1;
        QTest::newRow("messages without commands, own account") << true << empty << 1 << -1;
        QTest::newRow("messages that do not parse") << false << broken << 0 << -1;
        QTest::newRow("arguments at the bound") << false << request(largest) << 2 << largest;
        QTest::newRow("arguments beyond the bound") << false << request(largest + 1) << 1 << -1;
        QTest::newRow("arguments beyond the bound, own account") << true << request(1000) << 2 << 1000;
    }

    void anotherAccountsMessagesCountWhateverTheyHold()
    {
        QFETCH(bool, isOwn);
        QFETCH(QByteArray, messages);
        QFETCH(int, arguments);
        Link link;
        link.countReadsAs(isOwn);

        link.write(messages + R"(<_t><c t="2"/></_t>)");
        QTEST(int(link.handedOnByRead.value(0)), "firstRead");

        // What waited is handed on later, in order; a request beyond the bound never is.
        QTRY_VERIFY(!link.received.isEmpty() && link.received.back().command() == Command::Alive);
        QCOMPARE(link.received.size(), arguments < 0 ? 1 : 2);
        if (arguments >= 0)
            QCOMPARE(link.received.front().arguments().size(), arguments);
    }

    /// However another account writes its messages, they hand on no more than the bound, and what reads them looks at
    /// each byte about once.
    void anotherAccountsMessagesKeepTheirBoundHoweverTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("handedOn");
        constexpr quint32 Mutations = 12;
        for (const auto& [name, message, handedOn] : hostileMessages()) {
            QTest::newRow(name) << message << handedOn;
            for (quint32 seed = 1; seed <= Mutations; ++seed)
                QTest::addRow("%s, mutation %u", name, seed) << XmlMutator(seed).mutate(message) << -1;
        }
        QTest::newRow("one element of 120,000 attributes") << withAttributes(120000) << 0;
        QTest::newRow("95,000 commands behind a prefix")
            << "<_t><x:y/>" + QByteArray(R"(<c t="12"/>)").repeated(95000) + "</_t>"
            << Client::MaximumElementsPerRead - 1;
    }

    void anotherAccountsMessagesKeepTheirBoundHoweverTheyAreWritten()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, handedOn);
        // A zero byte ends what a read holds, and could hide the message that ends the test.
        message.replace('\0', ' ');
        message.truncate(Client::MaximumMessageSize - 1000);
        Link link;
        link.countReadsAs(false);

        // The channel ends a message at each end tag, whatever it is in. Each is sent with a message after it
        // that tells where its commands end, and the last end tag closes what the message may have left open.
        QList<Command> hostile;
        const QByteArray marker = "</_t>";
        qint64 written = 0;
        qsizetype messages = 0;
        for (qsizetype from = 0; from <= message.size(); ++messages) {
            const qsizetype end = message.indexOf(marker, from);
            const qsizetype next = end < 0 ? message.size() + 1 : end + marker.size();
            const QString probe = "after " + QString::number(messages);
            const QByteArray bytes = (end < 0 ? message.mid(from) + marker : message.mid(from, next - from)) +
                                     messageOf({Command(ApplicationId(probe), Command::Alive)});
            link.socket.write(bytes);
            written += bytes.size();
            QTRY_VERIFY(!link.received.isEmpty() && link.received.back().id().name() == probe);
            const QList<Command> handed =
                link.received.mid(hostile.size() + messages, link.received.size() - 1 - hostile.size() - messages);
            QVERIFY2(handed.size() <= Client::MaximumElementsPerRead, qPrintable(QString::number(handed.size())));
            hostile += handed;
            from = next;
        }

        for (const Command& command : hostile)
            QVERIFY(command.arguments().size() <= Client::MaximumElementsPerCommand);
        if (handedOn >= 0)
            QCOMPARE(hostile.size(), handedOn);

        QVERIFY2(link.client->scannedBytes() <= 2 * written, qPrintable(QString::number(link.client->scannedBytes())));
        QVERIFY2(link.client->parsedBytes() <= written + marker.size() * messages,
                 qPrintable(QString::number(link.client->parsedBytes())));
    }

    /// Nothing but the channel's own scan reads a message of another account before its attributes are counted: a
    /// parser's check for duplicate attributes takes time by the square of their number.
    void anElementOfManyAttributesReachesNoParser()
    {
        Link link;
        link.countReadsAs(false);
        const QByteArray flood = withAttributes(120000);
        const QByteArray last = messageOf({Command(ApplicationId("last"), Command::Alive)});
        link.socket.write(flood + last);
        QTRY_COMPARE(link.received.size(), 1);
        QCOMPARE(link.received.front().id().name(), "last");
        QCOMPARE(link.client->parsedBytes(), last.size());
        QVERIFY2(link.client->scannedBytes() < 2000, qPrintable(QString::number(link.client->scannedBytes())));
    }

    void aMessageThatTricklesInIsSearchedOnce()
    {
        Link link;
        const QByteArray start = "<_t>" + QByteArray(1000000, ' ');
        link.write(start);
        QTRY_COMPARE(link.client->pendingSize(), start.size());
        const QByteArray end = QByteArray(300, ' ') + R"(<c t="2"/></_t>)";
        for (const char byte : end)
            link.write(QByteArray(1, byte));

        QCOMPARE(link.received.size(), 1);
        QCOMPARE(link.received.front().command(), Command::Alive);
        const qint64 arrived = start.size() + end.size();
        QVERIFY2(link.client->searchedBytes() < 2 * arrived, qPrintable(QString::number(link.client->searchedBytes())));
    }

    void aPeerThatNeverReadsIsDropped()
    {
        Instance server;
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        Peer owner(port_);
        owner.send(Command::Request, ApplicationId(QString(100000, 'n')));
        QCOMPARE(owner.instances().size(), 2);

        QTcpSocket deaf;
        deaf.setReadBufferSize(1);
        deaf.connectToHost(QHostAddress::LocalHost, port_);
        QTRY_COMPARE(server._server()->findChildren<QTcpSocket*>().size(), 3);
        deaf.write(QByteArray(R"(<_t><c t="5"/></_t>)").repeated(1000));
        QTRY_COMPARE_WITH_TIMEOUT(server._server()->findChildren<QTcpSocket*>().size(), 2, 60000);
    }

    void theServerDecides_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("toOwner");
        QTest::addColumn<QStringList>("toSender");
        QTest::addColumn<qint64>("registeredPid");

        const QStringList aborted{"Abort app", "Identify app"};
        QTest::newRow("plain") << QStringList{} << QStringList{"Raise app"} << QStringList{} << 1LL;
        QTest::newRow("replace") << QStringList{"-r"} << aborted << QStringList{"Killed app", "Accepted app"} << 2LL;
        QTest::newRow("abort") << QStringList{"-q"} << aborted << QStringList{"Killed app", "Denied app"} << 2LL;
        QTest::newRow("both") << QStringList{"-q", "-r"} << aborted << QStringList{"Killed app", "Accepted app"} << 2LL;
    }

    void theServerDecides()
    {
        QFETCH(QStringList, switches);
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});

        ApplicationId id("app");
        id.setPid(1);
        Peer owner(port_);
        owner.send(Command::Request, id);
        QCOMPARE(owner.news(), QStringList{"Accepted app"});

        id.setPid(2);
        Peer sender(port_);
        sender.send(Command::Request, id, QStringList{"app"} + switches);
        QTEST(sender.news(), "toSender");
        QTEST(owner.news(), "toOwner");
        QTEST(sender.instances().value(0).pid(), "registeredPid");
    }

    void theServerKeepsItsRegistry()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        Peer watcher(port_);
        QCOMPARE(watcher.news(), QStringList());

        auto first = std::make_unique<Peer>(port_);
        first->send(Command::Request, ApplicationId("app"));
        first->send(Command::Request, ApplicationId("second name"));
        first->send(Command::SendGeometry, ApplicationId("app"));
        QCOMPARE(first->news(), QStringList{"Accepted app"});
        QCOMPARE(watcher.news(), QStringList({"Identify app", "Send geometry app"}));
        QVERIFY(watcher.instances() == QList({ApplicationId("app"), ApplicationId("server")}));

        first.reset();
        QTRY_COMPARE(watcher.received.size(), 1);
        QCOMPARE(watcher.news(), QStringList{"Killed app"});
        QCOMPARE(watcher.instances().size(), 1);
        QCOMPARE(server.reports, QStringList{"Accepted"});

        watcher.send(Command::Unlock, ApplicationId());
        QCOMPARE(watcher.instances().size(), 0);
        Instance again({}, "server");
        QTRY_COMPARE(again.reports, QStringList{"Accepted"});
    }

    /// A connection that takes the place of one instance after another holds only the last of their identities.
    void aConnectionThatReplacesHoldsOneIdentity()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        std::vector<std::unique_ptr<Peer>> holders;
        Peer successor(port_);
        for (const QString& name : QStringList{"first", "second", "third"}) {
            Peer& holder = *holders.emplace_back(std::make_unique<Peer>(port_));
            holder.send(Command::Request, ApplicationId(name));
            QVERIFY(holder.news().contains("Accepted " + name));
            successor.send(Command::Request, ApplicationId(name), {"app", "--replace"});
            QVERIFY(successor.news().contains("Accepted " + name));
        }
        QVERIFY(successor.instances() == QList({ApplicationId("server"), ApplicationId("third")}));
    }

    /// An instance that was told to quit holds its identity until its connection closes, and its successor then
    /// hears of its end. It takes no other identity meanwhile, nor can one connection gather them.
    void aConnectionToldToQuitHoldsOneIdentity_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("replaced") << "--replace";
        QTest::newRow("aborted") << "--abort";
    }

    void aConnectionToldToQuitHoldsOneIdentity()
    {
        QFETCH(QString, flag);
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        auto holder = std::make_unique<Peer>(port_);
        Peer successor(port_);
        QStringList heard;
        for (const QString& name : QStringList{"first", "second", "third"}) {
            holder->send(Command::Request, ApplicationId(name));
            heard += holder->news();
            successor.send(Command::Request, ApplicationId(name), {"app", flag});
            successor.news();
        }
        heard += holder->news();
        QCOMPARE(heard, QStringList({"Accepted first", "Abort first", "Identify first"}));

        holder.reset();
        QTRY_VERIFY(!successor.received.isEmpty());
        QCOMPARE(successor.news(), QStringList{"Killed first"});
    }

    void aSecondStartIsDeniedAndStaysStopped()
    {
        auto first = std::make_unique<Instance>();
        QTRY_COMPARE(first->reports, QStringList{"Accepted"});
        Instance second({"/data/plot.png"});
        QTRY_COMPARE(second.reports, QStringList{"Denied"});
        QCOMPARE(first->reports, QStringList({"Accepted", "Raise"}));
        QCOMPARE(first->last.arguments().back(), "/data/plot.png");

        // The instance of another application takes the server over, so the stopped one has had its chance.
        Instance other({}, "other");
        QTRY_COMPARE(other.reports, QStringList{"Accepted"});
        QSignalSpy attempts(&second, &ApplicationManager::initialized);
        first.reset();
        QTRY_COMPARE(other.reports, QStringList({"Accepted", "Accepted"}));
        QVERIFY(other._server()->isListening());
        QCOMPARE(attempts.size(), 0);
        QCOMPARE(second.state(), ApplicationManager::Stopped);
        QCOMPARE(second.reports, QStringList{"Denied"});
    }

    void aSuccessorWaitsForItsPredecessor_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("sharedServer");
        QTest::addColumn<QString>("answer");
        QTest::newRow("replace the server") << "--replace" << false << "Accepted";
        QTest::newRow("replace a client") << "--replace" << true << "Accepted";
        QTest::newRow("abort the server") << "--abort" << false << "Denied";
        QTest::newRow("abort a client") << "--abort" << true << "Denied";
    }

    void aSuccessorWaitsForItsPredecessor()
    {
        QFETCH(QString, flag);
        QFETCH(bool, sharedServer);
        QFETCH(QString, answer);

        const auto server = sharedServer ? std::make_unique<Instance>(QStringList(), "other") : nullptr;
        QTRY_VERIFY(!server || !server->reports.isEmpty());
        auto old = std::make_unique<Instance>();
        QTRY_COMPARE(old->reports, QStringList{"Accepted"});

        Instance successor({flag});
        QTRY_COMPARE(old->reports, QStringList({"Accepted", "Abort"}));
        QTRY_VERIFY(successor.state() != ApplicationManager::AwaitingReply);
        QCOMPARE(successor.reports, QStringList());

        old.reset();
        QTRY_COMPARE(successor.reports, QStringList{answer});
        QCOMPARE(successor._server()->isListening(), !sharedServer && answer == "Accepted");
    }

    void aPredecessorThatHangsIsWaitedForAsLongAsItsWritesMayTake_data()
    {
        QTest::addColumn<QString>("predecessor");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("line");

        const QString notEnded = "the instance that was told to quit has not ended within 1 s.";
        const QString noAnswer = "the server has not answered within 1 s.";
        QTest::newRow("answers and never ends") << "hangs" << QStringList{"--replace"} << "Accepted" << notEnded;
        QTest::newRow("answers and never ends, abort") << "hangs" << QStringList{"--abort"} << "Denied" << notEnded;
        QTest::newRow("busy server") << "busy" << QStringList{"--replace"} << "Accepted" << noAnswer;
        QTest::newRow("busy server, abort") << "busy" << QStringList{"--abort"} << "Denied" << noAnswer;
        QTest::newRow("endless notices") << "notices" << QStringList{"--replace"} << "Accepted" << notEnded;
        // The time-out of a start that makes nobody quit is the plain reply time-out.
        QTest::newRow("busy server, plain start") << "busy" << QStringList{} << "Accepted" << QString();
    }

    /// The predecessor may be writing when it is told to quit, and then it writes its records and its settings, and
    /// each of the three writes may wait for the lock. Whatever it or the server does meanwhile, the start comes then.
    void aPredecessorThatHangsIsWaitedForAsLongAsItsWritesMayTake()
    {
        QFETCH(QString, predecessor);
        QFETCH(QStringList, switches);
        QFETCH(QString, answer);
        QFETCH(QString, line);

        // A server whose GUI thread waits for the lock takes no connection. One that has been told to quit and hangs
        // has answered. A server of another account may say again and again that the predecessor was killed.
        std::optional<Instance> old;
        QTcpServer noticer;
        QTimer notices;
        if (predecessor == "notices") {
            QVERIFY(noticer.listen(QHostAddress::LocalHost, port_));
            connect(&notices, &QTimer::timeout, this, [&] {
                for (QTcpSocket* socket : noticer.findChildren<QTcpSocket*>())
                    socket->write(messageOf({Command(ApplicationId("app"), Command::Killed)}));
            });
            connect(&noticer, &QTcpServer::newConnection, this, [&] { noticer.nextPendingConnection(); });
            notices.start(20);
        } else {
            old.emplace();
            QTRY_COMPARE(old->reports, QStringList{"Accepted"});
            if (predecessor == "busy")
                old->_server()->pauseAccepting();
        }

        constexpr int LockWait = 300;
        constexpr int ReplyTimeout = 200;
        FileLock::setLongestWait(LockWait);
        setReplyTimeout(ReplyTimeout);
        OutputCapture errors(stderr);
        QElapsedTimer clock;
        clock.start();
        Instance successor(switches);
        QTRY_COMPARE_WITH_TIMEOUT(successor.reports, QStringList{answer}, 60000);
        const qint64 waited = clock.elapsed();
        const QString written = errors.finish();

        const int bound = 3 * LockWait + ReplyTimeout;
        if (line.isEmpty()) {
            QCOMPARE_LT(waited, bound);
            QCOMPARE(written, QString());
        } else {
            // The wait ends at its bound, however many notices come; the margin is for a loaded machine.
            QCOMPARE_GE(waited, bound);
            QCOMPARE_LT(waited, 10 * bound);
            QCOMPARE(written, "ApplicationManager - " + line + " This one goes on without waiting for it.\n");
        }
        // An --abort that gave up has not done what it was asked, and says so by its exit status.
        QCOMPARE(successor.abortUnconfirmed(), switches.contains("--abort") && !line.isEmpty());
    }

    void aStartWithoutAnswerEnds_data()
    {
        QTest::addColumn<QString>("listener");
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("answer");
        QTest::newRow("silent") << "silent" << QStringList{} << "Accepted";
        QTest::newRow("silent, abort") << "silent" << QStringList{"--abort"} << "Denied";
        QTest::newRow("hangs up") << "hangs up" << QStringList{} << "Accepted";
        QTest::newRow("hangs up, abort") << "hangs up" << QStringList{"--abort"} << "Denied";
        QTest::newRow("no address") << "" << QStringList{"--server-host", "localhost"} << "Accepted";
        QTest::newRow("no address, abort") << "" << QStringList{"-q", "--server-host", "localhost"} << "Denied";
        QTest::newRow("no port") << "" << QStringList{"--server-port", "none"} << "Accepted";
        QTest::newRow("nobody, abort") << "" << QStringList{"--abort"} << "Denied";
    }

    void aStartWithoutAnswerEnds()
    {
        QFETCH(QString, listener);
        QFETCH(QStringList, switches);
        QFETCH(QString, answer);

        QTcpServer server;
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            ++connections;
            if (listener == "hangs up")
                server.nextPendingConnection()->close();
        });
        QVERIFY(listener.isEmpty() || server.listen(QHostAddress::LocalHost, port_));

        setReplyTimeout(400);
        Instance instance(switches);
        QTRY_COMPARE(instance.reports, QStringList{answer});
        // With pauses that double from 50 ms on. Without pauses it is hundreds.
        QVERIFY2(connections <= 8, qPrintable(QString::number(connections)));
    }

    void aRunningInstanceRetriesWithPauses()
    {
        auto server = std::make_unique<Instance>(QStringList(), "server");
        QTRY_COMPARE(server->reports, QStringList{"Accepted"});
        Instance instance;
        QTRY_COMPARE(instance.reports, QStringList{"Accepted"});

        // Before the instance hears of the loss, a listener that hangs up on everybody takes the port.
        server.reset();
        QTcpServer rude;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> times;
        connect(&rude, &QTcpServer::newConnection, this, [&] {
            times.append(clock.elapsed());
            rude.nextPendingConnection()->close();
        });
        QVERIFY(rude.listen(QHostAddress::LocalHost, port_));

        // The pauses double from 50 ms on; without them, these come within a few milliseconds.
        QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 5, 30000);
        for (qsizetype next = 1; next < 5; ++next)
            QVERIFY2(times[next] - times[next - 1] >= 45, qPrintable(QString::number(times[next] - times[next - 1])));
        QCOMPARE(instance.reports, QStringList{"Accepted"});
    }

    void theAddressIsRemembered()
    {
        XmlOptions::get() = Options();
        Instance instance({"--server-port", QString::number(port_), "--server-host", "127.0.0.2"});
        QTRY_COMPARE(instance.reports, QStringList{"Accepted"});
        QCOMPARE(instance._server()->serverPort(), port_);
        QCOMPARE(instance._server()->serverAddress(), QHostAddress("127.0.0.2"));

        const Options& options = XmlOptions::get();
        QCOMPARE(options.get<int>(Setting::SERVER_PORT), port_);
        QCOMPARE(options.text(Setting::SERVER_HOST), "127.0.0.2");
        QCOMPARE(options.option(Setting::SERVER_PORT).defaultRaw(), "8090");
        QCOMPARE(options.option(Setting::SERVER_HOST).defaultRaw(), "127.0.0.1");
    }

    void anAddressThatIsNoneIsRefused_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("warning");

        const QString port = "value \"%1\" of option --server-port is not a port from 1 to 65535. It is ignored; "
                             "the port stays %2.";
        const QString host = "value \"%1\" of option --server-host is not an IP address. It is ignored; the host "
                             "stays %2.";
        for (const char* value : {"abc", "0", "70000", "1.5"})
            QTest::newRow(value) << QStringList{"--server-port", value} << QString(Setting::SERVER_PORT)
                                 << port.arg(value);
        QTest::newRow("a name") << QStringList{"--server-host=localhost"} << QString(Setting::SERVER_HOST)
                                << host.arg("localhost");
        QTest::newRow("no address") << QStringList{"--server-host", "127.0.0.256"} << QString(Setting::SERVER_HOST)
                                    << host.arg("127.0.0.256");

        const QString elsewhere = "value \"%1\" of option --server-host is not an address of this machine. It is "
                                  "ignored; the host stays %2.";
        for (const char* value : {"203.0.113.7", "fe80::1%lo", "fe80::1"})
            QTest::newRow(value) << QStringList{"--server-host", value} << QString(Setting::SERVER_HOST)
                                 << elsewhere.arg(value);

        // Such a form names an address of this machine, but a server cannot listen at it.
        const QString mapped = "value \"%1\" of option --server-host is not an address that a server can listen at. "
                               "It is ignored; the host stays %2.";
        for (const char* value : {"::ffff:127.0.0.1", "::ffff:0.0.0.0"})
            QTest::newRow(value) << QStringList{"--server-host", value} << QString(Setting::SERVER_HOST)
                                 << mapped.arg(value);
    }

    void anAddressThatIsNoneIsRefused()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, setting);
        QFETCH(QString, warning);

        OutputCapture errors(stderr);
        Instance instance(switches);
        const QString written = errors.finish();

        // It goes on with the stored address, where the next start finds it, and says which that is.
        const Options& options = XmlOptions::get();
        QCOMPARE(options.get<int>(Setting::SERVER_PORT), port_);
        QCOMPARE(options.text(Setting::SERVER_HOST), "127.0.0.1");
        QCOMPARE(written, "ApplicationManager::storeAddress - " + warning.arg(options.text(setting)) + '\n');
        QTRY_COMPARE(instance.reports, QStringList{"Accepted"});
        QCOMPARE(instance._server()->serverPort(), port_);
        QCOMPARE(instance._server()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    }

    void everyAddressOfThisMachineIsServed_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("wildcard") << "0.0.0.0";
        QTest::newRow("IPv6 wildcard") << "::";
        QTest::newRow("IPv6 loop-back") << "::1";
        QTest::newRow("interface") << "<interface>";
        QTest::newRow("link-local") << "<link-local>";
        QTest::newRow("link-local by number") << "<link-local by number>";
    }

    void everyAddressOfThisMachineIsServed()
    {
        QFETCH(QString, host);
        if (host.startsWith(':') && !QFile::exists("/proc/net/if_inet6"))
            QSKIP("this machine speaks no IPv6");
        std::optional<OtherMachine> other;
        if (host.startsWith('<')) {
            other.emplace();
            if (!other->isUp())
                QSKIP(qPrintable(other->failure()));
            if (host != "<interface>" && other->ownLinkLocal.isNull())
                QSKIP("this machine speaks no IPv6");
            const QString linkLocal = other->ownLinkLocal.toString();
            const QString index = QString::number(QNetworkInterface::interfaceIndexFromName(other->ownInterface));
            host = host == "<interface>"    ? other->ownAddress.toString()
                   : host == "<link-local>" ? linkLocal
                                            : linkLocal.left(linkLocal.indexOf('%') + 1) + index;
        }

        OutputCapture errors(stderr);
        Instance instance({"--server-host", host});
        QCOMPARE(errors.finish(), QString());
        QCOMPARE(XmlOptions::get().text(Setting::SERVER_HOST), host);
        QTRY_COMPARE(instance.reports, QStringList{"Accepted"});
        QVERIFY(instance._server()->isListening());
        QCOMPARE(instance._server()->serverAddress(), QHostAddress(host));
    }

    /// Where the server listens at an address that other machines reach, they reach it, and it obeys none of them.
    void anotherMachineOrdersNothing()
    {
        const OtherMachine other;
        if (!other.isUp())
            QSKIP(qPrintable(other.failure()));
        Instance victim({"--server-host", "0.0.0.0"});
        QTRY_COMPARE(victim.reports, QStringList{"Accepted"});

        const auto stranger = other.inside([&] { return std::make_unique<Peer>(port_, other.ownAddress); });
        QVERIFY2(stranger, "cannot enter the other machine");
        QCOMPARE(stranger->socket.state(), QAbstractSocket::ConnectedState);
        Client* accepted = nullptr;
        const auto isStranger = [&](const Client* client) { return client->socket()->peerAddress() == other.address; };
        QTRY_VERIFY([&] {
            const QList<Client*> clients = victim.findChildren<Client*>();
            const auto found = std::ranges::find_if(clients, isStranger);
            accepted = found == clients.end() ? nullptr : *found;
            return accepted != nullptr;
        }());
        QSignalSpy heard(accepted, &Client::commandAvailable);
        QSignalSpy written(accepted->socket(), &QIODevice::bytesWritten);

        const QList types{Command::Abort,  Command::Raise,  Command::Option,  Command::Alive,
                          Command::Killed, Command::Unlock, Command::Request, Command::Identify};
        for (const auto type : types)
            stranger->send(type, victim._id(), {"app", "--replace"});
        stranger->send(Command::Request, ApplicationId("app", "stranger"));
        QTRY_COMPARE(heard.size(), types.size() + 1);

        // Nothing was registered or forgotten, and the instance hears only what this machine sends.
        Peer owner(port_);
        QVERIFY(owner.instances() == QList{victim._id()});
        owner.send(Command::SendGeometry, victim._id());
        QTRY_COMPARE(victim.reports, QStringList({"Accepted", "Send geometry"}));
        QCOMPARE(victim.state(), ApplicationManager::Running);

        // Nor does the other machine learn anything.
        QVERIFY(written.isEmpty());
        QCOMPARE(accepted->socket()->bytesToWrite(), 0);
    }

    void anotherAccountCannotSpeakForAnInstance()
    {
        Instance victim;
        QTRY_COMPARE(victim.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        if (!stranger)
            QSKIP("only root can act as two accounts");
        QSignalSpy heard(&victim, &ApplicationManager::commandRecieved);

        for (const auto type : {Command::Abort, Command::Raise, Command::Option, Command::Alive, Command::Killed})
            stranger->send(type, victim._id(), {"app", "--replace"});
        // A request for the same identity is one for an instance of the stranger's own, and so is the alive, which
        // denies the stranger's own starts.
        stranger->send(Command::Request, victim._id(), {"app", "--replace"});
        QCOMPARE(stranger->news(), QStringList({"Denied app", "Accepted app"}));
        QVERIFY(stranger->instances() == QList{victim._id()});

        Peer owner(port_);
        stranger->send(Command::Unlock, victim._id());
        QCOMPARE(stranger->instances().size(), 0);
        QVERIFY(owner.instances() == QList{victim._id()});

        // Nor when the instance is missing from the registry.
        owner.send(Command::Unlock, victim._id());
        QCOMPARE(owner.instances().size(), 0);
        stranger->send(Command::Abort, victim._id());
        stranger->send(Command::Killed, victim._id());
        stranger->news();

        owner.send(Command::SendGeometry, victim._id());
        QTRY_COMPARE(victim.reports, QStringList({"Accepted", "Send geometry"}));
        QCOMPARE(heard.size(), 1);
    }

    /// However often another account connects anew, what it sends adds little to the output while the server runs.
    void anotherAccountsConnectionsShareTheirTraces()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        if (!strangerAt(port_))
            QSKIP("only root can act as another account");
        QByteArray attributes;
        for (int number = 0; number < 100; ++number)
            attributes += " z" + QByteArray::number(number) + "='1'";

        const QString output = outputOf([&] {
            for (int connection = 0; connection < 10; ++connection) {
                const std::unique_ptr<Peer> stranger = strangerAt(port_);
                stranger->socket.write("<_t><c t='12'" + attributes + "/></_t>");
                stranger->news();
            }
        });
        QVERIFY2(output.toUtf8().size() <= Client::MaximumTraceSize + 100, qPrintable(output.right(300)));
        QVERIFY(output.endsWith("the rest of these traces is left out.\n"));

        // Nor do the notices of a connection's end, which name what it registered, at a level that shows them.
        const QString name(Client::MaximumIdentitySize / 2, 'n');
        const std::unique_ptr<Peer> watcher = strangerAt(port_);
        std::unique_ptr<Peer> stranger = strangerAt(port_);
        stranger->send(Command::Request, ApplicationId(name));
        QVERIFY(stranger->news().contains("Accepted " + name));
        watcher->news();
        const QString closing = outputOf([&] {
            const auto restore = qScopeGuard([] { Debug::setLevel(0); });
            Debug::setLevel(1);
            stranger.reset();
            QTRY_VERIFY(!watcher->received.isEmpty());
        });
        QCOMPARE(watcher->news(), QStringList{"Killed " + name});
        QVERIFY(!closing.contains(name));
    }

    /// An instance obeys its server, also one that another account runs. The names that such a server sends add little
    /// to the output, however often the instance connects to it anew; those of the user's own are all written.
    void aServerOfAnotherAccountWritesLittleOutput()
    {
        QByteArray attributes;
        for (int number = 0; number < 100; ++number)
            attributes += " z" + QByteArray::number(number) + "='1'";
        const QByteArray message = "<_t>" + QByteArray("<c t='12'" + attributes + "/>").repeated(10) + "</_t>";
        constexpr int Messages = 20;

        // The system takes the owner of an accepted socket from the account that accepts it.
        const uid_t user = ::geteuid();
        for (const uid_t account : {user, uid_t(Crowd::FirstAccount)}) {
            if (::seteuid(account) != 0)
                QSKIP("only root can act as another account");
            QTcpServer server;
            const bool listens = server.listen(QHostAddress::LocalHost, port_);
            server.pauseAccepting();
            QVERIFY(::seteuid(user) == 0 && listens);

            Instance instance;
            const QSignalSpy connected(instance._client()->socket(), &QTcpSocket::connected);
            const QString output = outputOf([&] {
                for (int connection = 0; connection < 2; ++connection) {
                    QTRY_COMPARE(connected.size(), connection + 1);
                    QVERIFY(::seteuid(account) == 0);
                    const bool accepts = server.waitForNewConnection(Never);
                    QVERIFY(::seteuid(user) == 0 && accepts);
                    QTcpSocket* accepted = server.nextPendingConnection();
                    server.pauseAccepting(); // which taking a connection ends
                    accepted->write(message.repeated(Messages));
                    if (connection == 0) {
                        // Unread input would make the system reset the connection and drop what it holds.
                        QVERIFY(accepted->waitForReadyRead(Never));
                        accepted->readAll();
                        accepted->disconnectFromHost();
                        continue;
                    }
                    accepted->write(messageOf({Command(instance._id(), Command::Accepted)}));
                    QTRY_COMPARE(instance.reports, QStringList{"Accepted"});
                }
            });
            if (account == user) {
                QCOMPARE(output.count('\n'), 2 * Messages * 10 * 100);
            } else {
                QVERIFY2(output.toUtf8().size() <= Client::MaximumTraceSize + 100, qPrintable(output.right(300)));
                QVERIFY(output.endsWith("the rest of these traces is left out.\n"));
            }
        }
    }

    /// The user name and the display are easy to guess. What another account hears in answer to its commands about
    /// an identity is the same whether the user runs it or not, and it does not hear which identity the server has.
    void anotherAccountCannotTellWhatTheUserRuns()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        if (!stranger)
            QSKIP("only root can act as another account");
        const ApplicationId users("app");
        const auto probe = [&] {
            stranger->received.clear();
            for (const auto type : {Command::Identify, Command::SendGeometry, Command::Alive})
                stranger->send(type, users);
            stranger->send(Command::Alive, ApplicationId("end"));
            QStringList heard;
            const auto isLast = [&] {
                return !stranger->received.isEmpty() && stranger->received.back().id().name() == "end";
            };
            if (!QTest::qWaitFor(isLast, Never))
                return heard;
            for (const Command& command : std::as_const(stranger->received))
                heard.append(command.commandName() + ' ' + command.id().name() + ' ' + command.id().user());
            return heard;
        };

        const QStringList answer = probe();
        QCOMPARE(answer, QStringList({"Server  ", "Denied app " + users.user(), "Denied end " + users.user()}));
        auto user = std::make_unique<Instance>();
        QTRY_COMPARE(user->reports, QStringList{"Accepted"});
        QCOMPARE(probe(), answer);
        user.reset();
        Peer watcher(port_);
        QTRY_COMPARE(watcher.instances().size(), 1);
        QCOMPARE(probe(), answer);
        QCOMPARE(watcher.news().filter("app"), QStringList());
    }

    /// Every Identify of another account is answered with all that it registered: a short command must not have the
    /// server write megabytes.
    void anotherAccountRegistersNoIdentityOfGreatLength()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        if (!stranger)
            QSKIP("only root can act as another account");
        const QString tooLong(2 * Client::MaximumIdentitySize, u'>');
        stranger->send(Command::Request, ApplicationId(tooLong, "a@1"));
        QCOMPARE(stranger->news(), QStringList());
        const QString isLong(Client::MaximumIdentitySize / 2, u'>');
        stranger->send(Command::Request, ApplicationId(isLong, "a@1"));
        QCOMPARE(stranger->news(), QStringList{"Accepted " + isLong});
        QCOMPARE(stranger->instances(), QList({ApplicationId(isLong, "a@1")}));

        // The user's own are not bounded.
        Peer own(port_);
        const ApplicationId long_(QString(4 * Client::MaximumIdentitySize, u'>'), "a@1");
        own.send(Command::Request, long_);
        QCOMPARE(own.news(), QStringList{"Accepted " + long_.name()});
    }

    /// Another account that registers the user's identity first has registered an identity of its own.
    void anotherAccountCannotTakeTheUsersIdentity()
    {
        Instance server({}, "server");
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        if (!stranger)
            QSKIP("only root can act as another account");
        const ApplicationId next("app");
        stranger->send(Command::Request, next);
        QCOMPARE(stranger->news(), QStringList{"Accepted app"});

        auto first = std::make_unique<Instance>();
        QTRY_COMPARE(first->reports, QStringList{"Accepted"});
        Instance second({"/data/plot.png"});
        QTRY_COMPARE(second.reports, QStringList{"Denied"});
        QSignalSpy heard(first.get(), &ApplicationManager::commandRecieved);
        stranger->send(Command::Killed, next);
        stranger->news();
        QVERIFY(heard.isEmpty());

        auto abort = std::make_unique<Instance>(QStringList{"--abort"});
        QTRY_COMPARE(first->reports, QStringList({"Accepted", "Raise", "Abort"}));
        first.reset();
        QTRY_COMPARE(abort->reports, QStringList{"Denied"});
        abort.reset();

        // The stranger has heard nothing of the user's starts, and its registration stays its own.
        Peer watcher(port_);
        QTRY_COMPARE(watcher.instances().size(), 1);
        QCOMPARE(stranger->news(), QStringList());
        QVERIFY(stranger->instances() == QList{next});
        const std::unique_ptr<Peer> strangersNext = strangerAt(port_);
        strangersNext->send(Command::Request, next);
        QCOMPARE(strangersNext->news(), QStringList());
        QCOMPARE(stranger->news(), QStringList{"Raise app"});
    }

    void anotherAccountsCommandsReachOnlyItsOwnConnections()
    {
        Instance victim;
        QTRY_COMPARE(victim.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        const std::unique_ptr<Peer> neighbour = strangerAt(port_);
        if (!stranger || !neighbour)
            QSKIP("only root can act as another account");
        Peer watcher(port_);
        QCOMPARE(neighbour->news(), QStringList());
        const auto passedOn = [](const Peer& peer, const QString& prefix) {
            return std::ranges::count_if(peer.received, [&](const Command& command) {
                return command.command() == Command::SendGeometry && command.id().name().startsWith(prefix);
            });
        };
        const auto hasHeardLast = [](const Peer& peer) {
            return !peer.received.isEmpty() && peer.received.back().id().name() == "last";
        };

        // A few of a long message of another account are handed on, to that account's connections alone, and its
        // orders are obeyed.
        const QByteArray last = messageOf({Command(ApplicationId("last"), Command::SendGeometry)});
        const QList<Command> many = QList{Command(ApplicationId("app", "stranger"), Command::Request)} +
                                    numbered(Command::SendGeometry, "s", 1000);
        stranger->socket.write(messageOf(many) + last);
        QTRY_VERIFY(hasHeardLast(*neighbour));
        QCOMPARE(passedOn(*neighbour, "s"), Client::MaximumElementsPerRead - 1);
        QCOMPARE(stranger->news(), QStringList{"Accepted app"});
        const QStringList heard = watcher.news();
        QVERIFY2(heard.filter("Send geometry").isEmpty(), qPrintable(heard.join(", ")));
        QCOMPARE(victim.reports, QStringList{"Accepted"});

        // What the user's account sends still reaches everybody, all of it.
        neighbour->received.clear();
        watcher.socket.write(messageOf(numbered(Command::SendGeometry, "w", 1000)) + last);
        QTRY_VERIFY(hasHeardLast(*neighbour));
        QCOMPARE(passedOn(*neighbour, "w"), 1000);
    }

    void hangingUpAtOnceDoesNotHideTheAccount()
    {
        if (!File("/proc/net/tcp").exists())
            QSKIP("this system does not tell who owns a connection");
        Instance victim;
        QTRY_COMPARE(victim.reports, QStringList{"Accepted"});

        // All this happens before the server's next turn, when the system has forgotten whose socket it was.
        Peer(port_).send(Command::Abort, victim._id());

        Peer owner(port_);
        owner.news();
        owner.send(Command::SendGeometry, victim._id());
        QTRY_COMPARE(victim.reports, QStringList({"Accepted", "Send geometry"}));
    }

    void anotherAccountsCrowdLeavesRoomForTheUser()
    {
        Instance first;
        QTRY_COMPARE(first.reports, QStringList{"Accepted"});
        const std::unique_ptr<Peer> stranger = strangerAt(port_);
        if (!stranger)
            QSKIP("only root can act as another account");
        stranger->send(Command::Request, ApplicationId("app", "stranger"));
        QCOMPARE(stranger->news(), QStringList{"Accepted app"});

        Crowd crowd(port_, 100);
        QVERIFY(crowd.waitUntilDone());
        Peer watcher(port_);
        QCOMPARE(watcher.instances().size(), 1);

        // Another account keeps a few connections, the one that has spoken among them, and the user any number.
        QVERIFY2(openConnections(first).size() <= 12, qPrintable(QString::number(openConnections(first).size())));
        std::vector<std::unique_ptr<Peer>> own;
        for (int count = 0; count < 20; ++count) {
            own.push_back(std::make_unique<Peer>(port_));
            QCOMPARE(own.back()->instances().size(), 1);
        }
        QVERIFY(stranger->instances() == QList{ApplicationId("app", "stranger")});
    }

    void aStartAmongAnotherAccountsConnectionsFindsTheInstance()
    {
        Instance first;
        QTRY_COMPARE(first.reports, QStringList{"Accepted"});

        // The server looks up the owner of each connection. That once took longer, the more sockets the machine had.
        Crowd sockets(0, 12000);
        if (!sockets.isValid())
            QSKIP("only root can act as another account");
        QVERIFY(sockets.waitUntilDone());
        Crowd stream(port_, 60);
        QVERIFY(stream.waitUntilDone());

        setReplyTimeout(2000); // the usual time
        Instance second;
        QTRY_COMPARE(second.reports, QStringList{"Denied"});
    }

    /// Connections that the server has not taken yet wait in the system, which holds many, so that a start of the
    /// user's among them gets in while other accounts connect faster than the server takes them.
    void aStartGetsInBehindABurstOfConnections()
    {
        Instance first;
        QTRY_COMPARE(first.reports, QStringList{"Accepted"});
        first._server()->pauseAccepting();
        std::vector<std::unique_ptr<QTcpSocket>> burst(100);
        for (auto& socket : burst) {
            socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, port_);
        }
        const auto isConnected = [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; };
        QTRY_VERIFY(std::ranges::all_of(burst, isConnected));

        Instance second;
        QTRY_COMPARE(second._client()->socket()->state(), QAbstractSocket::ConnectedState);
        first._server()->resumeAccepting();
        QTRY_COMPARE(second.reports, QStringList{"Denied"});
    }

    void anotherAccountsInputTakesLittleMemory()
    {
        Instance server;
        QTRY_COMPARE(server.reports, QStringList{"Accepted"});
        const qint64 before = allocatedBytes();
        {
            // With an account for each, so that no bound on the connections of one account is what keeps memory low.
            Crowd crowd(port_, 200, Crowd::AccountEach, Client::MaximumMessageSize - 100);
            if (!crowd.isValid())
                QSKIP("only root can act as another account");
            QVERIFY(crowd.waitUntilDone());
            QTRY_VERIFY(hasReadAll(server));
            const qint64 held = allocatedBytes() - before;
            QVERIFY2(held < 16 << 20, qPrintable(QString::number(held)));
        }

        QTRY_COMPARE(openConnections(server).size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 left = allocatedBytes() - before;
        QVERIFY2(left < 2 << 20, qPrintable(QString::number(left)));
        QCOMPARE(Peer(port_).instances().size(), 1);
    }
};

DRAVINOTE_TEST_MAIN(ChannelTest)
#include "ChannelTest.moc"
