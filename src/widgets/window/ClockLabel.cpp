#include "widgets/window/ClockLabel.h"

#include "foundation/Debug.h"

ClockLabel::ClockLabel(QWidget* parent) : AnimatedLabel(parent)
{
    Debug::entry();
    transitionWidget().setFlag(TransitionWidget::FromWindow, true);
    connect(&timer_, &ClockTimer::timeChanged, this, &AnimatedLabel::setText);
    AnimatedLabel::setText(ClockTimer::currentTime());
}
