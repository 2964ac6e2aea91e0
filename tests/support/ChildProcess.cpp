#include "support/ChildProcess.h"

#include <QTest>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Variables& variables,
                           int openFiles)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables.asKeyValueRange())
        environment.insert(name, value);
    process_.setProcessEnvironment(environment);
    // A hang-up that the test's own runner ignores would be ignored by the program too.
    process_.setChildProcessModifier([openFiles] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGHUP, SIG_DFL);
        rlimit limit{};
        if (openFiles > 0 && ::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
            limit.rlim_cur = rlim_t(openFiles);
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
    process_.start(program, arguments);
    if (!process_.waitForStarted(Patience))
        errors_ = "cannot start " + program.toUtf8();
}

ChildProcess::~ChildProcess()
{
    process_.kill();
    process_.waitForFinished();
}

void ChildProcess::sendSignal(int number)
{
    // Without a process the id is 0, which would address the test's whole process group.
    if (isRunning())
        ::kill(static_cast<pid_t>(process_.processId()), number);
}

bool ChildProcess::waitFor(const QByteArray& text, int count)
{
    const auto isThere = [&] { return output().count(text) >= count; };
    return QTest::qWaitFor([&] { return isThere() || !isRunning(); }, Patience) && isThere();
}

int ChildProcess::exitCode()
{
    const bool hasEnded = QTest::qWaitFor([this] { return !isRunning(); }, Patience);
    const bool isNormal = process_.error() != QProcess::FailedToStart && process_.exitStatus() == QProcess::NormalExit;
    return hasEnded && isNormal ? process_.exitCode() : -1;
}

int ChildProcess::stop(int number)
{
    if (!isRunning())
        return -1;
    sendSignal(number);
    return exitCode();
}
