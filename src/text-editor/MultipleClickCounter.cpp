/*
 * Each click restarts a timer and either extends the current series or begins a new one; once the
 * timer has fired, the next click counts as 1.
 */
#include "text-editor/MultipleClickCounter.h"

#include "foundation/Debug.h"

#include <QApplication>
#include <QTimerEvent>

MultipleClickCounter::MultipleClickCounter(QObject* parent, unsigned int maximum)
    : QObject(parent), Counter("MultipleClickCounter"), maxCount_(maximum)
{
    Debug::entry();
}

MultipleClickCounter::~MultipleClickCounter()
{
    Debug::entry();
}

void MultipleClickCounter::increment(int position)
{
    Debug::line(1, "MultipleClickCounter::increment - count_: ", count_);
    timer_.start(QApplication::doubleClickInterval(), this);

    // With a maximum of 4, five quick clicks at one position count 1, 2, 3, 4, 1.
    const bool continuesSeries = !toReset_ && position == position_ && count_ < maxCount_;
    count_ = continuesSeries ? count_ + 1 : 1;
    position_ = position;
    toReset_ = false;
}

void MultipleClickCounter::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId())
        return QObject::timerEvent(event);

    // A basic timer repeats until it is stopped. The count itself stays readable until the next
    // click.
    timer_.stop();
    toReset_ = true;
}
