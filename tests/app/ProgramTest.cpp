/*
 * Runs the real executable as child processes and checks how starts, instances, signals and the
 * stored files work together. init() writes a port and a long reply timeout into the sandbox's
 * resource file, which the children then read. A test waits for a trace of a Run to know how far
 * it has come, acts on it with a signal or another Run, and then checks exit codes, output and
 * files. A Peer asks the server directly which instances it knows.
 */
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/Version.h"
#include "digitizer/data/ImageRecordList.h"
#include "foundation/XmlOptions.h"
#include "server/Peer.h"
#include "server/ServerSettings.h"
#include "support/ChildProcess.h"
#include "support/Crowd.h"
#include "support/SandboxTest.h"

#include <QImage>

#include <csignal>
#include <optional>

namespace {

// Traces that mark a point in the start. Without the first one in its output, a run counts as
// having opened no window.
constexpr char WindowBuilt[] = "Application::_installActions.";
constexpr char AsksForFile[] = "Application::_open.";
/// Another text for 127.0.0.1.
constexpr char ShortLocalHost[] = "127.1";

// The trace of a stored record being shown, complete with path and version, so that another file's
// trace does not match.
QByteArray shows(const QString& file)
{
    return "Application::_showStored - file: " + file.toUtf8() + " version: 0";
}

/// One run of the real program, which the test follows by its traces.
class Run : public ChildProcess
{
public:
    explicit Run(const QStringList& arguments = {}, const Variables& variables = {}, int openFiles = 0)
        : ChildProcess(DRAVINOTE_EXECUTABLE, arguments, variables, openFiles)
    {
    }
};

} // namespace

class ProgramTest : public SandboxTest
{
    Q_OBJECT

    quint16 port_ = 0;
    File image_;

    void init() override
    {
        SandboxTest::init();
        port_ = freePort();
        // The name is not plain ASCII, so paths are also tested for surviving arguments, traces
        // and XML.
        image_ = homeFile("größe.png");
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(image_));

        XmlOptions::get().set(Setting::DEBUG_LEVEL, 1);
        XmlOptions::get().set(Setting::SERVER_PORT, port_);
        // Comes last because it also writes the file, and with it the two settings above. The long
        // delay keeps a slow machine from making a second start give up on the first.
        setReplyTimeout(10 * Patience);
    }

    // Children learn of the delay from the file, so a call affects the runs started after it.
    static void setReplyTimeout(int delay)
    {
        XmlOptions::get().set(Setting::SERVER_TIMEOUT_DELAY, delay);
        QVERIFY(XmlOptions::write());
    }

    static bool isStored(const File& image)
    {
        // A child wrote the file, so the options in this process are stale until they are loaded
        // again. Callers also rely on this when they read settings next.
        loadOptions();
        return ImageRecordList().contains(image, 0);
    }

private slots:
    void helpAndVersionNeedNoDisplay()
    {
        // With the xcb platform and no display, Qt cannot start a graphical application, so exit
        // code 0 shows that none was needed.
        const QMap<QString, QString> noDisplay{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}};
        // Without the file, the runs must do without stored settings, and the check further down
        // shows that they create it.
        QVERIFY(XmlOptions::file().remove());

        Run version({"--version"}, noDisplay);
        QCOMPARE(version.exitCode(), 0);
        QVERIFY(version.output().endsWith("Qt: " + QByteArray(qVersion()) + "\nDravinote: " + ProgramVersion + '\n'));

        // An option of Qt's own stands in front, and must neither be refused nor hide the -h
        // behind it.
        Run help({"-style", "fusion", "-h"}, noDisplay);
        QCOMPARE(help.exitCode(), 0);
        for (const char* text : {"Usage: \n  dravinote [options] [file]\n", "-r, --replace", "-h, --help", "-style"})
            QVERIFY2(help.output().contains(text), text);

        QVERIFY(XmlOptions::file().exists());
        QVERIFY(!contentOf(XmlOptions::file()).contains("RC_FILE"));
    }

    void anOldDatabaseIsMovedIntoTheResourceFile()
    {
        QDomDocument document;
        document.appendChild(ImageRecord::List({ImageRecord(image_)}).domElement(document));
        const File old = makeFile(".dravinote_db", document.toByteArray());

        Run run;
        QVERIFY(run.waitFor(shows(image_)));
        QVERIFY(run.output().contains("POINT_SIZE"));
        // The record has been shown by now, so the old file may go: its contents must have reached
        // the resource file.
        QVERIFY(!old.exists());
        QCOMPARE(run.stop(), 0);
    }

    void aSecondStartEndsAtOnce()
    {
        // The identity crosses the channel in both directions, and must arrive as it left.
        const Run::Variables user{{"USERNAME", "jürgen"}};
        Run first({}, user);
        QVERIFY(first.waitFor(AsksForFile));
        // value(0) gives a default identity for an empty list, so a missing instance fails the
        // check and does not crash the test.
        QVERIFY(Peer(port_).instances().value(0).user().startsWith("jürgen@"));

        Run second({"größe.png"}, user);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.output().contains(WindowBuilt));
        // The argument was a relative name, but the trace must hold the full path.
        QVERIFY(second.output().contains(image_.toUtf8()));

        QVERIFY(first.waitFor("_processCommand: Raise"));
        QCOMPARE(first.stop(), 0);
        // A plain second start raises the first window and ends. Its image is not passed on, so
        // nobody stores it.
        QVERIFY(!isStored(image_));
    }

    void aSecondStartRunsWhenTheFirstHangs()
    {
        Run first({image_});
        QVERIFY(first.waitFor(shows(image_)));
        // A stopped process keeps its listening socket. The system still completes connections to
        // it, but no answer comes, and the second start has to notice that by its timeout.
        first.sendSignal(SIGSTOP);

        // Set after the first run has started and before the second, which thus gives up after 200
        // ms and opens its own window.
        setReplyTimeout(200);
        Run second({image_});
        QVERIFY(second.waitFor(shows(image_)));
        QCOMPARE(second.stop(), 0);
    }

    void replacingLosesNothing_data()
    {
        QTest::addColumn<bool>("sharedServer");
        QTest::newRow("the old instance is the server") << false;
        QTest::newRow("another user's is") << true;
    }

    void replacingLosesNothing()
    {
        QFETCH(bool, sharedServer);
        std::optional<Run> server;
        if (sharedServer) {
            // This run takes the port first, so the old instance has to join as a client of
            // another user's server.
            server.emplace(QStringList(), QMap<QString, QString>{{"USERNAME", "somebody else"}});
            QVERIFY(server->waitFor(AsksForFile));
        }

        // The record and the setting, which names the same address, are in the old instance's memory only.
        Run old({"--server-host", ShortLocalHost, image_});
        QVERIFY(old.waitFor(shows(image_)));

        Run successor({"--replace"});
        // The successor was given no image, so it can know the record only from what the old
        // instance handed on or stored.
        QVERIFY(successor.waitFor(shows(image_)));
        QCOMPARE(old.exitCode(), 0);

        // Finds the successor and ends at once, which shows that the successor is reachable as the
        // running instance.
        Run third;
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(successor.stop(), 0);
        QCOMPARE(successor.output().count(WindowBuilt), 1);
        loadOptions();
        // The host was given to the old instance on its command line, and must still have outlived
        // two changes of process.
        QCOMPARE(XmlOptions::get().text(Setting::SERVER_HOST), ShortLocalHost);
    }

    void abortEndsBothAndNeverOpensAWindow()
    {
        Run alone({"--abort"});
        // With nothing to end, the option is no error.
        QCOMPARE(alone.exitCode(), 0);
        QVERIFY(!alone.output().contains(WindowBuilt));

        Run old({"--server-host", ShortLocalHost, image_});
        QVERIFY(old.waitFor(shows(image_)));

        Run abort({"-q"});
        QCOMPARE(abort.exitCode(), 0);
        QVERIFY(!abort.output().contains(WindowBuilt));
        // Checked before the old instance's exit code: the record must be in the file by the time
        // the aborting run has ended. The call also loads the options that the next line reads.
        QVERIFY(isStored(image_));
        QCOMPARE(XmlOptions::get().text(Setting::SERVER_HOST), ShortLocalHost);
        QCOMPARE(old.exitCode(), 0);
    }

    void anotherUserOrDisplaySharesTheServerAndInheritsIt_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("identity");
        // The identity is made of user and display, so a change in either makes another instance.
        // The user name comes before the @, and display :7 appears as 7 behind it.
        QTest::newRow("user") << "USERNAME"
                              << "somebody else"
                              << "somebody else@";
        QTest::newRow("display") << "DISPLAY"
                                 << ":7"
                                 << "@7";
    }

    void anotherUserOrDisplaySharesTheServerAndInheritsIt()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, identity);

        Run first({image_});
        QVERIFY(first.waitFor(shows(image_)));
        Run other({image_}, {{variable, value}});
        QVERIFY(other.waitFor(shows(image_)));
        // Two windows, yet one server knows both.
        QCOMPARE(Peer(port_).instances().size(), 2);

        QCOMPARE(first.stop(), 0);
        // The first acceptance came from the server that has just ended. The second shows that the
        // remaining instance has found its place again, and asking for the list earlier could
        // fail.
        QVERIFY(other.waitFor("_processCommand: Accepted", 2));
        const QList<Server::ApplicationId> left = Peer(port_).instances();
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.front().user().contains(identity), qPrintable(left.front().user()));
        QCOMPARE(other.stop(), 0);
    }

    void aHostThatIsNoAddressDelaysNoStart()
    {
        // Refused, once, and the start goes on at the stored address.
        Run first({"--server-host", "localhost", "--server-port", "abc", image_});
        QVERIFY(first.waitFor(shows(image_)));
        // The instance answers at the stored port, so the unusable "abc" has not replaced it.
        QVERIFY(Peer(port_).instances().size() == 1);
        QCOMPARE(first.stop(), 0);
        // Each warning must come exactly once, so a second parse of the arguments must not repeat
        // it.
        for (const char* warning :
             {R"("localhost" of option --server-host is not)", R"("abc" of option --server-port)"})
            QVERIFY2(first.errors().count(warning) == 1, first.errors());
        loadOptions();
        QCOMPARE(XmlOptions::get().get<int>(Setting::SERVER_PORT), port_);
        // A refused value must not reach the file, where it would trouble later starts.
        QVERIFY(!contentOf(XmlOptions::file()).contains("localhost"));

        // One that the resource file holds delays none either.
        XmlOptions::get().setRaw(Setting::SERVER_HOST, "localhost");
        QVERIFY(XmlOptions::write());
        Run later({image_});
        QVERIFY(later.waitFor(shows(image_)));
        QCOMPARE(later.stop(), 0);
    }

    void aCrowdOfOtherAccountsLeavesRoom_data()
    {
        QTest::addColumn<bool>("accountEach");
        QTest::newRow("one account") << false;
        QTest::newRow("an account for each connection") << true;
    }

    void aCrowdOfOtherAccountsLeavesRoom()
    {
        QFETCH(bool, accountEach);
        constexpr int UsualOpenFiles = 1024;
        // The limit is set for the child, so the result does not depend on the machine's own
        // limit.
        Run first({image_}, {}, UsualOpenFiles);
        QVERIFY(first.waitFor(shows(image_)));

        // 1024 + 76 makes 1100 connections, more than the instance may have files open, so it
        // cannot keep them all.
        Crowd crowd(port_, UsualOpenFiles + 76, accountEach ? Crowd::AccountEach : Crowd::OneAccount);
        if (!crowd.isValid())
            QSKIP("only root can act as other accounts");
        QVERIFY2(crowd.waitUntilDone(), "the instance takes in no more connections");

        // A second start finds the instance within the usual time, and the instance can still write its files.
        setReplyTimeout(2000);
        Run second({image_});
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.output().contains(WindowBuilt));
        QVERIFY(first.waitFor("_processCommand: Raise"));
        // Storing on exit needs a free file descriptor, so a full table would show up here.
        QCOMPARE(first.stop(), 0);
        QVERIFY(isStored(image_));
    }

    void aSignalStoresEverything_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("moment");

        // The signal is sent once this trace appears, so it meets the program while a message
        // waits for an answer.
        const QByteArray dialog = "InformationDialog::InformationDialog";
        QTest::newRow("idle") << SIGINT << QStringList{"größe.png"} << QByteArray("_showStored");
        QTest::newRow("a closed terminal") << SIGHUP << QStringList{"größe.png"} << QByteArray("_showStored");
        QTest::newRow("in a dialog") << SIGTERM << QStringList{"missing.png"} << dialog;
        QTest::newRow("in a dialog before the event loop")
            << SIGTERM << QStringList{"--no-server", "missing.png"} << dialog;
    }

    void aSignalStoresEverything()
    {
        QFETCH(int, number);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, moment);

        Run run(arguments);
        QVERIFY(run.waitFor(moment));
        QCOMPARE(run.stop(number), 0);
        QVERIFY(run.output().contains("interrupt - Recieved signal " + QByteArray::number(number) + '\n'));
        // The file is the last argument in every row. Even the missing image must have its record
        // stored.
        QVERIFY(isStored(homeFile(arguments.back())));
    }

    void aHangUpThatWasIgnoredAtTheStartStaysIgnored()
    {
        // nohup ignores the hang-up signal and then runs the program, which inherits that.
        // Installing a handler regardless would undo the user's wish.
        ChildProcess run("nohup", {DRAVINOTE_EXECUTABLE, image_});
        QVERIFY(run.waitFor(shows(image_)));
        run.sendSignal(SIGHUP);
        QCOMPARE(run.stop(), 0);
        // stop() sends SIGTERM, and that one must be handled as usual.
        QVERIFY(run.output().contains("interrupt - Recieved signal " + QByteArray::number(SIGTERM) + '\n'));
        // The line break matters: SIGHUP is 1 and SIGTERM is 15, so without it "signal 1" would be
        // found in "signal 15".
        QVERIFY(!run.output().contains("interrupt - Recieved signal " + QByteArray::number(SIGHUP) + '\n'));
    }

    void aSignalEndsAStartThatIsUnderWay()
    {
        // Takes the port and says nothing, so the first run is kept waiting for a reply when the
        // signal comes. The second run covers a start without the channel.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, port_));
        for (const QStringList& arguments : {QStringList(), QStringList{"--no-server"}}) {
            Run run(arguments);
            // An early trace, so the signal arrives while the start is still going on.
            QVERIFY(run.waitFor("DEBUG_LEVEL"));
            QCOMPARE(run.stop(), 0);
        }
    }

    void aFailedLastWriteGivesStatusOne()
    {
        Run run({image_});
        QVERIFY(run.waitFor(shows(image_)));

        // Unlike missing permissions, a directory is in the way of root too.
        QVERIFY(XmlOptions::file().remove());
        // The slash makes .dravinoterc a directory, and with a file in it, it is not empty and
        // cannot simply be replaced.
        makeFile(".dravinoterc/in the way");
        QCOMPARE(run.stop(), 1);
        // Records and settings go into the same file, but each failure must be reported, with the
        // path.
        for (const QByteArray& failure :
             {QByteArray("unable to save to "), QByteArray("unable to write the settings to ")})
            QVERIFY2(run.errors().contains(failure + XmlOptions::file().toUtf8()), run.errors());
    }
};

DRAVINOTE_TEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
