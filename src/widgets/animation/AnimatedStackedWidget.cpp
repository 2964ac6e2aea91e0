#include "widgets/animation/AnimatedStackedWidget.h"

#include "foundation/Debug.h"

AnimatedStackedWidget::AnimatedStackedWidget(QWidget* parent)
    : QStackedWidget(parent), Counter("AnimatedStackedWidget"), transitionWidget_(new TransitionWidget(this))
{
    Debug::entry();
    transitionWidget_->hide();
    connect(&transitionWidget_->timeLine(), &QTimeLine::finished, this, &AnimatedStackedWidget::_animationFinished);
}

AnimatedStackedWidget::~AnimatedStackedWidget()
{
    Debug::entry();
}

void AnimatedStackedWidget::setCurrentIndex(int index)
{
    Debug::entry();
    setCurrentWidget(widget(index));
}

void AnimatedStackedWidget::setCurrentWidget(QWidget* page)
{
    if (!page || page == currentWidget())
        return;

    // The overlay stays a child of the stack, so that a page can be deleted while it fades in.
    transitionWidget_->crossFade([&] {
        QStackedWidget::setCurrentWidget(page);
        transitionWidget_->raise();
    });
}

void AnimatedStackedWidget::_animationFinished()
{
    Debug::entry();
    transitionWidget_->hide();
}
