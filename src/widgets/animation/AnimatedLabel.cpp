#include "widgets/animation/AnimatedLabel.h"

#include "foundation/Debug.h"

AnimatedLabel::AnimatedLabel(QWidget* parent)
    : QLabel(parent), Counter("AnimatedLabel"), transitionWidget_(TransitionWidget::createOverlay(this))
{
    Debug::entry();
}

AnimatedLabel::~AnimatedLabel()
{
    Debug::entry();
}

void AnimatedLabel::setText(const QString& text)
{
    transitionWidget_->crossFade([&] { QLabel::setText(text); });
}

void AnimatedLabel::clear()
{
    transitionWidget_->crossFade([this] { QLabel::clear(); });
}
