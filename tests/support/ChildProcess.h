#pragma once

#include <QMap>
#include <QProcess>

#include <csignal>
#include <utility>

/// How many milliseconds a test waits for what takes a moment on an idle machine, and much longer under sanitizers on
/// a busy one.
constexpr int Patience = 60000;

/// A program that runs beside the test. It ends with this object, and also when the test crashes or is killed.
class ChildProcess
{
public:
    using Variables = QMap<QString, QString>;

    /// @param variables are added to the test's own environment
    /// @param openFiles is the program's soft limit of open files, where it is not 0
    ChildProcess(const QString& program, const QStringList& arguments, const Variables& variables = {},
                 int openFiles = 0);
    ~ChildProcess();
    Q_DISABLE_COPY_MOVE(ChildProcess)

    /// All that it has written so far, to standard output and to standard error.
    const QByteArray& output() { return output_ += process_.readAllStandardOutput(); }
    const QByteArray& errors() { return errors_ += process_.readAllStandardError(); }
    /// What it has written to standard error so far, which is then forgotten.
    QByteArray takeErrors()
    {
        errors();
        return std::exchange(errors_, {});
    }

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    void sendSignal(int number);

    /// Waits until the text is in the output so many times.
    bool waitFor(const QByteArray& text, int count = 1);
    /// Waits for the end. -1 for a program that did not start, crashed or goes on.
    int exitCode();
    /// Sends the signal and gives the exit code; -1 when the program had already ended.
    int stop(int number = SIGTERM);

private:
    QProcess process_;
    QByteArray output_;
    QByteArray errors_;
};
