#pragma once

#include <QObject>
#include <QSocketNotifier>

/// Brings SIGINT, SIGTERM and SIGHUP into the event loop. The handler itself only writes one byte into a pipe.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    /// Needs no Qt application. A signal that comes before there is a watcher is kept for it.
    static void installHandler();

    InterruptWatcher();

signals:
    void interrupted();

private:
    void _readSignal();

    QSocketNotifier notifier_{QSocketNotifier::Read};
};
