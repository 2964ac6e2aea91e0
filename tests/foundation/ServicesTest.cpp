/*
 * Tests the small services that the rest of the program leans on: live object counts, levelled
 * traces, the handler for Qt's messages, the user name, separators and time stamps. Much of it
 * works on state of the whole process, such as the trace level and the environment, so the tests
 * set what they need first. Output is captured and compared as text, and a message that ends the
 * process is raised in a forked child.
 */
#include "foundation/CounterMap.h"
#include "foundation/Debug.h"
#include "foundation/ErrorHandler.h"
#include "foundation/TextSeparator.h"
#include "foundation/TimeStamp.h"
#include "foundation/Util.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include <QThread>

#include <csignal>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Space {
template <typename T>
struct Traced
{
    // The signature is awkward on purpose: template arguments, commas and a pointer surround the
    // name. Debug::entry() is given no name and must still print just "Traced::lookUp.", without
    // the namespace.
    const QMap<T, T>* lookUp(const QList<T>&) const
    {
        Debug::entry();
        return nullptr;
    }
};
} // namespace Space

/// Counters, traces, Qt's messages, the environment and time stamps.
class ServicesTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void countsLiveObjectsAcrossThreads()
    {
        // The fallback of -1 tells a name that was never counted from one whose objects are all
        // gone, which gives 0.
        const auto count = [] { return CounterMap::get().counts().value("Sample", -1); };
        QCOMPARE(count(), -1);
        {
            Counter first("Sample");
            const Counter copy(first);
            // The copy counts as an object of its own, but assigning between equal names changes
            // nothing, so the count stays at 2.
            first = copy;

            const auto churn = [] {
                for (int index = 0; index < 20'000; ++index) {
                    const Counter sample("Sample");
                    // 500 changing names make both threads add entries to the shared map while
                    // they also count "Sample" up and down.
                    const Counter other(std::to_string(index % 500));
                }
            };
            const std::unique_ptr<QThread> worker(QThread::create(churn));
            worker->start();
            churn();
            // The worker has to finish before the count is read, or its live samples would be
            // included.
            worker->wait();
            QCOMPARE(count(), 2);
        }
        QCOMPARE(count(), 0);
    }

    void tracesByLevel()
    {
        const auto traceAt = [](int level) {
            Debug::setLevel(level);
            return outputOf([] {
                Debug::trace(0, "zero ");
                Debug::trace("one ");
                Space::Traced<int>().lookUp({});
                Debug::line(2, "two ", 2);
                Debug::stream(3) << "three" << Qt::endl;
            });
        };
        QCOMPARE(traceAt(-1), "");
        QCOMPARE(traceAt(0), "zero ");
        // A trace without a level is hidden at 0 but shown at 2, and the line of level 3 stays
        // hidden.
        QCOMPARE(traceAt(2), "zero one Traced::lookUp.\ntwo 2\n");
    }

    /// Every way of tracing counts against the allowance in force, and what goes beyond it is one note. A nested
    /// allowance counts apart, and where none is in force nothing is left out.
    void anAllowanceBoundsWhatTheTracesWrite()
    {
        Debug::setLevel(0);
        const QString note = "Debug::Allowance - spent: the rest of these traces is left out.\n";
        // The first trace takes 10 of the 20 and "abcdefgh" with its line break 9, leaving 1.
        // "beyond" no longer fits, so the note appears and the rest is set to -1, which keeps
        // later lines silent without a second note. The inner allowance of 4 is already too small
        // for "nested", and nothing of it is charged to the outer one.
        qint64 left = 20;
        qint64 nested = 4;
        const QString output = outputOf([&] {
            const Debug::Allowance allowance(&left);
            Debug::trace(0, "0123456789");
            {
                const Debug::Allowance inner(&nested);
                Debug::line(0, "nested");
                Debug::line(0, "dropped");
            }
            Debug::line(0, "abcdefgh");
            Debug::output() << "beyond" << Qt::endl;
            Debug::line(0, "dropped");
        });
        QCOMPARE(output, "0123456789" + note + "abcdefgh\n" + note);
        QCOMPARE(left, -1);
        QCOMPARE(outputOf([] { Debug::line(0, "free"); }), "free\n");
    }

    void hiddenLinesDoNotPileUp()
    {
        const auto heapSize = [] { return ::mallinfo2().uordblks + ::mallinfo2().hblkhd; };
        const QString line(1000, 'x');
        const size_t before = heapSize();
        // If hidden text were buffered, 5,000 lines of 1,000 characters would add at least 5
        // million bytes, far above the limit of 1 million.
        for (int count = 0; count < 5000; ++count)
            Debug::stream(1) << line << Qt::endl;
        QVERIFY(heapSize() < before + 1'000'000);
    }

    void filtersQtMessages()
    {
        OutputCapture errors(stderr);
        ErrorHandler::Throw(QtDebugMsg, "chatter");
        ErrorHandler::Throw(QtWarningMsg, "so: QPainter::end: Painter not active, aborted!");
        ErrorHandler::Throw(QtWarningMsg, "odd");
        ErrorHandler::Throw(QtCriticalMsg, "bad");
        // Debug messages and the painter warning are dropped. A critical message gets through,
        // labelled "unknown".
        QCOMPARE(errors.finish(), "ErrorHandler::Throw - warning: odd\nErrorHandler::Throw - unknown: bad\n");
    }

    /// A message of Qt's can hold what a file gave, such as a picture as data, and is written only in part then.
    void writesALongMessageInPart()
    {
        OutputCapture errors(stderr);
        const QByteArray data = "Could not create image from data:;base64," + QByteArray(1 << 20, 'A');
        ErrorHandler::Throw(QtWarningMsg, data.constData());
        const QString written = errors.finish();
        QVERIFY2(written.size() < 5000, qPrintable(QString::number(written.size())));
        QVERIFY(written.startsWith("ErrorHandler::Throw - warning: Could not create image from data:;base64,AAA"));
        // The first 4096 bytes are written and the rest is given as a number. The message has 41
        // bytes before its 1,048,576 letters, so 1,044,521 are reported.
        QVERIFY(written.endsWith(QString("… (%1 characters more)\n").arg(data.size() - 4096)));
    }

    void abortsOnFatalMessage()
    {
        OutputCapture errors(stderr);
        // A fatal message aborts the process, so it is raised in a child, which shares the
        // captured stderr.
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit noCoreFile{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCoreFile);
            // The test framework may have its own handler for this signal, which the child would
            // inherit. The default action makes the child die of SIGABRT, as the parent checks.
            std::signal(SIGABRT, SIG_DFL);
            ErrorHandler::Throw(QtFatalMsg, "QSocketNotifier: invalid socket");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(errors.finish(), "ErrorHandler::Throw - fatal: QSocketNotifier: invalid socket\n");
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    }

    void findsTheUser()
    {
        qunsetenv("USERNAME");
        qunsetenv("USER");
        QCOMPARE(Util::user(), "unknown user");
        qputenv("USER", "a=b");
        QCOMPARE(Util::user(), "a=b");
        // USERNAME goes before USER as soon as it is set, even if it is empty. "unknown user" is
        // for when neither exists.
        qputenv("USERNAME", "");
        QCOMPARE(Util::user(), "");
    }

    void knowsAllSeparators() { QCOMPARE(TextSeparator::get().all().size(), 29); }

    void formatsAndNormalisesTime()
    {
        TimeStamp stamp;
        QCOMPARE(stamp.toString(TimeStamp::DateTime), "Unknown");
        QCOMPARE(stamp.year(), 0);

        stamp.setTime(QDateTime(QDate(2026, 12, 21), QTime(5, 51, 38)).toSecsSinceEpoch());
        QCOMPARE(stamp.toString(TimeStamp::Long), "21 Dec 2026 05::51::38 (Mon)");
        QCOMPARE(stamp.toString(TimeStamp::DateTime), "21/12/2026 05:51");
        QCOMPARE(stamp.toString(TimeStamp::Format(9)), "Unknown");

        const TimeStamp before = stamp;
        // The short month name is accepted in capitals, while "January" is not recognised and
        // leaves November in place. With day 31, makeTime() then carries the date over to 1
        // December, as November has 30 days.
        stamp.setMonth("NOV");
        stamp.setMonth("January");
        stamp.setDay(31);
        stamp.makeTime();
        QCOMPARE(stamp.toString(TimeStamp::DateUS), "2026/12/01");
        QVERIFY(stamp < before);
    }
};

DRAVINOTE_TEST_MAIN(ServicesTest)
#include "ServicesTest.moc"
