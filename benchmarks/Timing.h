#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <concepts>

/// Ends the run: the figure for work that was not done would mean nothing.
inline void require(bool condition, const char* what)
{
    if (!condition)
        qFatal("The benchmark expected %s.", what);
}

/// Looks every millisecond, with the event loop running.
void waitFor(const char* what, std::predicate auto condition, std::chrono::seconds patience = std::chrono::seconds(30))
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        require(!deadline.hasExpired(), what);
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

inline double millisecondsOn(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double millisecondsFor(std::invocable auto work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return millisecondsOn(clock);
}
