#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>

/// Tells the time at each full minute.
class ClockTimer : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent);

    /// The present time, in the form that timeChanged() has.
    static QString currentTime();

signals:
    void timeChanged(const QString& time);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void _waitForNextMinute();

    QBasicTimer timer_;
};
