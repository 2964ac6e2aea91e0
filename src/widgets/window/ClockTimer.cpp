#include "widgets/window/ClockTimer.h"

#include "foundation/Debug.h"
#include "foundation/TimeStamp.h"

#include <QTimerEvent>

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MillisecondsPerSecond = 1000;

} // namespace

ClockTimer::ClockTimer(QObject* parent) : QObject(parent), Counter("ClockTimer")
{
    Debug::entry();
    _waitForNextMinute();
}

QString ClockTimer::currentTime()
{
    return TimeStamp::now().toString(TimeStamp::Short);
}

void ClockTimer::timerEvent(QTimerEvent* event)
{
    Debug::entry();
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }

    _waitForNextMinute();
    emit timeChanged(currentTime());
}

void ClockTimer::_waitForNextMinute()
{
    const int seconds = SecondsPerMinute - static_cast<int>(TimeStamp::now().unixTime() % SecondsPerMinute);
    // A coarse timer may fire before the minute is full.
    timer_.start(seconds * MillisecondsPerSecond, Qt::PreciseTimer, this);
}
