#pragma once

#include "widgets/animation/AnimatedLabel.h"
#include "widgets/window/ClockTimer.h"

/// Shows the date and the time, to the minute.
class ClockLabel : public AnimatedLabel
{
public:
    explicit ClockLabel(QWidget* parent);

private:
    ClockTimer timer_{this};
};
