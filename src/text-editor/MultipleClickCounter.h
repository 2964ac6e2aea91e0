#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>

/// Counts the clicks that follow each other at one text position within the double-click interval.
class MultipleClickCounter : public QObject, private Counter
{
public:
    /// After the maximum the count starts again at 1.
    MultipleClickCounter(QObject* parent, unsigned int maximum);
    ~MultipleClickCounter() override;

    void increment(int position);
    unsigned int count() const { return count_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    bool toReset_ = true;
    int position_ = 0;
    unsigned int maxCount_;
    unsigned int count_ = 0;
};
